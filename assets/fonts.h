// SPDX-FileCopyrightText: 2026 ハカリドン制作室
// SPDX-License-Identifier: MIT
#pragma once

#include <QFont>

// The Japanese faces the windows were designed with. They are requested by name; where the
// system lacks them, face() asks for the first substitute it has, and
// registerFontSubstitutes() points the names at the substitutes for fonts built otherwise.
namespace pictures::fonts {

inline constexpr char16_t gothic[] = u"ＭＳ ゴシック";
inline constexpr char16_t mincho[] = u"ＭＳ 明朝";
inline constexpr char16_t standardMincho[] = u"標準明朝";
inline constexpr char16_t standardGothic[] = u"標準ゴシック";

void registerFontSubstitutes();

// Makes the gothic face, at the size of the default control font, the font of every control
// that names no face of its own.
void useGothicForControls();

// A face at a point size meant for a 96 dpi screen: the pixel size is fixed, so the text
// fits its control whatever dpi the screen reports. Its family is the named face or, where
// the system lacks it, the substitute drawn instead.
QFont face(const char16_t* family, double points, bool bold = false);

} // namespace pictures::fonts
