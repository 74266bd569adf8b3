#include "app/command_line.h"
#include "app/start_up.h"

#include <QApplication>

int main(int argc, char* argv[])
{
    // Before the application object, which would need a display and take Qt's own options.
    if (const std::optional<int> status = app::answerCommandLine(argc, argv))
        return *status;
    app::useProgramFonts();
    QApplication application(argc, argv);
    const auto shell = app::startProgram();
    return application.exec();
}
