// SPDX-FileCopyrightText: 2026 ハカリドン制作室
// SPDX-License-Identifier: MIT
#pragma once

#include <QLatin1StringView>

namespace widgets {

// The program's seven windows. Each keeps its designer name as its objectName.
enum class WindowId { Main, About, HelpIndex, UsageGuide, ScreenGuide, Legend, MultiplierInput };
inline constexpr int windowCount = 7;

constexpr QLatin1StringView windowObjectName(WindowId id)
{
    constexpr const char* names[windowCount] = {"Form1", "Form2", "Form3", "Form4",
                                                "Form5", "Form6", "Form7"};
    return QLatin1StringView(names[int(id)]);
}

} // namespace widgets
