// SPDX-FileCopyrightText: 2026 ハカリドン制作室
// SPDX-License-Identifier: MIT
#pragma once

#include <QPushButton>

namespace dialogs {

// A command button of an auxiliary window: Return and Enter press it while it has the focus,
// as Space does. No button is a default button that Return presses from another control.
class DialogButton : public QPushButton {
    Q_OBJECT
public:
    explicit DialogButton(const QString& text, QWidget* parent = nullptr);

protected:
    void keyPressEvent(QKeyEvent* event) override;
};

} // namespace dialogs
