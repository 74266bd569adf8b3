// SPDX-FileCopyrightText: 2026 ハカリドン制作室
// SPDX-License-Identifier: MIT
#include "named_controls.h"

namespace widgets {

NamedControls::NamedControls(const QWidget& root)
{
    const QList<QWidget*> controls = root.findChildren<QWidget*>();
    controls_.reserve(controls.size());
    for (QWidget* control : controls)
        if (!control->objectName().isEmpty())
            controls_.insert(control->objectName(), control);
}

} // namespace widgets
