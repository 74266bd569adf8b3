// SPDX-FileCopyrightText: 2026 ハカリドン制作室
// SPDX-License-Identifier: MIT
#include "untitled_window_name_fix.h"

#include <QString>
#include <QWidget>
#include <QWindow>

namespace widgets {

void keepEmptyTitleEmpty(QWidget& window)
{
    if constexpr (!qtNamesUntitledWindows)
        return;
    if (!window.windowHandle())
        window.winId();
    window.windowHandle()->setTitle(QString(QChar(u'\0')));
}

} // namespace widgets
