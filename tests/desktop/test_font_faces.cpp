// SPDX-FileCopyrightText: 2026 ハカリドン制作室
// SPDX-License-Identifier: MIT
// The font files that the windows really open, read from the process's mappings: at start
// only the gothic face, and after every window has been shown with all its texts, only the
// faces of the private font configuration, each of them at a scale where the tiles are drawn
// at run time, and each mapped to be read only where touched. Built for the private configuration
// and for the system's, where a face added to a window but not to the configuration shows up as a
// file the system opened for it, each at scale 1 and 2.
#include "app/start_up.h"
#include "assets/font_configuration.h"
#include "support/modal.h"
#include "ui/common/window_shell.h"
#include "window_visits.h"

#include <QApplication>
#include <QFile>
#include <QFileInfo>
#include <QLineEdit>
#include <QSet>
#include <QtTest>

namespace {

bool privateConfigurationUsed = false;
const qreal scaleFactor = QByteArray(SCALE_FACTOR).toDouble();

QString canonical(const char* file)
{
    return QFileInfo(QString::fromLocal8Bit(file)).canonicalFilePath();
}

QSet<QString> faceFilesOfTheConfiguration()
{
    QSet<QString> files;
    for (const char* file : pictures::fonts::faceFiles())
        files.insert(canonical(file));
    return files;
}

// The font files mapped into this process, by their real paths.
QSet<QString> mappedFontFiles()
{
    static const QSet<QString> fontSuffixes{"ttf", "otf", "ttc", "otc", "t1", "pfb", "pfa", "pcf"};
    QFile maps(QStringLiteral("/proc/self/maps"));
    if (!maps.open(QIODevice::ReadOnly))
        return {};
    QSet<QString> files;
    for (const QByteArray& line : maps.readAll().split('\n')) {
        const qsizetype path = line.indexOf('/');
        if (path < 0)
            continue;
        const QFileInfo file(QString::fromLocal8Bit(line.mid(path)));
        if (fontSuffixes.contains(file.suffix().toLower()))
            files.insert(file.canonicalFilePath());
    }
    return files;
}

#ifdef PRIVATE_CONFIGURATION
// The configuration's face files mapped without the advice to read only the pages touched
// (the kernel's "rr" flag of the mapping), which start-up gives them.
QStringList faceMappingsReadAround()
{
    const QSet<QString> faces = faceFilesOfTheConfiguration();
    QFile smaps(QStringLiteral("/proc/self/smaps"));
    if (!smaps.open(QIODevice::ReadOnly))
        return {QStringLiteral("/proc/self/smaps unreadable")};
    QStringList readAround;
    QString face;
    for (const QByteArray& line : smaps.readAll().split('\n')) {
        if (line.startsWith("VmFlags:")) {
            if (!face.isEmpty() && !line.split(' ').contains("rr"))
                readAround.append(face);
            face.clear();
        } else if (const qsizetype path = line.indexOf('/');
                   path >= 0 && line.left(line.indexOf(' ')).contains('-')) {
            const QString file =
                QFileInfo(QString::fromLocal8Bit(line.mid(path))).canonicalFilePath();
            face = faces.contains(file) ? file : QString();
        }
    }
    return readAround;
}
#else
// Under the system's configuration a face may come from another file of the same cut: Debian
// 13 prefers urw-base35's OpenType files to the Type 1 files of the same names.
QSet<QString> faceNames(const QSet<QString>& files)
{
    QSet<QString> names;
    for (const QString& file : files)
        names.insert(QFileInfo(file).completeBaseName());
    return names;
}
#endif

void grab(QWidget* window)
{
    QApplication::processEvents();
    window->grab();
}

void click(QWidget* window, const char* name)
{
    if (auto* control = window->findChild<QWidget*>(QLatin1String(name)))
        QTest::mouseClick(control, Qt::LeftButton);
}

} // namespace

class FontFacesTest : public QObject {
    Q_OBJECT
private slots:
    void initTestCase();
    // First, while nothing else has opened a face.
    void startUpOpensOnlyTheGothicFace();
    void everyWindowUsesOnlyTheConfiguredFaces();
};

void FontFacesTest::initTestCase()
{
#ifdef PRIVATE_CONFIGURATION
    QVERIFY2(privateConfigurationUsed, "every face file is installed, yet the private "
                                       "configuration was not made current");
#else
    QVERIFY(!privateConfigurationUsed);
#endif
}

void FontFacesTest::startUpOpensOnlyTheGothicFace()
{
    if (scaleFactor != 1)
        QSKIP("only at scale 1 are the tiles drawn at build time");
    const auto shell = app::startProgram();
    grab(shell->window(widgets::WindowId::Main));
    // The hidden series captions open no face, nor do the tile symbols, drawn at build time.
    QCOMPARE(mappedFontFiles(), QSet<QString>{canonical(pictures::fonts::faceFiles().front())});
#ifdef PRIVATE_CONFIGURATION
    QVERIFY2(faceMappingsReadAround().isEmpty(), qPrintable(faceMappingsReadAround().join(' ')));
#endif
}

void FontFacesTest::everyWindowUsesOnlyTheConfiguredFaces()
{
    const auto shell = app::startProgram();
    QWidget* form1 = shell->window(widgets::WindowId::Main);
    grab(form1);
    // Every label of the main window with a text: the oxygen tile fills the displays.
    click(form1, "Image16");
    click(form1, "Image75");
    click(form1, "Image74");
    grab(form1);
    for (int id = int(widgets::WindowId::About); id < widgets::windowCount; ++id)
        QVERIFY(
            desktoptest::visitAuxiliaryWindow(*shell, widgets::WindowId(id), [](QWidget* window) {
                if (auto* text = window->findChild<QLineEdit*>(QStringLiteral("Text1")))
                    text->setText(QStringLiteral("１２.５"));
                grab(window);
            }));
    QVERIFY(testsupport::duringModal([&] { click(form1, "Command26"); }, grab));

#ifdef PRIVATE_CONFIGURATION
    const QSet<QString> configured = faceFilesOfTheConfiguration();
    const QSet<QString> mapped = mappedFontFiles();
    QVERIFY2(faceMappingsReadAround().isEmpty(), qPrintable(faceMappingsReadAround().join(' ')));
#else
    const QSet<QString> configured = faceNames(faceFilesOfTheConfiguration());
    const QSet<QString> mapped = faceNames(mappedFontFiles());
#endif
    if (scaleFactor == 1)
        QVERIFY2(configured.contains(mapped), qPrintable(QStringList(mapped.values()).join(' ')));
    else
        QCOMPARE(mapped, configured);
}

int main(int argc, char* argv[])
{
    qputenv("QT_SCALE_FACTOR", SCALE_FACTOR);
#ifdef PRIVATE_CONFIGURATION
    privateConfigurationUsed = app::useProgramFonts();
#endif
    QApplication app(argc, argv);
    FontFacesTest test;
    return QTest::qExec(&test, argc, argv);
}

#include "test_font_faces.moc"
