// SPDX-FileCopyrightText: 2026 ハカリドン制作室
// SPDX-License-Identifier: MIT
#include "sparse_file_mapping.h"

#include "face_table_read_ahead.h"

#include <dlfcn.h>
#include <sys/mman.h>
#include <sys/stat.h>

#include <algorithm>
#include <array>
#include <atomic>

namespace pictures {
namespace {

struct FileIdentity {
    dev_t device = 0;
    ino_t inode = 0;
};

// Written once at start, before any thread but the main one maps a file.
std::array<FileIdentity, 128> sparseFiles{};
std::atomic<size_t> sparseFileCount = 0;

bool isSparse(int descriptor)
{
    const size_t count = sparseFileCount.load(std::memory_order_acquire);
    if (count == 0 || descriptor < 0)
        return false;
    struct stat status = {};
    if (fstat(descriptor, &status) != 0)
        return false;
    return std::any_of(sparseFiles.begin(), sparseFiles.begin() + count,
                       [&](const FileIdentity& file) {
                           return file.device == status.st_dev && file.inode == status.st_ino;
                       });
}

using MapFunction = void* (*)(void*, size_t, int, int, int, off_t);

// The C library's mapping, or whatever else stands before it (a sanitizer's).
MapFunction nextMap()
{
    static const auto next = reinterpret_cast<MapFunction>(dlsym(RTLD_NEXT, "mmap64"));
    return next;
}

void* mapAndAdvise(void* address, size_t length, int protection, int flags, int descriptor,
                   off_t offset)
{
    void* const mapped = nextMap()(address, length, protection, flags, descriptor, offset);
    if (mapped != MAP_FAILED && isSparse(descriptor)) {
        madvise(mapped, length, MADV_RANDOM);
        fonts::readCharacterMapAhead(mapped, length);
    }
    return mapped;
}

} // namespace

void mapSparsely(const char* file)
{
    const size_t count = sparseFileCount.load();
    struct stat status = {};
    if (count == sparseFiles.size() || stat(file, &status) != 0)
        return;
    sparseFiles[count] = {status.st_dev, status.st_ino};
    nextMap();
    sparseFileCount.store(count + 1, std::memory_order_release);
}

} // namespace pictures

// FreeType maps its faces and Qt its plugin files through the C library; these stand in front
// of the C library's functions for the whole process (the executable's own symbols come first).
extern "C" void* mmap64(void* address, size_t length, int protection, int flags, int descriptor,
                        off_t offset) noexcept
{
    return pictures::mapAndAdvise(address, length, protection, flags, descriptor, offset);
}

extern "C" void* mmap(void* address, size_t length, int protection, int flags, int descriptor,
                      off_t offset) noexcept
{
    return pictures::mapAndAdvise(address, length, protection, flags, descriptor, offset);
}
