// SPDX-FileCopyrightText: 2026 ハカリドン制作室
// SPDX-License-Identifier: MIT
#include "window_caption.h"

#include "untitled_window_name_fix.h"

#include <QString>
#include <QWidget>

namespace widgets {

void setCaption(QWidget& window, const QString& caption)
{
    window.setWindowTitle(caption);
    if (caption.isEmpty())
        keepEmptyTitleEmpty(window);
}

} // namespace widgets
