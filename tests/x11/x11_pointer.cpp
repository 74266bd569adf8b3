// SPDX-FileCopyrightText: 2026 ハカリドン制作室
// SPDX-License-Identifier: MIT
#include "x11_pointer.h"

#include <X11/Xlib.h>
#include <X11/extensions/Xfixes.h>

#include <memory>

namespace x11test {

QImage pointerImage()
{
    const std::unique_ptr<Display, int (*)(Display*)> display(XOpenDisplay(nullptr), XCloseDisplay);
    if (!display)
        return {};
    const std::unique_ptr<XFixesCursorImage, int (*)(void*)> cursor(
        XFixesGetCursorImage(display.get()), XFree);
    if (!cursor)
        return {};
    QImage image(cursor->width, cursor->height, QImage::Format_ARGB32_Premultiplied);
    // Each pixel comes as an unsigned long holding 32 bits of premultiplied ARGB.
    for (int y = 0; y < cursor->height; ++y)
        for (int x = 0; x < cursor->width; ++x)
            image.setPixel(x, y, QRgb(cursor->pixels[y * cursor->width + x]));
    return image;
}

} // namespace x11test
