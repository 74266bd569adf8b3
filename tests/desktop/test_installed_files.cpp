// SPDX-FileCopyrightText: 2026 ハカリドン制作室
// SPDX-License-Identifier: MIT
// What `cmake --install` puts in place for the desktop: the program, its menu entry, the
// icon theme's pictures, the AppStream data with the program and the screenshots' addresses
// where the publisher gave them, and the manual page. The licence comes with the package
// (debian/).
#include "assets/app_icon.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QHash>
#include <QImage>
#include <QXmlStreamReader>
#include <QtTest>

#include <array>

namespace {

const QString appId = QStringLiteral(APP_ID);
const QString menuEntry = QStringLiteral("share/applications/%1.desktop").arg(appId);
const QString metainfo = QStringLiteral("share/metainfo/%1.metainfo.xml").arg(appId);
const QString screenshotBase = QStringLiteral(SCREENSHOT_BASE_URL);
const QStringList screenshotFiles = {"form1.png", "form1-series.png"};
// The sizes the icon theme and the window system get, written here again rather than taken
// from the build, so that a size dropped from the build's list fails.
constexpr std::array iconSizes{16, 22, 24, 32, 48, 64, 128, 256};
constexpr std::array buildIconSizes{ICON_SIZES};
const QString programName = QStringLiteral("hakaridon");

QString staged(const QString& path)
{
    return QDir(QStringLiteral(STAGE_DIR)).filePath(path);
}

QString iconFile(int size)
{
    return staged(QStringLiteral("share/icons/hicolor/%1x%1/apps/%2.png").arg(size).arg(appId));
}

// The keys of the [Desktop Entry] group; the entry has no other group.
QHash<QString, QString> desktopEntryKeys()
{
    QHash<QString, QString> keys;
    QFile file(staged(menuEntry));
    if (!file.open(QIODevice::ReadOnly | QIODevice::Text))
        return keys;
    for (const QString& line : QString::fromUtf8(file.readAll()).split(u'\n')) {
        const qsizetype equals = line.indexOf(u'=');
        if (equals > 0 && !line.startsWith(u'#'))
            keys.insert(line.left(equals), line.mid(equals + 1));
    }
    return keys;
}

} // namespace

class InstalledFilesTest : public QObject {
    Q_OBJECT
private slots:
    void fileIsInstalled_data();
    void fileIsInstalled();
    void iconSizesAreTheListedOnes();
    void iconIsDrawnAtItsSize_data();
    void iconIsDrawnAtItsSize();
    void designSizeIconIsTheProgramsOwnPicture();
    void menuEntryHasItsKey_data();
    void menuEntryHasItsKey();
    void menuEntryStartsTheInstalledProgram();
    void metainfoNamesTheMenuEntryAndTheScreenshots();
};

void InstalledFilesTest::fileIsInstalled_data()
{
    QTest::addColumn<QString>("path");
    QTest::addColumn<bool>("executable");
    QTest::newRow("program") << "bin/" + programName << true;
    QTest::newRow("menu entry") << menuEntry << false;
    QTest::newRow("AppStream data") << metainfo << false;
    QTest::newRow("manual page") << QStringLiteral("share/man/man1/hakaridon.1.gz") << false;
}

void InstalledFilesTest::fileIsInstalled()
{
    QFETCH(QString, path);
    QFETCH(bool, executable);
    const QFileInfo file(staged(path));
    QVERIFY2(file.isFile() && file.size() > 0, qPrintable(path + " is missing or empty"));
    QCOMPARE(file.isExecutable(), executable);
}

void InstalledFilesTest::iconSizesAreTheListedOnes()
{
    const auto listed = [](const auto& sizes) {
        QStringList texts;
        for (int size : sizes)
            texts << QString::number(size);
        return texts.join(u' ');
    };
    QCOMPARE(listed(buildIconSizes), listed(iconSizes));
    QCOMPARE(listed(pictures::iconSizes), listed(iconSizes));
    const QStringList installed = QDir(staged(QStringLiteral("share/icons/hicolor")))
                                      .entryList(QDir::Dirs | QDir::NoDotAndDotDot);
    QStringList expected;
    for (int size : iconSizes)
        expected << QStringLiteral("%1x%1").arg(size);
    QCOMPARE(QSet<QString>(installed.begin(), installed.end()),
             QSet<QString>(expected.begin(), expected.end()));
}

void InstalledFilesTest::iconIsDrawnAtItsSize_data()
{
    QTest::addColumn<int>("size");
    for (int size : iconSizes)
        QTest::addRow("%dx%d", size, size) << size;
}

void InstalledFilesTest::iconIsDrawnAtItsSize()
{
    QFETCH(int, size);
    const QImage icon(iconFile(size));
    QVERIFY2(!icon.isNull(), qPrintable(iconFile(size) + " is not a readable PNG"));
    QCOMPARE(icon.size(), QSize(size, size));
    // Drawn by the program's own code at this size, not scaled from another size.
    QCOMPARE(icon.convertToFormat(QImage::Format_ARGB32),
             pictures::iconImage(size).convertToFormat(QImage::Format_ARGB32));
}

void InstalledFilesTest::designSizeIconIsTheProgramsOwnPicture()
{
    QCOMPARE(QImage(iconFile(32)).convertToFormat(QImage::Format_ARGB32),
             pictures::appIcon().pixmap(32, 32).toImage().convertToFormat(QImage::Format_ARGB32));
}

void InstalledFilesTest::menuEntryHasItsKey_data()
{
    QTest::addColumn<QString>("key");
    QTest::addColumn<QString>("value");
    QTest::newRow("Type") << "Type"
                          << "Application";
    QTest::newRow("Name") << "Name"
                          << "ハカリドン";
    QTest::newRow("Icon") << "Icon" << appId;
    QTest::newRow("Terminal") << "Terminal"
                              << "false";
    QTest::newRow("Categories") << "Categories"
                                << "Education;Science;Chemistry;";
}

void InstalledFilesTest::menuEntryHasItsKey()
{
    QFETCH(QString, key);
    QFETCH(QString, value);
    QCOMPARE(desktopEntryKeys().value(key), value);
}

void InstalledFilesTest::menuEntryStartsTheInstalledProgram()
{
    const QHash<QString, QString> keys = desktopEntryKeys();
    QVERIFY2(!keys.value(QStringLiteral("Comment")).isEmpty(), "no English comment");
    QVERIFY2(!keys.value(QStringLiteral("Comment[ja]")).isEmpty(), "no Japanese comment");
    const QString exec = keys.value(QStringLiteral("Exec"));
    QVERIFY2(QFileInfo(staged("bin/" + exec)).isExecutable(),
             qPrintable("Exec=" + exec + " is not the installed program"));
}

void InstalledFilesTest::metainfoNamesTheMenuEntryAndTheScreenshots()
{
    QFile file(staged(metainfo));
    QVERIFY(file.open(QIODevice::ReadOnly));
    // The untranslated text of each element of interest, the release's version and the
    // screenshots' addresses.
    const QStringList texts = {"id", "name", "launchable", "binary"};
    QHash<QString, QString> found;
    QStringList images;
    QXmlStreamReader xml(&file);
    while (!xml.atEnd()) {
        if (xml.readNext() != QXmlStreamReader::StartElement)
            continue;
        const QString element = xml.name().toString();
        // The developer's name is not the program's.
        if (element == u"developer")
            xml.skipCurrentElement();
        else if (element == u"release")
            found.insert(element, xml.attributes().value(QLatin1String("version")).toString());
        else if (element == u"image")
            images << xml.readElementText();
        else if (texts.contains(element) &&
                 !xml.attributes().hasAttribute(QLatin1String("xml:lang")))
            found.insert(element, xml.readElementText());
    }
    QVERIFY2(!xml.hasError(), qPrintable(xml.errorString()));
    QCOMPARE(found.value(QStringLiteral("id")), appId);
    QCOMPARE(found.value(QStringLiteral("name")), QStringLiteral("ハカリドン"));
    QCOMPARE(found.value(QStringLiteral("launchable")), QFileInfo(menuEntry).fileName());
    QCOMPARE(found.value(QStringLiteral("binary")), programName);
    QCOMPARE(found.value(QStringLiteral("release")), QStringLiteral(VERSION));
    // No address is made up: without the publisher's, the data names no screenshot.
    QStringList expected;
    if (!screenshotBase.isEmpty())
        for (const QString& file : screenshotFiles)
            expected << screenshotBase + u'/' + file;
    QCOMPARE(images, expected);
}

QTEST_MAIN(InstalledFilesTest)
#include "test_installed_files.moc"
