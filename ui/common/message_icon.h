// SPDX-FileCopyrightText: 2026 ハカリドン制作室
// SPDX-License-Identifier: MIT
#pragma once

namespace widgets {

// A message box shows no icon or the information icon.
enum class MessageIcon { None, Information };

} // namespace widgets
