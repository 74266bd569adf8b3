#include "start_up.h"

#include "bridge_guard.h"
#include "window_factory.h"

#include "assets/font_configuration.h"
#include "assets/fonts.h"
#include "version/version.h"

#include <QGuiApplication>

namespace app {

bool useProgramFonts()
{
    return pictures::fonts::usePrivateConfiguration();
}

std::unique_ptr<widgets::WindowShell> startProgram()
{
    pictures::fonts::registerFontSubstitutes();
    pictures::fonts::useGothicForControls();
    QCoreApplication::setApplicationName(QStringLiteral("hakaridon"));
    QCoreApplication::setApplicationVersion(QString::fromLatin1(version::number));
    QCoreApplication::setOrganizationName(QStringLiteral("ハカリドン制作室"));
    // Lets a Wayland task bar find the menu entry and its icon.
    QGuiApplication::setDesktopFileName(QStringLiteral("jp.hakaridon.Hakaridon"));
    guardAccessibilityBridge();
    auto shell = std::make_unique<widgets::WindowShell>(createWindow);
    shell->start();
    return shell;
}

} // namespace app
