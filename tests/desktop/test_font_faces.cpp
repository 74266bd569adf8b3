// The font files that the windows really open, read from the process's mappings after every
// window has been shown with all its texts: exactly the faces of the private font
// configuration. Built twice: under the private configuration, and under the system's, so
// that a face added to a window but not to the configuration shows up as a file the system
// opened for it.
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

QSet<QString> faceFilesOfTheConfiguration()
{
    QSet<QString> files;
    for (const char* file : pictures::fonts::faceFiles())
        files.insert(QFileInfo(QString::fromLocal8Bit(file)).canonicalFilePath());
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
    void everyWindowUsesOnlyTheConfiguredFaces();
};

void FontFacesTest::everyWindowUsesOnlyTheConfiguredFaces()
{
#ifdef PRIVATE_CONFIGURATION
    QVERIFY2(privateConfigurationUsed, "every face file is installed, yet the private "
                                       "configuration was not made current");
#else
    QVERIFY(!privateConfigurationUsed);
#endif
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

    QCOMPARE(mappedFontFiles(), faceFilesOfTheConfiguration());
}

int main(int argc, char* argv[])
{
#ifdef PRIVATE_CONFIGURATION
    privateConfigurationUsed = app::useProgramFonts();
#endif
    QApplication app(argc, argv);
    FontFacesTest test;
    return QTest::qExec(&test, argc, argv);
}

#include "test_font_faces.moc"
