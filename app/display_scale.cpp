// SPDX-FileCopyrightText: 2026 ハカリドン制作室
// SPDX-License-Identifier: MIT
#include "display_scale.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <string_view>

namespace app {
namespace {

constexpr double baseDpi = 96;

// A number above 0, written in full in decimals, spaces around it allowed as Qt allows them.
std::optional<double> positiveNumber(std::string_view text)
{
    const auto first = text.find_first_not_of(' ');
    text = first == std::string_view::npos ? std::string_view() : text.substr(first);
    text = text.substr(0, text.find_last_not_of(' ') + 1);
    double value = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    if (error != std::errc() || end != text.data() + text.size() || !std::isfinite(value) ||
        value <= 0)
        return std::nullopt;
    return value;
}

std::string written(double value)
{
    char text[32];
    std::snprintf(text, sizeof text, "%g", value);
    return text;
}

void refuse(const char* name, std::string_view value, const char* expected = "a number")
{
    std::fprintf(stderr,
                 "hakaridon: %s='%.*s' is not %s above 0; the windows scale from %g to %g "
                 "(拡大率は %g から %g までにしてください)\n",
                 name, int(value.size()), value.data(), expected, smallestScale, largestScale,
                 smallestScale, largestScale);
}

void rewrite(const char* name, std::string_view from, const std::string& to)
{
    std::fprintf(stderr,
                 "hakaridon: warning: %s='%.*s' scales the windows beyond %g to %g; '%s' is "
                 "used instead (拡大率は %g から %g まで)\n",
                 name, int(from.size()), from.data(), smallestScale, largestScale, to.c_str(),
                 smallestScale, largestScale);
    setenv(name, to.c_str(), 1);
}

// The variable's text, or nothing where it is unset or empty, which Qt ignores too.
std::optional<std::string_view> setting(const char* name)
{
    const char* value = std::getenv(name);
    if (!value || !*value)
        return std::nullopt;
    return std::string_view(value);
}

// The factor, or one near it, that times the global factor lies in the range.
double withinRange(double factor, double global)
{
    return std::clamp(factor * global, smallestScale, largestScale) / global;
}

// The global factor as Qt will read it, or nothing where it is refused.
std::optional<double> settleGlobalFactor()
{
    const char* name = "QT_SCALE_FACTOR";
    const auto text = setting(name);
    if (!text)
        return 1.0;
    const auto factor = positiveNumber(*text);
    if (!factor) {
        refuse(name, *text);
        return std::nullopt;
    }
    const double settled = withinRange(*factor, 1);
    if (settled != *factor)
        rewrite(name, *text, written(settled));
    return settled;
}

// Each entry of the list is a factor, or a screen's name, '=' and a factor.
bool settleScreenFactors(double global)
{
    const char* name = "QT_SCREEN_SCALE_FACTORS";
    const auto text = setting(name);
    if (!text)
        return true;
    std::string settled;
    bool changed = false;
    std::string_view rest = *text;
    for (bool more = true; more;) {
        const auto end = rest.find(';');
        more = end != std::string_view::npos;
        const std::string_view entry = rest.substr(0, end);
        rest.remove_prefix(more ? end + 1 : rest.size());
        const auto equals = entry.rfind('=');
        const auto start = equals == std::string_view::npos ? 0 : equals + 1;
        if (entry.empty())
            continue;
        const auto factor = positiveNumber(entry.substr(start));
        if (!factor) {
            refuse(name, *text);
            return false;
        }
        const double inRange = withinRange(*factor, global);
        changed = changed || inRange != *factor;
        settled += std::string(entry.substr(0, start)) + written(inRange) + (more ? ";" : "");
    }
    if (changed)
        rewrite(name, *text, settled);
    return true;
}

// Below 96, Qt takes no screen factor from the font resolution (it rounds it up to 1) and
// would shrink only the text measured in points; the windows are scaled as asked through the
// global factor instead, with the font resolution at 96.
void scaleBelowBaseDpi(const char* name, std::string_view given, double global, double dpi)
{
    const std::string factor = written(global * dpi / baseDpi);
    std::fprintf(stderr,
                 "hakaridon: warning: %s='%.*s' below %g scales the text alone, not the "
                 "windows; the scale QT_SCALE_FACTOR='%s' is used instead, with the font "
                 "resolution at %g (拡大率は %g から %g まで)\n",
                 name, int(given.size()), given.data(), baseDpi, factor.c_str(), baseDpi,
                 smallestScale, largestScale);
    setenv("QT_SCALE_FACTOR", factor.c_str(), 1);
    setenv(name, written(baseDpi).c_str(), 1);
}

// Qt takes the font resolution, a whole number, for the screen's factor times 96.
bool settleFontDpi(double global)
{
    const char* name = "QT_FONT_DPI";
    const auto text = setting(name);
    if (!text)
        return true;
    const auto dpi = positiveNumber(*text);
    if (!dpi || *dpi != std::floor(*dpi)) {
        refuse(name, *text, "a whole number");
        return false;
    }
    const double inRange = std::round(withinRange(*dpi / baseDpi, global) * baseDpi);
    if (inRange < baseDpi)
        scaleBelowBaseDpi(name, *text, global, inRange);
    else if (inRange != *dpi)
        rewrite(name, *text, written(inRange));
    return true;
}

} // namespace

std::optional<int> settleDisplayScale()
{
    const std::optional<double> global = settleGlobalFactor();
    if (!global || !settleScreenFactors(*global) || !settleFontDpi(*global))
        return 2;
    return std::nullopt;
}

} // namespace app
