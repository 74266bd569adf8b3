// SPDX-FileCopyrightText: 2026 ハカリドン制作室
// SPDX-License-Identifier: MIT
#pragma once

#include <QColor>

// The 16 colours of the classic palette; every picture is painted in these only, and every
// table names its colours by them.
namespace pictures::colours {

inline constexpr QColor black{0, 0, 0};
inline constexpr QColor white{255, 255, 255};
inline constexpr QColor lightGrey{192, 192, 192};
inline constexpr QColor darkGrey{128, 128, 128};
inline constexpr QColor red{255, 0, 0};
inline constexpr QColor darkRed{128, 0, 0};
inline constexpr QColor brightGreen{0, 255, 0};
inline constexpr QColor green{0, 128, 0};
inline constexpr QColor blue{0, 0, 255};
inline constexpr QColor navy{0, 0, 128};
inline constexpr QColor yellow{255, 255, 0};
inline constexpr QColor olive{128, 128, 0};
inline constexpr QColor cyan{0, 255, 255};
inline constexpr QColor teal{0, 128, 128};
inline constexpr QColor magenta{255, 0, 255};
inline constexpr QColor purple{128, 0, 128};

inline constexpr QColor all[] = {black,       white, lightGrey, darkGrey, red,    darkRed,
                                 brightGreen, green, blue,      navy,     yellow, olive,
                                 cyan,        teal,  magenta,   purple};

} // namespace pictures::colours
