#include "display_labels.h"

#include "ui/common/fonts.h"

#include <array>

namespace mainwindow {
namespace {

using enum LabelContainer;
using fonts::gothic, fonts::mincho, fonts::standardMincho;

constexpr Qt::Alignment top = Qt::AlignTop;

constexpr std::array<LabelEntry, 9> labelTable{{
    {"Label3", Window, 1800, 3000, 495, 375, gothic, 18, false, top | Qt::AlignRight, true, false,
     "", true},
    {"Label4", Window, 2280, 3000, 375, 375, gothic, 18, false, top | Qt::AlignLeft, true, false,
     "×", true},
    {"kakeru", Window, 2640, 3000, 495, 375, gothic, 18, false, top | Qt::AlignHCenter, true, false,
     "", true},
    {"Label1", Window, 360, 2280, 975, 255, standardMincho, 8.25, false, Qt::AlignLeft, false, true,
     "ランタノイド", false},
    {"Label2", Window, 360, 2520, 975, 255, standardMincho, 8.25, false, Qt::AlignLeft, false, true,
     "アクチノイド", false},
    {"genso", Frame1, 720, 120, 1095, 1095, mincho, 39.75, true, top | Qt::AlignLeft, false, false,
     "", true},
    {"banngou", Frame1, 120, 600, 495, 375, gothic, 18, false, top | Qt::AlignRight, false, false,
     "", true},
    {"name1", Frame1, 0, 960, 1815, 255, gothic, 12, false, top | Qt::AlignHCenter, false, false,
     "", true},
    {"atai", Frame1, 120, 1200, 1575, 255, nullptr, 0, false, top | Qt::AlignHCenter, false, false,
     "", true},
}};

} // namespace

std::span<const LabelEntry> displayLabels()
{
    return labelTable;
}

} // namespace mainwindow
