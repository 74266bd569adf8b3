// SPDX-FileCopyrightText: 2026 ハカリドン制作室
// SPDX-License-Identifier: MIT
// Where a face file holds its character map, which a face's mapping reads ahead whole.
#include "assets/face_table_read_ahead.h"
#include "assets/font_configuration.h"

#include <QFile>
#include <QtTest>

#include <optional>

using pictures::fonts::characterMapOf;
using pictures::fonts::FileRange;

Q_DECLARE_METATYPE(std::optional<FileRange>)

namespace {

QByteArray fileContents(const char* path)
{
    QFile file(QFile::decodeName(path));
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

std::optional<FileRange> mapOf(const QByteArray& bytes)
{
    return characterMapOf(
        {reinterpret_cast<const unsigned char*>(bytes.constData()), size_t(bytes.size())});
}

// A TrueType header with one table record.
QByteArray faceWithOneTable(const char* tag, quint32 offset, quint32 length, int size)
{
    QByteArray bytes(size, '\0');
    const auto put32 = [&](int at, quint32 value) {
        for (int i = 0; i < 4; ++i)
            bytes[at + i] = char(value >> (24 - 8 * i));
    };
    put32(0, 0x00010000);
    bytes[5] = 1;
    bytes.replace(12, 4, tag);
    put32(20, offset);
    put32(24, length);
    return bytes;
}

} // namespace

class FaceTableReadAheadTest : public QObject {
    Q_OBJECT
private slots:
    void characterMap_data();
    void characterMap();
    void characterMapOfTheGothicFace();
};

void FaceTableReadAheadTest::characterMap_data()
{
    QTest::addColumn<QByteArray>("file");
    QTest::addColumn<std::optional<FileRange>>("map");
    QTest::newRow("one table") << faceWithOneTable("cmap", 64, 100, 200)
                               << std::optional(FileRange{64, 100});
    QTest::newRow("map to the file's end")
        << faceWithOneTable("cmap", 100, 100, 200) << std::optional(FileRange{100, 100});
    QTest::newRow("map past the end")
        << faceWithOneTable("cmap", 150, 100, 200) << std::optional<FileRange>();
    QTest::newRow("no map") << faceWithOneTable("glyf", 64, 100, 200) << std::optional<FileRange>();
    QTest::newRow("records cut short")
        << faceWithOneTable("cmap", 64, 100, 200).left(20) << std::optional<FileRange>();
    QTest::newRow("not a face") << QByteArray("\x7f"
                                              "ELF\2\1\1",
                                              7)
                                       .leftJustified(200, '\0')
                                << std::optional<FileRange>();
    QTest::newRow("empty") << QByteArray() << std::optional<FileRange>();
}

void FaceTableReadAheadTest::characterMap()
{
    QFETCH(QByteArray, file);
    QFETCH(std::optional<FileRange>, map);
    QCOMPARE(mapOf(file), map);
}

// The gothic face's map, as FreeType finds it: a table of subtables (version 0), within the file.
void FaceTableReadAheadTest::characterMapOfTheGothicFace()
{
    const QByteArray face = fileContents(pictures::fonts::faceFiles().front());
    if (face.isEmpty())
        QSKIP("the gothic face is not installed");
    const std::optional<FileRange> map = mapOf(face);
    QVERIFY(map);
    QVERIFY(map->length > 4);
    QVERIFY(map->offset + map->length <= size_t(face.size()));
    QCOMPARE(face.mid(qsizetype(map->offset), 2), QByteArray(2, '\0'));
}

QTEST_APPLESS_MAIN(FaceTableReadAheadTest)
#include "test_face_table_read_ahead.moc"
