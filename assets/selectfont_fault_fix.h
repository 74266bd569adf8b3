// SPDX-FileCopyrightText: 2026 ハカリドン制作室
// SPDX-License-Identifier: MIT
#pragma once

#include <span>

struct _FcConfig;

namespace pictures::fonts {

// fontconfig's fault: a configuration loaded from memory does not apply its <selectfont>
// rules to the faces it reads from the system's font cache, so a folder's every face is kept
// where the rules accept one (51 faces where four were asked for). Seen in fontconfig 2.15.0
// (Debian 13); 2.14.1 (Debian 12) and 2.17.1 (Debian unstable) apply them. No upstream report
// was found. The program builds the configuration from the cache first and sees the fault in
// what it got, at no cost where the fault is not: more faces than the rules accept.
// test_fontconfig_fault_selectfont tells whether the fontconfig in use has it.
bool selectFontIgnored(int facesKept, int facesAccepted);

// Where it is seen, the configuration is made of the files themselves, each opened and read by
// FreeType: exactly their faces, at a cost of about 31 M instructions at start for the four
// files, where reading them from the cache costs 0.4 M. nullptr when that fails.
_FcConfig* scannedConfiguration(std::span<const char* const> files, const char* renderingRules);

} // namespace pictures::fonts
