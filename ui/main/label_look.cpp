// SPDX-FileCopyrightText: 2026 ハカリドン制作室
// SPDX-License-Identifier: MIT
#include "label_look.h"

#include "display_labels.h"

#include "assets/standard_colours.h"

#include <QLabel>

namespace mainwindow {

void applyLabelLook(QLabel& label, const LabelEntry& entry)
{
    label.setAlignment(entry.alignment);
    if (entry.green) {
        QPalette palette = label.palette();
        palette.setColor(QPalette::WindowText, pictures::colours::green);
        label.setPalette(palette);
    }
    if (entry.border)
        label.setFrameStyle(QFrame::Box | QFrame::Plain);
}

} // namespace mainwindow
