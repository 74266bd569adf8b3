// SPDX-FileCopyrightText: 2026 ハカリドン制作室
// SPDX-License-Identifier: MIT
#pragma once

#include "chem/multiplier_rounding.h"

#include <QMetaType>
#include <QString>

namespace widgets {

// The multiplier input window's answer: the number it read, with the whole multiplier it
// stands for, and the text as it was typed, which the custom option shows. Read once, by the
// window that took it.
struct TypedMultiplier {
    chem::CustomMultiplier number;
    QString text;
};

} // namespace widgets

Q_DECLARE_METATYPE(widgets::TypedMultiplier)
