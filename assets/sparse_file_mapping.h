// SPDX-FileCopyrightText: 2026 ハカリドン制作室
// SPDX-License-Identifier: MIT
#pragma once

namespace pictures {

// Makes every later mapping of this file, made through the C library's mmap, read from the
// disk only the pages that are touched. FreeType maps a whole face and touches its tables and
// the outlines of the glyphs drawn, here and there in the file; Qt maps every plugin file it
// finds to read the few pages of its metadata. On a fault the kernel would read around each
// such page (as much as the disk's read-ahead, 128 KiB by default and up to several MiB),
// which at a cold start read all 6.2 MB of the gothic face for the 0.65 MB that the first
// frame uses, and every platform plugin whole. The files stay shared with every other program
// that maps them, and the library loader's own mappings keep their read-ahead. A file that
// does not exist, or one beyond the first 128, is left as it is.
void mapSparsely(const char* file);

} // namespace pictures
