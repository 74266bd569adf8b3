// SPDX-FileCopyrightText: 2026 ハカリドン制作室
// SPDX-License-Identifier: MIT
// A face of the private font configuration is missing: the configuration is not used, and
// the program starts under the system's and shows its texts all the same.
#include "app/start_up.h"
#include "assets/font_configuration.h"
#include "ui/common/window_shell.h"
#include "window_visits.h"

#include <QApplication>
#include <QFileInfo>
#include <QFontInfo>
#include <QImage>
#include <QLabel>
#include <QTemporaryDir>
#include <QtTest>

#include <string>
#include <vector>

namespace {

bool privateConfigurationUsed = true;

// The face files, with the one at index missing pointed at an empty folder.
std::vector<std::string> filesWithout(qsizetype missing, const QTemporaryDir& emptyFolder)
{
    std::vector<std::string> files;
    for (const char* file : pictures::fonts::faceFiles())
        files.emplace_back(file);
    const QString name = QFileInfo(QString::fromStdString(files[size_t(missing)])).fileName();
    files[size_t(missing)] = emptyFolder.filePath(name).toStdString();
    return files;
}

bool usePrivateConfigurationOf(const std::vector<std::string>& files)
{
    std::vector<const char*> paths;
    for (const std::string& file : files)
        paths.push_back(file.c_str());
    return pictures::fonts::usePrivateConfiguration(paths);
}

bool hasInk(QWidget* label)
{
    const QImage image = label->grab().toImage();
    const QRgb background = image.pixel(0, 0);
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x)
            if (image.pixel(x, y) != background)
                return true;
    return false;
}

} // namespace

class FontFallbackTest : public QObject {
    Q_OBJECT
private slots:
    void anyMissingFaceKeepsTheSystemConfiguration_data();
    void anyMissingFaceKeepsTheSystemConfiguration();
    void programStartsAndShowsText();
};

void FontFallbackTest::anyMissingFaceKeepsTheSystemConfiguration_data()
{
    QTest::addColumn<qsizetype>("missing");
    const auto files = pictures::fonts::faceFiles();
    for (qsizetype i = 0; i < qsizetype(files.size()); ++i)
        QTest::newRow(files[size_t(i)]) << i;
}

void FontFallbackTest::anyMissingFaceKeepsTheSystemConfiguration()
{
    QFETCH(qsizetype, missing);
    const QTemporaryDir emptyFolder;
    QVERIFY(emptyFolder.isValid());
    QVERIFY(!usePrivateConfigurationOf(filesWithout(missing, emptyFolder)));
}

void FontFallbackTest::programStartsAndShowsText()
{
    QVERIFY(!privateConfigurationUsed);
    const auto shell = app::startProgram();
    QWidget* form1 = shell->window(widgets::WindowId::Main);
    QTest::mouseClick(form1->findChild<QWidget*>(QStringLiteral("Image16")), Qt::LeftButton);
    auto* name = form1->findChild<QLabel*>(QStringLiteral("name1"));
    QVERIFY(name);
    QCOMPARE(name->text(), QStringLiteral("酸素"));
    QCOMPARE(QFontInfo(name->font()).family(), QStringLiteral("IPAGothic"));
    QVERIFY(hasInk(name));
}

int main(int argc, char* argv[])
{
    {
        const QTemporaryDir emptyFolder;
        privateConfigurationUsed = usePrivateConfigurationOf(filesWithout(0, emptyFolder));
    }
    QApplication app(argc, argv);
    FontFallbackTest test;
    return QTest::qExec(&test, argc, argv);
}

#include "test_font_fallback.moc"
