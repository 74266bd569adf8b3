// Whether the Qt in use still puts the application's name in the place of an empty window
// title, on bare Qt: a plain window with an empty title, read as the window manager reads it.
// Where it does, the program's fix for it must be in force, and where it does not, the fix
// can go.
#include "x11_desktop.h"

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
    if (named != widgets::qtNamesUntitledWindows)
        QFAIL(named ? "Qt " QT_VERSION_STR " names untitled windows: the fix must apply here"
                    : "Qt " QT_VERSION_STR " leaves untitled windows untitled: the fix for it "
                      "need not apply here");
}

QTEST_MAIN(UntitledWindowNameTest)
#include "test_x11_qt_fault_untitled_window_name.moc"
