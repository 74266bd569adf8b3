// SPDX-FileCopyrightText: 2026 ハカリドン制作室
// SPDX-License-Identifier: MIT
#pragma once

namespace robustness {

// The offscreen platform warns "does not support propagateSizeHints()" for every window of
// fixed size; thousands of openings would drown the test's own output in it, and exhaust
// Qt Test's warning limit. Drops that one warning and passes every other message on.
void dropOffscreenSizeHintWarnings();

} // namespace robustness
