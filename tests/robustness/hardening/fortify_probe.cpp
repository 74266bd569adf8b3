// SPDX-FileCopyrightText: 2026 ハカリドン制作室
// SPDX-License-Identifier: MIT
// A copy into a buffer of known size with a length known only at run time: compiled with
// _FORTIFY_SOURCE, it becomes a checked copy, which proves the flag reaches the compiler.
#include <cstdio>
#include <cstring>

int main(int argc, char* argv[])
{
    char buffer[16] = {};
    const std::size_t length = std::strlen(argv[0]) % sizeof buffer;
    std::memcpy(buffer, argv[0], length);
    std::printf("%d %s\n", argc, buffer);
    return 0;
}
