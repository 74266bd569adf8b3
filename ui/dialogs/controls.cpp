// SPDX-FileCopyrightText: 2026 ハカリドン制作室
// SPDX-License-Identifier: MIT
#include "controls.h"

#include "assets/fonts.h"
#include "clickable_label.h"
#include "dialog_button.h"
#include "ui/common/picture_control.h"
#include "ui/common/twips.h"

#include <QGroupBox>
#include <QLineEdit>
#include <QPalette>

namespace dialogs {

namespace {

QWidget* makeLabel(const ControlSpec& spec, QWidget* parent)
{
    auto* label = new ClickableLabel(QString::fromUtf16(spec.text), parent);
    label->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    label->setWordWrap(spec.wrap);
    if (spec.font.family)
        label->setFont(pictures::fonts::face(spec.font.family, spec.font.points));
    if (spec.colour) {
        QPalette colours = label->palette();
        colours.setColor(QPalette::WindowText, *spec.colour);
        label->setPalette(colours);
    }
    return label;
}

QWidget* makeTextBox(QWidget* parent)
{
    auto* box = new QLineEdit(parent);
    QPalette colours = box->palette();
    colours.setColor(QPalette::Text, colours::black);
    box->setPalette(colours);
    return box;
}

QWidget* makePicture(const ControlSpec& spec, QWidget* parent)
{
    auto* picture = new widgets::PictureControl(parent);
    if (spec.draw)
        picture->setDrawing(spec.draw);
    return picture;
}

QWidget* makeLine(QWidget* parent)
{
    auto* line = new QWidget(parent);
    QPalette colours = line->palette();
    colours.setColor(QPalette::Window, colours.color(QPalette::WindowText));
    line->setPalette(colours);
    line->setAutoFillBackground(true);
    return line;
}

QWidget* makeControl(const ControlSpec& spec, QWidget* parent)
{
    switch (spec.kind) {
    case Kind::Label:
        return makeLabel(spec, parent);
    case Kind::Button:
        return new DialogButton(QString::fromUtf16(spec.text), parent);
    case Kind::Frame:
        return new QGroupBox(QString::fromUtf16(spec.text), parent);
    case Kind::TextBox:
        return makeTextBox(parent);
    case Kind::Picture:
    case Kind::ClickArea:
        return makePicture(spec, parent);
    case Kind::Line:
        return makeLine(parent);
    }
    return nullptr;
}

QRect placeOf(const ControlSpec& spec)
{
    const Geometry& g = spec.place;
    if (spec.kind == Kind::Line) {
        // The rectangle holds both end points: a one-pixel-wide line.
        return QRect(widgets::twips::point(g.left, g.top),
                     widgets::twips::point(g.left + g.width, g.top + g.height))
            .normalized();
    }
    return widgets::twips::rect(g.left, g.top, g.width, g.height);
}

} // namespace

void addControls(QWidget& window, std::span<const ControlSpec> controls)
{
    for (const ControlSpec& spec : controls) {
        QWidget* parent = &window;
        if (spec.container)
            parent = window.findChild<QWidget*>(QString::fromLatin1(spec.container));
        Q_ASSERT_X(parent, spec.name, "its frame is listed before it");
        QWidget* control = makeControl(spec, parent);
        control->setObjectName(QString::fromLatin1(spec.name));
        control->setGeometry(placeOf(spec));
        if (spec.accessibleName)
            control->setAccessibleName(QString::fromUtf16(spec.accessibleName));
        if (spec.accessibleDescription)
            control->setAccessibleDescription(QString::fromUtf16(spec.accessibleDescription));
        if (spec.pointer)
            control->setCursor(Qt::UpArrowCursor);
        control->lower();
    }
}

} // namespace dialogs
