// SPDX-FileCopyrightText: 2026 ハカリドン制作室
// SPDX-License-Identifier: MIT
#include "display_labels.h"

#include "assets/fonts.h"

#include <array>

namespace mainwindow {
namespace {

using enum LabelContainer;
using pictures::fonts::gothic, pictures::fonts::mincho, pictures::fonts::standardMincho;

constexpr Qt::Alignment top = Qt::AlignTop;

constexpr std::array<LabelEntry, 9> labelTable{{
    {lastSymbolDisplay, Window, 1800, 3000, 495, 375, gothic, 18, false, top | Qt::AlignRight, true,
     false, "", true, "選んだ元素"},
    {"Label4", Window, 2280, 3000, 375, 375, gothic, 18, false, top | Qt::AlignLeft, true, false,
     "×", true},
    {multiplierIndicator, Window, 2640, 3000, 495, 375, gothic, 18, false, top | Qt::AlignHCenter,
     true, false, "", true, "倍率"},
    {"Label1", Window, 360, 2280, 975, 255, standardMincho, 8.25, false, Qt::AlignLeft, false, true,
     "ランタノイド", false},
    {"Label2", Window, 360, 2520, 975, 255, standardMincho, 8.25, false, Qt::AlignLeft, false, true,
     "アクチノイド", false},
    {symbolDisplay, Frame1, 720, 120, 1095, 1095, mincho, 39.75, true, top | Qt::AlignLeft, false,
     false, "", true, "元素記号"},
    {numberDisplay, Frame1, 120, 600, 495, 375, gothic, 18, false, top | Qt::AlignRight, false,
     false, "", true, "原子番号"},
    {nameDisplay, Frame1, 0, 960, 1815, 255, gothic, 12, false, top | Qt::AlignHCenter, false,
     false, "", true, "元素名"},
    {massDisplay, Frame1, 120, 1200, 1575, 255, nullptr, 0, false, top | Qt::AlignHCenter, false,
     false, "", true, "原子量"},
}};

} // namespace

std::span<const LabelEntry> displayLabels()
{
    return labelTable;
}

} // namespace mainwindow
