#include "font_configuration.h"

#include <fontconfig/fontconfig.h>

#include <array>
#include <filesystem>
#include <string>

namespace pictures::fonts {
namespace {

constexpr std::array faceFileTable{
    "/usr/share/fonts/opentype/ipafont-gothic/ipag.ttf",
    "/usr/share/fonts/opentype/ipafont-mincho/ipam.ttf",
    "/usr/share/fonts/truetype/liberation2/LiberationSerif-Bold.ttf",
    // The face that the captions' first family, Nimbus Sans, reaches in bold among the
    // installed cuts of it.
    "/usr/share/fonts/type1/urw-base35/NimbusSans-Bold.t1",
};

// Debian 12's default rendering (its conf.d rules 10-hinting-slight, 10-yes-antialias and
// 11-lcdfilter-default) and the cache folders its fonts.conf names. Every face is rejected
// but those accepted below.
constexpr char commonRules[] = R"(<fontconfig>
  <cachedir>/var/cache/fontconfig</cachedir>
  <cachedir prefix="xdg">fontconfig</cachedir>
  <match target="pattern">
    <edit name="hintstyle" mode="append"><const>hintslight</const></edit>
    <edit name="antialias" mode="append"><bool>true</bool></edit>
    <edit name="lcdfilter" mode="append"><const>lcddefault</const></edit>
  </match>
  <selectfont><rejectfont><glob>*</glob></rejectfont></selectfont>
)";

// The file's folder is read from its cache, and of its faces only the file's is kept. A path
// that the XML or the glob would read otherwise fails to parse or to match, and so falls
// back to the system configuration.
std::string rulesFor(const char* file)
{
    const std::string folder = std::filesystem::path(file).parent_path().string();
    return "  <dir>" + folder + "</dir>\n  <selectfont><acceptfont><glob>" + file +
           "</glob></acceptfont></selectfont>\n";
}

bool allExist(std::span<const char* const> files)
{
    for (const char* file : files) {
        std::error_code error;
        if (!std::filesystem::is_regular_file(file, error))
            return false;
    }
    return true;
}

// A configuration holding one face for each file, or nullptr.
FcConfig* configurationOf(std::span<const char* const> files)
{
    std::string rules = commonRules;
    for (const char* file : files)
        rules += rulesFor(file);
    rules += "</fontconfig>\n";
    FcConfig* config = FcConfigCreate();
    if (config &&
        FcConfigParseAndLoadFromMemory(config, reinterpret_cast<const FcChar8*>(rules.c_str()),
                                       FcFalse) &&
        FcConfigBuildFonts(config)) {
        const FcFontSet* faces = FcConfigGetFonts(config, FcSetSystem);
        if (faces && faces->nfont == int(files.size()))
            return config;
    }
    if (config)
        FcConfigDestroy(config);
    return nullptr;
}

} // namespace

std::span<const char* const> faceFiles()
{
    return faceFileTable;
}

bool usePrivateConfiguration(std::span<const char* const> files)
{
    if (!allExist(files))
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
