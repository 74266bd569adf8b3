// SPDX-FileCopyrightText: 2026 ハカリドン制作室
// SPDX-License-Identifier: MIT
#pragma once

#include <cstdint>
#include <span>

namespace mainwindow {

// An option button of the frame `Frame2`, placed in twips inside the frame. The custom one
// applies the number typed into the multiplier input window instead of a value of its own.
struct MultiplierOption {
    const char* name;
    const char* caption; // UTF-8
    int left, top, width, height;
    bool custom;
    std::int16_t value;
    const char* indicator;
};

// An entry of the submenu "OPTION(&O)"; it selects the option button of the same value, if
// there is one.
struct MultiplierMenuEntry {
    const char* name;
    const char* caption; // UTF-8
    std::int16_t value;
    const char* indicator;
    const char* option; // nullptr: the selection in the frame stays as it was
};

inline constexpr char customOptionName[] = "Option7";
inline constexpr char customOptionCaption[] = "設定";

// In the order the frame lists them, topmost first where neighbours overlap.
std::span<const MultiplierOption> multiplierOptions();
// In menu order, "×１" to "×１２".
std::span<const MultiplierMenuEntry> multiplierMenuEntries();

} // namespace mainwindow
