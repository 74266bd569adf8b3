// The program's own start-up, exactly as its main() does it, up to the first frame of Form1.
#include "first_frame.h"

#include "app/start_up.h"
#include "app/window_shell.h"

#include <QApplication>

int main(int argc, char* argv[])
{
    QApplication app(argc, argv);
    WindowShell shell;
    startProgram(shell);
    bench::reportFirstFrame(shell.window(WindowId::Form1));
    return app.exec();
}
