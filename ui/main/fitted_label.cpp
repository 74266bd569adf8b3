// SPDX-FileCopyrightText: 2026 ハカリドン制作室
// SPDX-License-Identifier: MIT
#include "fitted_label.h"

#include "ui/common/accessible_control.h"

#include <QFontMetrics>

namespace mainwindow {

namespace {

constexpr int smallestPixelSize = 6;

class FittedLabelInterface : public QAccessibleWidget {
public:
    explicit FittedLabelInterface(FittedLabel* label)
        : QAccessibleWidget(label, QAccessible::StaticText)
    {
    }

    QString text(QAccessible::Text kind) const override
    {
        const auto* label = static_cast<const FittedLabel*>(widget());
        if (kind != QAccessible::Name || !label->accessibleName().isEmpty())
            return QAccessibleWidget::text(kind);
        if (label->meaning().isEmpty() || label->text().isEmpty())
            return label->text();
        return label->meaning() + u' ' + label->text();
    }
};

} // namespace

FittedLabel::FittedLabel(const QFont& designedFont, QWidget* parent)
    : QLabel(parent)
    , designedFont_(designedFont)
{
    static const bool accessible =
        (widgets::installAccessibleInterface<FittedLabel, FittedLabelInterface>(), true);
    Q_UNUSED(accessible);
    setFont(designedFont_);
}

void FittedLabel::setFittedText(const QString& text)
{
    setText(text);
    fitted_ = false;
    if (isVisible())
        fit();
}

void FittedLabel::showEvent(QShowEvent* event)
{
    if (!fitted_)
        fit();
    QLabel::showEvent(event);
}

void FittedLabel::fit()
{
    QFont font = designedFont_;
    const int room = contentsRect().width();
    while (font.pixelSize() > smallestPixelSize &&
           QFontMetrics(font).horizontalAdvance(text()) > room)
        font.setPixelSize(font.pixelSize() - 1);
    setFont(font);
    fitted_ = true;
}

} // namespace mainwindow
