// SPDX-FileCopyrightText: 2026 ハカリドン制作室
// SPDX-License-Identifier: MIT
#pragma once

#include <QWidget>

namespace widgets {

// A text that screen readers speak and nobody sees: a notification object of no size, shown
// afresh with each text. AT-SPI screen readers speak a notification as it is shown (Orca
// from its version 43 on), whatever object has the focus; the name change of a label or of a
// window's title is spoken only for the focused object or the active frame, and Qt before 6.8
// sends none for a new title (untold_title_fix.h).
class SpokenNotice : public QWidget {
    Q_OBJECT
public:
    // Hidden until it first speaks, so that a screen reader does not read it as the window opens.
    explicit SpokenNotice(QWidget* parent);

    void say(const QString& text);
};

} // namespace widgets
