// SPDX-FileCopyrightText: 2026 ハカリドン制作室
// SPDX-License-Identifier: MIT
#include "program_style.h"

#include "dropped_pixmap_names_fix.h"
#include "frame_line_style.h"
#include "image_plugins_fix.h"

namespace widgets {

QStyle* makeProgramStyle()
{
    QStyle* style = new FrameLineStyle;
    if constexpr (imageReaderLoadsEveryPlugin)
        style = new DeferredExtensionIconStyle(style);
    if constexpr (pixmapCacheKeepsDroppedNames)
        style = new SharedPaletteStyle(style);
    return style;
}

} // namespace widgets
