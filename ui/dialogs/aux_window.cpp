#include "aux_window.h"

#include "ui/common/accessible_control.h"
#include "ui/common/twips.h"

#include <QIcon>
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

bool hasTabStop(const QWidget& window)
{
    const QList<QWidget*> controls = window.findChildren<QWidget*>();
    return std::any_of(controls.begin(), controls.end(), [](const QWidget* control) {
        return control->focusPolicy() & Qt::TabFocus;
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
    // A window without a control that takes the focus takes it itself when it opens, so that
    // a screen reader meets it and reads its title.
    if (!hasTabStop(*this)) {
        setFocusPolicy(Qt::TabFocus);
        setFocus();
    }
}

} // namespace dialogs
