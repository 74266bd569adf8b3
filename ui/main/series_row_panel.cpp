// SPDX-FileCopyrightText: 2026 ハカリドン制作室
// SPDX-License-Identifier: MIT
#include "series_row_panel.h"

#include "ui/common/accessible_control.h"

namespace mainwindow {

// Builds the row's frame and, when the first panel is constructed, installs the Grouping role once
// for the class.
SeriesRowPanel::SeriesRowPanel(QWidget* parent)
    : QFrame(parent)
{
    static const bool accessible =
        (widgets::installAccessibleRole<SeriesRowPanel, QAccessible::Grouping>(), true);
    Q_UNUSED(accessible);
}

} // namespace mainwindow
