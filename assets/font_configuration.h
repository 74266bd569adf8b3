// SPDX-FileCopyrightText: 2026 ハカリドン制作室
// SPDX-License-Identifier: MIT
#pragma once

#include <span>

namespace pictures::fonts {

// The font files the windows draw with: the gothic and mincho faces, the tile symbols' bold
// serif, and the bold sans serif of the multiplier input window's pictured captions, each
// where this release of Debian (12 or 13) installs it.
std::span<const char* const> faceFiles();

// Makes a font configuration of exactly these files current, with Debian's default rendering
// rules, so that the font system reads neither the system-wide configuration nor the list of
// every installed face. Must run before the
// application object exists. When any file is missing, or not a face of its own, nothing
// changes and the system configuration serves as before. Returns whether the private
// configuration is in use.
bool usePrivateConfiguration(std::span<const char* const> files = faceFiles());

// How many faces the system's font cache gives for these files under rules that accept only
// them: one for each, where fontconfig applies such rules (see selectfont_fault_fix.h).
int facesFromCacheFor(std::span<const char* const> files = faceFiles());

} // namespace pictures::fonts
