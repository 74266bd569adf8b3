// SPDX-FileCopyrightText: 2026 ハカリドン制作室
// SPDX-License-Identifier: MIT
#include "aux_window.h"

#include "ui/common/accessible_control.h"
#include "ui/common/picture_control.h"
#include "ui/common/twips.h"

#include <QIcon>
#include <QKeyEvent>
#include <QLabel>
#include <QPalette>

#include <algorithm>

namespace dialogs {
namespace {

// A screen reader hears an auxiliary window as a dialog, modal while the shell shows it so,
// instead of Qt's plain filler of a widget.
class AuxWindowInterface : public QAccessibleWidget {
public:
    explicit AuxWindowInterface(AuxWindow* window)
        : QAccessibleWidget(window, QAccessible::Dialog)
    {
    }

    QAccessible::State state() const override
    {
        QAccessible::State state = QAccessibleWidget::state();
        state.modal = widget()->isModal();
        return state;
    }
};

// Click areas are Tab stops too, but none takes the focus as the window opens: its focus mark
// would then frame part of the picture before the keyboard has gone there.
bool hasTabStopBesideClickAreas(const QWidget& window)
{
    const QList<QWidget*> controls = window.findChildren<QWidget*>();
    return std::any_of(controls.begin(), controls.end(), [](const QWidget* control) {
        return (control->focusPolicy() & Qt::TabFocus) &&
               !qobject_cast<const widgets::PictureControl*>(control);
    });
}

} // namespace

AuxWindow::AuxWindow(widgets::WindowShell& shell, const WindowDescription& description,
                     QWidget* parent)
    // A dialog to the window manager, kept above the window that opened it (transient for
    // it), with only a close button: a modal window that could be minimised or maximised
    // would hide the one the user has to come back to.
    : QWidget(parent, Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                          Qt::WindowSystemMenuHint | Qt::WindowCloseButtonHint)
    , shell_(shell)
{
    static const bool accessible =
        (widgets::installAccessibleInterface<AuxWindow, AuxWindowInterface>(), true);
    Q_UNUSED(accessible);
    const WindowLook& look = description.look;
    setObjectName(widgets::windowObjectName(look.id));
    setWindowTitle(QString::fromUtf16(look.caption));
    // A null icon of its own, so that the window does not take the main window's.
    setWindowIcon(QIcon());
    const Geometry& client = look.client;
    // The geometry of a top-level widget is its client area, as the layouts give it.
    setGeometry(widgets::twips::rect(client.left, client.top, client.width, client.height));
    setFixedSize(widgets::twips::size(client.width, client.height));
    if (look.background) {
        QPalette colours = palette();
        colours.setColor(QPalette::Window, *look.background);
        setPalette(colours);
        setAutoFillBackground(true);
    }
    addControls(*this, description.controls);
    addLinks(*this, shell, description.links);
    QString spokenDescription;
    for (const char* label : description.describedBy)
        spokenDescription += control<QLabel>(label)->text();
    setAccessibleDescription(spokenDescription);
    // A window without a control that takes the focus takes it itself when it opens, so that
    // a screen reader meets it and reads its title; Tab goes on to its click areas.
    if (!hasTabStopBesideClickAreas(*this)) {
        setFocusPolicy(Qt::TabFocus);
        setFocus();
    }
}

void AuxWindow::keyPressEvent(QKeyEvent* event)
{
    // Escape leaves the window as its frame's close command does: the window gives no answer.
    if (event->key() == Qt::Key_Escape && event->modifiers() == Qt::NoModifier) {
        close();
        return;
    }
    QWidget::keyPressEvent(event);
}

} // namespace dialogs
