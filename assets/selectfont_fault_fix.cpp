// SPDX-FileCopyrightText: 2026 ハカリドン制作室
// SPDX-License-Identifier: MIT
#include "selectfont_fault_fix.h"

#include <fontconfig/fontconfig.h>

namespace pictures::fonts {

bool selectFontIgnored(int facesKept, int facesAccepted)
{
    return facesKept > facesAccepted;
}

FcConfig* scannedConfiguration(std::span<const char* const> files, const char* renderingRules)
{
    FcConfig* config = FcConfigCreate();
    if (!config)
        return nullptr;
    bool built = FcConfigParseAndLoadFromMemory(
                     config, reinterpret_cast<const FcChar8*>(renderingRules), FcFalse) &&
                 FcConfigBuildFonts(config);
    for (const char* file : files)
        built = built && FcConfigAppFontAddFile(config, reinterpret_cast<const FcChar8*>(file));
    const FcFontSet* faces = built ? FcConfigGetFonts(config, FcSetApplication) : nullptr;
    if (faces && faces->nfont == int(files.size()))
        return config;
    FcConfigDestroy(config);
    return nullptr;
}

} // namespace pictures::fonts
