#include "start_up.h"

#include "app/window_registry.h"
#include "app/window_shell.h"
#include "ui/common/fonts.h"

#include <QGuiApplication>

void startProgram(WindowShell& shell)
{
    fonts::registerFontSubstitutes();
    fonts::useGothicForControls();
    // Lets a Wayland task bar find the menu entry and its icon.
    QGuiApplication::setDesktopFileName(QStringLiteral("jp.hakaridon.Hakaridon"));
    registerWindows(shell);
    shell.start();
}
