// SPDX-FileCopyrightText: 2026 ハカリドン制作室
// SPDX-License-Identifier: MIT
#pragma once

class QString;
class QWidget;

namespace widgets {

// Sets a window's caption. An empty caption reaches the title bar as nothing at all: Qt's
// window system plugins show the application's name instead of an empty title, and a window
// manager that finds no title writes a name of its own there.
void setCaption(QWidget& window, const QString& caption);

} // namespace widgets
