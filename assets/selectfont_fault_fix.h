#pragma once

#include <span>

struct _FcConfig;

namespace pictures::fonts {

// fontconfig's fault: from version 2.15 (Debian 13) a configuration loaded from memory no
// longer applies its <selectfont> rules to the faces it reads from the system's font cache,
// so a folder's every face is kept where the rules accept one (51 faces where four were
// asked for). Seen in fontconfig 2.15.0; 2.14.1 (Debian 12) applies them. No upstream report
// was found. test_fontconfig_fault_selectfont tells whether the fontconfig in use has it.
bool fontconfigIgnoresSelectFont();

// Where it does, the configuration is made of the files themselves, each opened and read by
// FreeType: exactly their faces, at a cost of about 31 M instructions at start for the four
// files, where reading them from the cache costs 0.4 M. nullptr when that fails.
_FcConfig* scannedConfiguration(std::span<const char* const> files, const char* renderingRules);

} // namespace pictures::fonts
