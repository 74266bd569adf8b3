// SPDX-FileCopyrightText: 2026 ハカリドン制作室
// SPDX-License-Identifier: MIT
#include "face_table_read_ahead.h"

#include <sys/mman.h>
#include <unistd.h>

#include <cstdint>

namespace pictures::fonts {
namespace {

uint32_t bigEndian32(const unsigned char* bytes)
{
    return uint32_t{bytes[0]} << 24 | uint32_t{bytes[1]} << 16 | uint32_t{bytes[2]} << 8 |
           uint32_t{bytes[3]};
}

uint16_t bigEndian16(const unsigned char* bytes)
{
    return static_cast<uint16_t>(bytes[0] << 8 | bytes[1]);
}

constexpr uint32_t tag(const char (&name)[5])
{
    return uint32_t(name[0]) << 24 | uint32_t(name[1]) << 16 | uint32_t(name[2]) << 8 |
           uint32_t(name[3]);
}

// The sfnt header (version, table count, three search fields) and its 16-byte table records
// (tag, checksum, offset, length).
constexpr size_t headerSize = 12;
constexpr size_t recordSize = 16;

bool isSfnt(uint32_t version)
{
    return version == 0x00010000 || version == tag("true") || version == tag("OTTO");
}

} // namespace

std::optional<FileRange> characterMapOf(std::span<const unsigned char> file)
{
    if (file.size() < headerSize || !isSfnt(bigEndian32(file.data())))
        return std::nullopt;
    const size_t tables = bigEndian16(file.data() + 4);
    if (file.size() < headerSize + tables * recordSize)
        return std::nullopt;
    for (size_t table = 0; table < tables; ++table) {
        const unsigned char* const record = file.data() + headerSize + table * recordSize;
        if (bigEndian32(record) != tag("cmap"))
            continue;
        const FileRange map{bigEndian32(record + 8), bigEndian32(record + 12)};
        if (map.offset > file.size() || map.length > file.size() - map.offset)
            return std::nullopt;
        return map;
    }
    return std::nullopt;
}

void readCharacterMapAhead(void* mapped, size_t length)
{
    const std::optional<FileRange> map =
        characterMapOf({static_cast<const unsigned char*>(mapped), length});
    if (!map)
        return;
    const auto page = static_cast<size_t>(sysconf(_SC_PAGESIZE));
    const size_t first = map->offset / page * page;
    madvise(static_cast<unsigned char*>(mapped) + first, map->offset + map->length - first,
            MADV_WILLNEED);
}

} // namespace pictures::fonts
