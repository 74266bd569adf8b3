// SPDX-FileCopyrightText: 2026 ハカリドン制作室
// SPDX-License-Identifier: MIT
#pragma once

#include <cstddef>
#include <optional>
#include <span>

namespace pictures::fonts {

struct FileRange {
    size_t offset = 0;
    size_t length = 0;
    bool operator==(const FileRange&) const = default;
};

// Where a TrueType or OpenType face file, whole or from its start, holds its character map
// (the 'cmap' table); nothing for any other file, or one that ends before the map does.
std::optional<FileRange> characterMapOf(std::span<const unsigned char> file);

// FreeType reads a face's character map from end to end when it opens the face (it checks the
// map before using it): in a mapping that reads only the pages touched, the 236 KB of the
// gothic face's map came in one page at a time, 53 reads of the disk in turn at a cold start.
// Asks the kernel to read the whole map ahead in one go, for a face mapped whole at `mapped`;
// any other file is left alone.
void readCharacterMapAhead(void* mapped, size_t length);

} // namespace pictures::fonts
