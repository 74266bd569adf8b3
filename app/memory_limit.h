// SPDX-FileCopyrightText: 2026 ハカリドン制作室
// SPDX-License-Identifier: MIT
#pragma once

#include <optional>

namespace app {

// glibc gives each thread that allocates a heap of its own, with 64 MiB of address space
// reserved for it: under a memory limit (ulimit -v) the few threads of Qt took the room the
// pictures need. Called first, before any thread starts: every thread shares one heap.
void keepOneHeap();

// Under a tight memory limit (ulimit -v), Qt's X11 platform cannot start the thread that
// reads the X server's events and runs with no window ever shown; at a large scale, a
// picture cannot be allocated and Qt's painting crashes, or a painting thread cannot start
// and the window waits for it for good. Called once the application object exists, which
// knows the scale: where the address space left cannot hold what the scale will need (its
// pictures, and the painting threads with their stacks), the program ends with one line that
// names the limit and returns the status 2. Nothing where it may go on.
std::optional<int> refuseTightMemoryLimit();

} // namespace app
