#include "app/start_up.h"
#include "app/window_shell.h"

#include <QApplication>

int main(int argc, char* argv[])
{
    QApplication app(argc, argv);
    WindowShell shell;
    startProgram(shell);
    return app.exec();
}
