// SPDX-FileCopyrightText: 2026 ハカリドン制作室
// SPDX-License-Identifier: MIT
#pragma once

#include <QFrame>

namespace mainwindow {

// The framed row of a series (lanthanides, actinides) below the table. A screen reader hears
// it as a group of tiles, where a plain frame would be heard as a window of its own.
class SeriesRowPanel : public QFrame {
    Q_OBJECT
public:
    explicit SeriesRowPanel(QWidget* parent);
};

} // namespace mainwindow
