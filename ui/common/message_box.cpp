// SPDX-FileCopyrightText: 2026 ハカリドン制作室
// SPDX-License-Identifier: MIT
#include "message_box.h"

#include "message_text.h"
#include "title_bar_width.h"

#include <QAccessible>
#include <QDialogButtonBox>
#include <QGridLayout>
#include <QIcon>
#include <QLabel>
#include <QPushButton>
#include <QScreen>
#include <QScrollArea>
#include <QScrollBar>
#include <QStyle>

#include <algorithm>

namespace widgets {
namespace {

// Qt's message box indents its text by this much from the icon, or from the margin where it
// has none.
constexpr int indentAfterIcon = 7;
constexpr int indentWithoutIcon = 15;
// and breaks a text into lines at half the screen's width, at most this wide.
constexpr int widestUnbroken = 500;

} // namespace

MessageBox::MessageBox(MessageIcon icon, const QString& title, const QString& text, QWidget* parent)
    : QDialog(parent, Qt::MSWindowsFixedSizeDialogHint | Qt::WindowTitleHint |
                          Qt::WindowSystemMenuHint | Qt::WindowCloseButtonHint)
    , icon_(icon)
    , text_(new MessageText(text, this))
    , ok_(new QPushButton(QStringLiteral("OK"), this))
{
    setWindowTitle(title);
    setModal(true);

    auto* grid = new QGridLayout(this);
    const bool hasIcon = icon == MessageIcon::Information;
    if (hasIcon) {
        const int size = style()->pixelMetric(QStyle::PM_MessageBoxIconSize, nullptr, this);
        auto* picture = new QLabel(this);
        picture->setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Fixed);
        picture->setPixmap(style()
                               ->standardIcon(QStyle::SP_MessageBoxInformation, nullptr, this)
                               .pixmap(QSize(size, size), devicePixelRatioF()));
        // The box's one label without text: a screen reader names it by its meaning.
        picture->setAccessibleName(QStringLiteral("情報"));
        grid->addWidget(picture, 0, 0, 2, 1, Qt::AlignTop);
    }
    grid->addItem(new QSpacerItem(hasIcon ? indentAfterIcon : indentWithoutIcon, 1,
                                  QSizePolicy::Fixed, QSizePolicy::Fixed),
                  0, hasIcon ? 1 : 0, 2, 1);
    textColumn_ = hasIcon ? 2 : 1;
    grid->addWidget(text_, 0, textColumn_);

    auto* buttons = new QDialogButtonBox(this);
    buttons->setCenterButtons(
        style()->styleHint(QStyle::SH_MessageBox_CenterButtons, nullptr, this));
    ok_->setDefault(true);
    buttons->addButton(ok_, QDialogButtonBox::AcceptRole);
    connect(buttons, &QDialogButtonBox::accepted, this, &QDialog::accept);
    grid->addWidget(buttons, 2, 0, 1, grid->columnCount());
    // The box keeps the size fit() gives it; the layout only places the controls in it.
    grid->setSizeConstraint(QLayout::SetNoConstraint);
    ok_->setFocus();
}

QString MessageBox::text() const
{
    return text_->text();
}

void MessageBox::setVisible(bool visible)
{
    // Sized before the window is created and shown, so that the window manager frames it at
    // its final size, and centred over its parent at that size; nothing resizes it later.
    if (visible && !fitted_) {
        fitted_ = true;
        fit();
    }
    QDialog::setVisible(visible);
}

void MessageBox::showEvent(QShowEvent* event)
{
    QDialog::showEvent(event);
    if (QAccessible::isActive()) {
        QAccessibleEvent alert(this, QAccessible::Alert);
        QAccessible::updateAccessibility(&alert);
    }
}

int MessageBox::besideText() const
{
    const auto* grid = static_cast<QGridLayout*>(layout());
    const QMargins margins = grid->contentsMargins();
    int width = margins.left() + margins.right() + grid->horizontalSpacing();
    if (icon_ == MessageIcon::Information)
        width += grid->itemAtPosition(0, 0)->sizeHint().width() + indentAfterIcon +
                 grid->horizontalSpacing();
    else
        width += indentWithoutIcon;
    return width;
}

QSize MessageBox::availableSize() const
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

void MessageBox::fit()
{
    ensurePolished();
    const QSize available = availableSize();
    const int titleWidth = titleBarWidth(windowTitle());
    const int breakAt = std::min(
        std::max(std::min(screen()->availableGeometry().width() / 2, widestUnbroken), titleWidth),
        available.width());
    text_->breakLines(breakAt - besideText());
    layout()->activate();
    const QSize least = layout()->totalMinimumSize();
    int width = std::min(std::max(least.width(), titleWidth), available.width());
    int height = least.height();
    if (height > available.height()) {
        const int scrollBar = scrollText()->verticalScrollBar()->sizeHint().width();
        width = std::min(width + scrollBar, available.width());
        // Only on a screen too narrow for the text and a scroll bar beside it.
        if (width - besideText() - scrollBar < text_->sizeHint().width())
            text_->breakLines(width - besideText() - scrollBar);
        text_->resize(text_->sizeHint());
        height = available.height();
    }
    setFixedSize(width, height);
}

QScrollArea* MessageBox::scrollText()
{
    auto* grid = static_cast<QGridLayout*>(layout());
    grid->removeWidget(text_);
    auto* scroller = new QScrollArea(this);
    scroller->setObjectName(QStringLiteral("scrolledText"));
    scroller->setFrameShape(QFrame::NoFrame);
    scroller->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    scroller->setWidget(text_);
    grid->addWidget(scroller, 0, textColumn_);
    return scroller;
}

} // namespace widgets
