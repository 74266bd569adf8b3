// SPDX-FileCopyrightText: 2026 ハカリドン制作室
// SPDX-License-Identifier: MIT
#include "start_up.h"

#include "bridge_guard.h"
#include "desktop_click_focus_return.h"
#include "destroyed_window_close.h"
#include "plugin_files.h"
#include "window_destroy_subscription_fix.h"
#include "window_factory.h"
#include "withdrawn_window_return.h"

#include "assets/font_configuration.h"
#include "assets/fonts.h"
#include "assets/sparse_file_mapping.h"
#include "ui/common/program_style.h"
#include "version/version.h"

#include <QApplication>
#include <QPixmapCache>

namespace app {
namespace {

// The style keeps the buttons and frames it draws in Qt's picture cache, which may grow to
// 10 MiB. Over 5,000 random actions at a pixel ratio of 2, a cache of 2 MiB makes the style
// draw no more often than one of 10 MiB (one of 512 KiB, a fifth more often).
constexpr int pictureCacheKib = 2048;

} // namespace

bool useProgramFonts()
{
    for (const char* file : pictures::fonts::faceFiles())
        pictures::mapSparsely(file);
    return pictures::fonts::usePrivateConfiguration();
}

void prepareApplication()
{
    readPluginMetadataSparsely();
    useProgramFonts();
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
    QPixmapCache::setCacheLimit(pictureCacheKib);
    // The shell asks for an opened window's native window before showing it; by default Qt
    // would then make the opener's controls native windows too, and those keep the pointer of
    // whatever they last showed: the upward arrow of the control that opened the window, after
    // it has closed.
    QCoreApplication::setAttribute(Qt::AA_DontCreateNativeWidgetSiblings);
    QApplication::setStyle(widgets::makeProgramStyle());
    guardAccessibilityBridge();
    quietWindowDestroySubscription();
    closeWindowsDestroyedFromOutside();
    bringBackWindowsUnmappedFromOutside();
    returnFocusTakenByEarlyClicks();
    auto shell = std::make_unique<widgets::WindowShell>(createWindow);
    shell->start();
    return shell;
}

} // namespace app
