// SPDX-FileCopyrightText: 2026 ハカリドン制作室
// SPDX-License-Identifier: MIT
#include "picture_drawing.h"

#include "assets/pictures.h"

namespace mainwindow {

widgets::PictureControl::Drawing drawingFor(PictureKind kind)
{
    using pictures::ButtonPicture;
    const auto button = [](ButtonPicture picture) {
        return [picture](QPainter& painter, QSize) { pictures::drawButton(painter, picture); };
    };
    switch (kind) {
    case PictureKind::Strip:
        return [](QPainter& painter, QSize) { pictures::drawStrip(painter); };
    case PictureKind::Panel:
        return [](QPainter& painter, QSize) { pictures::drawPanel(painter); };
    case PictureKind::GreenTriangle:
        return button(ButtonPicture::GreenTriangle);
    case PictureKind::YellowTriangle:
        return button(ButtonPicture::YellowTriangle);
    case PictureKind::UnlitLamp:
        return button(ButtonPicture::UnlitLamp);
    case PictureKind::LitLamp:
        return button(ButtonPicture::LitLamp);
    case PictureKind::ClickArea:
        break;
    }
    return {};
}

} // namespace mainwindow
