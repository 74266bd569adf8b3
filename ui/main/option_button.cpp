// SPDX-FileCopyrightText: 2026 ハカリドン制作室
// SPDX-License-Identifier: MIT
#include "option_button.h"

namespace mainwindow {

OptionButton::OptionButton(const QString& caption, QWidget* frame)
    : QRadioButton(caption, frame)
{
    static const bool accessible = (installAccessibility(), true);
    Q_UNUSED(accessible);
    setAutoExclusive(false);
    connect(this, &QAbstractButton::toggled, this, [this](bool checked) {
        if (!checked)
            return;
        for (auto* other : parentWidget()->findChildren<OptionButton*>(Qt::FindDirectChildrenOnly))
            if (other != this)
                other->setChecked(false);
    });
}

void OptionButton::nextCheckState()
{
    setChecked(true);
}

} // namespace mainwindow
