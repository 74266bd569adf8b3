#include "app/window_registry.h"
#include "app/window_shell.h"
#include "ui/common/fonts.h"

#include <QApplication>

int main(int argc, char* argv[])
{
    QApplication app(argc, argv);
    fonts::registerFontSubstitutes();

    WindowShell shell;
    registerWindows(shell);
    shell.start();
    return app.exec();
}
