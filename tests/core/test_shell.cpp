#include "app/window_registry.h"
#include "app/window_shell.h"

#include <QtTest>

class ShellTest : public QObject {
    Q_OBJECT
private slots:
    void startsWithOnlyTheMainWindow();
    void closingTheMainWindowEndsTheProgram();
};

void ShellTest::startsWithOnlyTheMainWindow()
{
}

void ShellTest::closingTheMainWindowEndsTheProgram()
{
}

QTEST_MAIN(ShellTest)
#include "test_shell.moc"
