// SPDX-FileCopyrightText: 2026 ハカリドン制作室
// SPDX-License-Identifier: MIT
#include "font_configuration.h"

#include "selectfont_fault_fix.h"

#include <fontconfig/fontconfig.h>

#include <array>
#include <filesystem>
#include <string>
#include <string_view>

namespace pictures::fonts {
namespace {

// Where each face is installed, the first that exists being used: Debian 12 has Liberation
// 2 in a folder of its own (fonts-liberation2), beside version 1 of the same names, which
// Debian 13 replaced with version 2 in the common folder.
struct FaceCandidates {
    std::array<const char*, 2> files;
};

constexpr std::array faceTable{
    FaceCandidates{{"/usr/share/fonts/opentype/ipafont-gothic/ipag.ttf"}},
    FaceCandidates{{"/usr/share/fonts/opentype/ipafont-mincho/ipam.ttf"}},
    FaceCandidates{{"/usr/share/fonts/truetype/liberation2/LiberationSerif-Bold.ttf",
                    "/usr/share/fonts/truetype/liberation/LiberationSerif-Bold.ttf"}},
    // The face that the captions' first family, Nimbus Sans, reaches in bold among the
    // installed cuts of it. Both releases install it beside an OpenType file of the same cut,
    // which renders differently; the Type 1 file keeps the pixels the same on both.
    FaceCandidates{{"/usr/share/fonts/type1/urw-base35/NimbusSans-Bold.t1"}},
};

bool exists(const char* file)
{
    std::error_code error;
    return std::filesystem::is_regular_file(file, error);
}

const char* installedFile(const FaceCandidates& face)
{
    for (const char* file : face.files)
        if (file && exists(file))
            return file;
    // The first place, which is missing: the configuration then falls back as for any
    // missing face.
    return face.files.front();
}

// Debian's default rendering (its conf.d rules 10-hinting-slight, 10-yes-antialias and
// 11-lcdfilter-default).
constexpr std::string_view renderingRules = R"(  <match target="pattern">
    <edit name="hintstyle" mode="append"><const>hintslight</const></edit>
    <edit name="antialias" mode="append"><bool>true</bool></edit>
    <edit name="lcdfilter" mode="append"><const>lcddefault</const></edit>
  </match>
)";

// The cache folders Debian's fonts.conf names, and every face rejected but those accepted
// after it.
constexpr std::string_view cacheRules = R"(  <cachedir>/var/cache/fontconfig</cachedir>
  <cachedir prefix="xdg">fontconfig</cachedir>
  <selectfont><rejectfont><glob>*</glob></rejectfont></selectfont>
)";

// A configuration document with the rendering rules and these rules of its own.
std::string configurationText(std::string_view rules)
{
    return "<fontconfig>\n" + std::string(renderingRules) + std::string(rules) + "</fontconfig>\n";
}

// The file's folder is read from its cache, and of its faces only the file's is kept. A path
// that the XML or the glob would read otherwise fails to parse or to match, and so falls
// back to the system configuration.
std::string rulesFor(const char* file)
{
    const std::string folder = std::filesystem::path(file).parent_path().string();
    return "  <dir>" + folder + "</dir>\n  <selectfont><acceptfont><glob>" + file +
           "</glob></acceptfont></selectfont>\n";
}

// A configuration read from the system's font cache, or nullptr when it does not hold
// exactly one face for each file; faceCount is how many it held.
FcConfig* cachedConfiguration(std::span<const char* const> files, int& faceCount)
{
    std::string rules(cacheRules);
    for (const char* file : files)
        rules += rulesFor(file);
    const std::string text = configurationText(rules);
    faceCount = 0;
    FcConfig* config = FcConfigCreate();
    if (config &&
        FcConfigParseAndLoadFromMemory(config, reinterpret_cast<const FcChar8*>(text.c_str()),
                                       FcFalse) &&
        FcConfigBuildFonts(config)) {
        const FcFontSet* faces = FcConfigGetFonts(config, FcSetSystem);
        faceCount = faces ? faces->nfont : 0;
        if (faceCount == int(files.size()))
            return config;
    }
    if (config)
        FcConfigDestroy(config);
    return nullptr;
}

// A configuration holding exactly one face for each file, or nullptr.
FcConfig* configurationOf(std::span<const char* const> files)
{
    int faceCount = 0;
    if (FcConfig* config = cachedConfiguration(files, faceCount))
        return config;
    if (selectFontIgnored(faceCount, int(files.size())))
        return scannedConfiguration(files, configurationText({}).c_str());
    return nullptr;
}

} // namespace

int facesFromCacheFor(std::span<const char* const> files)
{
    int faceCount = 0;
    if (FcConfig* config = cachedConfiguration(files, faceCount))
        FcConfigDestroy(config);
    return faceCount;
}

std::span<const char* const> faceFiles()
{
    static const auto files = [] {
        std::array<const char*, faceTable.size()> installed{};
        for (size_t i = 0; i < faceTable.size(); ++i)
            installed[i] = installedFile(faceTable[i]);
        return installed;
    }();
    return files;
}

bool usePrivateConfiguration(std::span<const char* const> files)
{
    for (const char* file : files)
        if (!exists(file))
            return false;
    FcConfig* config = configurationOf(files);
    if (!config)
        return false;
    const bool current = FcConfigSetCurrent(config);
    // The current configuration holds a reference of its own; Qt's font database releases
    // it at the end.
    FcConfigDestroy(config);
    return current;
}

} // namespace pictures::fonts
