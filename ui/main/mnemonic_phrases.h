// SPDX-FileCopyrightText: 2026 ハカリドン制作室
// SPDX-License-Identifier: MIT
#pragma once

#include <span>

namespace mainwindow {

inline constexpr char mnemonicTitle[] = "周期表早覚え";

// The memory phrase a group or period button shows, by the number of its `Command<number>`.
struct MnemonicPhrase {
    int buttonNumber;
    const char* text; // UTF-8
};

// One row for each of the 25 group and period buttons.
std::span<const MnemonicPhrase> mnemonicPhrases();

} // namespace mainwindow
