// Whether the Qt in use still puts the application's name in the place of an empty window
// title, on bare Qt: a plain window with an empty title, read as the window manager reads it.
// Where it does, the program's fix for it must be in force.
#include "x11_desktop.h"

#include "support/fault_finding.h"

#include "ui/common/untitled_window_name_fix.h"

#include <QWidget>
#include <QtTest>

class UntitledWindowNameTest : public QObject {
    Q_OBJECT
private slots:
    void faultAndFixGoTogether();
};

void UntitledWindowNameTest::faultAndFixGoTogether()
{
    QCoreApplication::setApplicationName(QStringLiteral("hakaridon"));
    QWidget window;
    window.setWindowTitle(QString());
    window.resize(200, 100);
    window.show();
    QVERIFY(x11test::waitUntilFramed(window));
    const std::optional<QString> name = x11test::textProperty(window, "_NET_WM_NAME");
    QVERIFY2(name, "the window has no _NET_WM_NAME at all");
    const bool named = *name == QCoreApplication::applicationName();
    QVERIFY2(named || name->isEmpty(), qPrintable("an untitled window is named " + *name));
    faultwatch::settle({QStringLiteral("Qt " QT_VERSION_STR),
                        QStringLiteral("names untitled windows after the application"),
                        QStringLiteral("the title of one NUL character"), named,
                        widgets::qtNamesUntitledWindows, faultwatch::qtVersionVerified()});
}

QTEST_MAIN(UntitledWindowNameTest)
#include "test_x11_qt_fault_untitled_window_name.moc"
