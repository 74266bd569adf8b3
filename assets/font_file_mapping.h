// SPDX-FileCopyrightText: 2026 ハカリドン制作室
// SPDX-License-Identifier: MIT
#pragma once

#include <span>

namespace pictures::fonts {

// Makes every later mapping of these font files read from the disk only the pages that are
// touched. FreeType maps a whole face and touches its tables and the outlines of the glyphs
// drawn, here and there in the file; on a fault the kernel would read around each such page
// (as much as the disk's read-ahead, 128 KiB by default and up to several MiB), which at a
// cold start read all 6.2 MB of the gothic face for the 0.65 MB that the first frame uses.
// The files stay shared with every other program that maps them. Files that do not exist are
// left out.
void mapSparsely(std::span<const char* const> files);

} // namespace pictures::fonts
