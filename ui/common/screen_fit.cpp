// SPDX-FileCopyrightText: 2026 ハカリドン制作室
// SPDX-License-Identifier: MIT
#include "screen_fit.h"

#include <algorithm>

namespace widgets {
namespace {

// The shift along one axis: first the far edge in, then the near edge, which wins.
int shiftIntoSpan(int start, int length, int areaStart, int areaLength)
{
    const int farShift = std::min(0, (areaStart + areaLength) - (start + length));
    return std::max(farShift, areaStart - start);
}

} // namespace

QPoint shiftIntoArea(const QRect& frame, const QRect& area)
{
    return {shiftIntoSpan(frame.x(), frame.width(), area.x(), area.width()),
            shiftIntoSpan(frame.y(), frame.height(), area.y(), area.height())};
}

} // namespace widgets
