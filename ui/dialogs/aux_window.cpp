#include "aux_window.h"

#include "ui/common/twips.h"

#include <QIcon>
#include <QPalette>

namespace dialogs {

AuxWindow::AuxWindow(widgets::WindowShell& shell, const WindowDescription& description,
                     QWidget* parent)
    // A dialog to the window manager, kept above the window that opened it (transient for
    // it), with only a close button: a modal window that could be minimised or maximised
    // would hide the one the user has to come back to.
    : QWidget(parent, Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                          Qt::WindowSystemMenuHint | Qt::WindowCloseButtonHint)
    , shell_(shell)
{
    const WindowLook& look = description.look;
    setObjectName(QString::fromLatin1(look.name));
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
}

} // namespace dialogs
