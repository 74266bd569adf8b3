// SPDX-FileCopyrightText: 2026 ハカリドン制作室
// SPDX-License-Identifier: MIT
#pragma once

#include <QHash>
#include <QString>
#include <QWidget>

namespace widgets {

// The controls under a widget by their objectNames, gathered in one pass: a window that finds
// scores of its controls by name while it is wired would otherwise search through all of them
// for each one.
class NamedControls {
public:
    NamedControls() = default;
    explicit NamedControls(const QWidget& root);

    // The control of that name and class, or null.
    template <class Control = QWidget> Control* find(const QString& name) const
    {
        return qobject_cast<Control*>(controls_.value(name));
    }
    template <class Control = QWidget> Control* find(const char* name) const
    {
        return find<Control>(QString::fromUtf8(name));
    }

private:
    QHash<QString, QWidget*> controls_;
};

} // namespace widgets
