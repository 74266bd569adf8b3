// SPDX-FileCopyrightText: 2026 ハカリドン制作室
// SPDX-License-Identifier: MIT
#pragma once

#include <QAccessible>
#include <QAccessibleWidget>

namespace widgets {

// Qt 6.11.2 gives screen readers the application's name (the program's file name) as the
// name of a window whose title is empty, on X11: a window's accessible name there follows the
// title of its native window, and Qt names an untitled native window after the application.
// Orca then speaks "hakaridon" when the caption empties, before the program's own notice.
// Qt 6.4.2 and 6.8.2 give the empty title. No upstream report found.
// Whether the Qt in use does so, asked once of a window that is never shown.
bool qtNamesUntitledWindowsForScreenReaders();

// A window as Qt gives it, but nameless while its title is empty.
class UntitledNamelessInterface : public QAccessibleWidget {
public:
    explicit UntitledNamelessInterface(QWidget* window);

    QString text(QAccessible::Text kind) const override;
};

// Where Qt names untitled windows so, every window of class Window is nameless while it is
// untitled. The question is put only when a screen reader first asks for such a window.
template <class Window> void keepUntitledWindowsNameless()
{
    QAccessible::installFactory(
        [](const QString& className, QObject* object) -> QAccessibleInterface* {
            if (className != QLatin1String(Window::staticMetaObject.className()) ||
                !qtNamesUntitledWindowsForScreenReaders())
                return nullptr;
            return new UntitledNamelessInterface(static_cast<Window*>(object));
        });
}

} // namespace widgets
