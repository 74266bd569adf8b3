#include "fitted_message_box.h"

#include "title_bar_width.h"

#include <QGridLayout>
#include <QLabel>
#include <QScreen>
#include <QScrollArea>
#include <QScrollBar>
#include <QShowEvent>

#include <algorithm>

namespace widgets {

FittedMessageBox::FittedMessageBox(Icon icon, const QString& title, const QString& text,
                                   QWidget* parent)
    : QMessageBox(icon, title, text, QMessageBox::Ok, parent)
{
}

bool FittedMessageBox::event(QEvent* event)
{
    // Qt would size the box for its text again at every layout request, and this box would
    // then correct it: two changes of size for the window manager where none is needed.
    if (event->type() == QEvent::LayoutRequest && isVisible()) {
        const bool handled = QDialog::event(event);
        fit();
        return handled;
    }
    return QMessageBox::event(event);
}

void FittedMessageBox::showEvent(QShowEvent* event)
{
    // Qt sizes the box and then centres it over its parent; centred again once fitted.
    QMessageBox::showEvent(event);
    fit();
    if (!event->spontaneous()) {
        adjustPosition(parentWidget());
        setAttribute(Qt::WA_Moved, false);
    }
}

QSize FittedMessageBox::availableSize() const
{
    // The window manager's frame around the box is taken to be that of the window it stands
    // over (known once that window is framed), and at least a title bar of two lines.
    QMargins frame(0, 2 * fontMetrics().height(), 0, 0);
    if (const QWidget* owner = parentWidget() ? parentWidget()->window() : nullptr) {
        const QRect outer = owner->frameGeometry();
        const QRect inner = owner->geometry();
        frame =
            QMargins(inner.left() - outer.left(), std::max(frame.top(), inner.top() - outer.top()),
                     outer.right() - inner.right(), outer.bottom() - inner.bottom());
    }
    return screen()->availableGeometry().marginsRemoved(frame).size();
}

void FittedMessageBox::fit()
{
    const QSize available = availableSize();
    int width = scroller_ ? scrolledWidth_ + scroller_->verticalScrollBar()->sizeHint().width()
                          : std::max(this->width(), titleBarWidth(windowTitle()));
    width = std::min(width, available.width());
    QLayout* grid = layout();
    int height = grid->hasHeightForWidth() ? grid->totalHeightForWidth(width)
                                           : grid->totalMinimumSize().height();
    if (!scroller_ && height > available.height()) {
        scrollText(width);
        width =
            std::min(width + scroller_->verticalScrollBar()->sizeHint().width(), available.width());
    }
    if (scroller_) {
        // Qt's sizing turns the text's wrapping off, as it does for any text narrower than
        // the box may grow; here the scroll area is what is narrow, not the text.
        if (auto* text = qobject_cast<QLabel*>(scroller_->widget()))
            text->setWordWrap(true);
        height = available.height();
    }
    setFixedSize(width, std::min(height, available.height()));
}

void FittedMessageBox::scrollText(int width)
{
    auto* grid = qobject_cast<QGridLayout*>(layout());
    auto* text = findChild<QLabel*>(QStringLiteral("qt_msgbox_label"));
    if (!grid || !text)
        return;
    int row = 0, column = 0, rows = 1, columns = 1;
    grid->getItemPosition(grid->indexOf(text), &row, &column, &rows, &columns);
    grid->removeWidget(text);
    scroller_ = new QScrollArea(this);
    scroller_->setObjectName(QStringLiteral("scrolledText"));
    scroller_->setFrameShape(QFrame::NoFrame);
    scroller_->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    scroller_->setWidgetResizable(true);
    text->setWordWrap(true);
    scroller_->setWidget(text);
    grid->addWidget(scroller_, row, column, rows, columns);
    scroller_->show();
    scrolledWidth_ = width;
}

} // namespace widgets
