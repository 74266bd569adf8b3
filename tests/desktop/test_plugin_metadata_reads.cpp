// SPDX-FileCopyrightText: 2026 ハカリドン制作室
// SPDX-License-Identifier: MIT
// Qt's looks into its plugin files at start read only the pages they touch, while the plugins
// it loads, the platform and the compose input method (which Japanese input goes through),
// are loaded as before, with their read-ahead.
#include "app/plugin_files.h"

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QLibraryInfo>
#include <QtTest>

#include <algorithm>

namespace {

struct Mapping {
    quintptr start = 0;
    QByteArray path;
    QByteArrayList flags;
};

QList<Mapping> mappings()
{
    QFile smaps(QStringLiteral("/proc/self/smaps"));
    if (!smaps.open(QIODevice::ReadOnly))
        return {};
    QList<Mapping> found;
    for (const QByteArray& line : smaps.readAll().split('\n')) {
        const QByteArrayList fields = line.simplified().split(' ');
        if (fields.first().contains('-') && fields.size() >= 5)
            found.append({fields.first().split('-').first().toULongLong(nullptr, 16),
                          fields.size() > 5 ? fields.last() : QByteArray(),
                          {}});
        else if (fields.first() == "VmFlags:" && !found.isEmpty())
            found.last().flags = fields.mid(1);
    }
    return found;
}

// The mappings of the plugin files that Qt loaded, each with whether it reads only the pages
// touched (the kernel's "rr" flag).
QStringList loadedMappingsReadSparsely(const QByteArray& fileName)
{
    QStringList sparse;
    for (const Mapping& mapping : mappings())
        if (mapping.path.endsWith('/' + fileName) && mapping.flags.contains("rr"))
            sparse.append(QString::fromLocal8Bit(mapping.path));
    return sparse;
}

bool isMapped(const QByteArray& fileName)
{
    const QList<Mapping> all = mappings();
    return std::any_of(all.begin(), all.end(), [&](const Mapping& mapping) {
        return mapping.path.endsWith('/' + fileName);
    });
}

} // namespace

class PluginMetadataReadsTest : public QObject {
    Q_OBJECT
private slots:
    void metadataLookReadsSparsely_data();
    void metadataLookReadsSparsely();
    void loadedPluginKeepsReadAhead_data();
    void loadedPluginKeepsReadAhead();
};

void PluginMetadataReadsTest::metadataLookReadsSparsely_data()
{
    QTest::addColumn<QString>("file");
    const QString plugins = QLibraryInfo::path(QLibraryInfo::PluginsPath);
    const QStringList kinds{QStringLiteral("platforms"), QStringLiteral("platforminputcontexts")};
    for (const QString& kind : kinds)
        for (const QFileInfo& file : QDir(plugins + u'/' + kind).entryInfoList(QDir::Files))
            QTest::newRow(qPrintable(kind + u'/' + file.fileName())) << file.filePath();
}

// Mapped as Qt's plugin loader maps a file to read its metadata.
void PluginMetadataReadsTest::metadataLookReadsSparsely()
{
    QFETCH(QString, file);
    QFile plugin(file);
    QVERIFY(plugin.open(QIODevice::ReadOnly));
    uchar* const data = plugin.map(0, plugin.size());
    QVERIFY(data);
    const QList<Mapping> all = mappings();
    const auto mapping = std::find_if(all.begin(), all.end(), [&](const Mapping& each) {
        return each.start == reinterpret_cast<quintptr>(data);
    });
    QVERIFY(mapping != all.end());
    QVERIFY2(mapping->flags.contains("rr"), mapping->flags.join(' ').constData());
    plugin.unmap(data);
}

void PluginMetadataReadsTest::loadedPluginKeepsReadAhead_data()
{
    QTest::addColumn<QByteArray>("file");
    QTest::newRow("platform") << QByteArray("libqoffscreen.so");
    QTest::newRow("compose input method") << QByteArray("libcomposeplatforminputcontextplugin.so");
}

void PluginMetadataReadsTest::loadedPluginKeepsReadAhead()
{
    QFETCH(QByteArray, file);
    QVERIFY2(isMapped(file), file.constData());
    const QStringList sparse = loadedMappingsReadSparsely(file);
    QVERIFY2(sparse.isEmpty(), qPrintable(sparse.join(u' ')));
}

int main(int argc, char* argv[])
{
    qputenv("QT_IM_MODULE", "compose");
    app::readPluginMetadataSparsely();
    QApplication application(argc, argv);
    PluginMetadataReadsTest test;
    return QTest::qExec(&test, argc, argv);
}

#include "test_plugin_metadata_reads.moc"
