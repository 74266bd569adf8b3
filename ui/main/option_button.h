// SPDX-FileCopyrightText: 2026 ハカリドン制作室
// SPDX-License-Identifier: MIT
#pragma once

#include <QRadioButton>

namespace mainwindow {

// An option button of a frame in which each button is a Tab stop of its own, as the window
// was designed; Qt would make an exclusive group a single stop. The buttons of one frame stay
// exclusive all the same: choosing one clears the others, and a click never clears a choice.
class OptionButton : public QRadioButton {
    Q_OBJECT
public:
    OptionButton(const QString& caption, QWidget* frame);

protected:
    void nextCheckState() override;
    // The circle where the style puts it, the caption always at the style's spacing from it:
    // Qt 6.11 moved the caption of its styles a pixel closer to the circle.
    void paintEvent(QPaintEvent* event) override;

private:
    // Announces the buttons to screen readers as the radio buttons they are.
    static void installAccessibility();
};

} // namespace mainwindow
