// SPDX-FileCopyrightText: 2026 ハカリドン制作室
// SPDX-License-Identifier: MIT
#include "multiplier_sources.h"

#include <array>

namespace mainwindow {
namespace {

// The names do not follow the values: the button for ×8 is `Option5`, the custom one
// `Option7`.
constexpr std::array<MultiplierOption, 8> optionTable{{
    {"Option1", "×1", 120, 360, 615, 270, false, 1, "1"},
    {"Option2", "×2", 120, 600, 615, 270, false, 2, "2"},
    {"Option3", "×3", 120, 840, 615, 270, false, 3, "3"},
    {"Option4", "×4", 120, 1080, 615, 270, false, 4, "4"},
    {"Option6", "×6", 840, 360, 615, 270, false, 6, "6"},
    {"Option5", "×8", 840, 600, 615, 270, false, 8, "8"},
    {"Option8", "×12", 840, 840, 735, 270, false, 12, "12"},
    {customOptionName, customOptionCaption, 840, 1080, 735, 270, true, 0, ""},
}};

constexpr std::array<MultiplierMenuEntry, 12> menuTable{{
    {"ICHI", "×１", 1, "1", "Option1"},
    {"NI", "×２", 2, "2", "Option2"},
    {"SANN", "×３", 3, "3", "Option3"},
    {"YONN", "×４", 4, "4", "Option4"},
    {"GO", "×５", 5, "5", nullptr},
    {"ROKU", "×６", 6, "6", "Option6"},
    {"NANA", "×７", 7, "7", nullptr},
    {"HACHI", "×８", 8, "8", "Option5"},
    {"QUE", "×９", 9, "9", nullptr},
    {"JYU", "×１０", 10, "10", nullptr},
    {"ICHIIHCH", "×１１", 11, "11", nullptr},
    {"ICHINI", "×１２", 12, "12", "Option8"},
}};

} // namespace

std::span<const MultiplierOption> multiplierOptions()
{
    return optionTable;
}

std::span<const MultiplierMenuEntry> multiplierMenuEntries()
{
    return menuTable;
}

} // namespace mainwindow
