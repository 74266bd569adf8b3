// SPDX-FileCopyrightText: 2026 ハカリドン制作室
// SPDX-License-Identifier: MIT
#include "fault_finding.h"

#include <QtTest>

#include <algorithm>
#include <array>
#include <cstdio>

namespace faultwatch {

// A test fills in a Finding and passes it to settle, which words it through report and then
// prints, passes, fails or skips. Only an exact match counts as verified here: 6.8.3 would not,
// though 6.8.2 does.
bool qtVersionVerified()
{
    // Debian 12, 13 and unstable.
    constexpr std::array verified{QT_VERSION_CHECK(6, 4, 2), QT_VERSION_CHECK(6, 8, 2),
                                  QT_VERSION_CHECK(6, 11, 2)};
    return std::find(verified.begin(), verified.end(), QT_VERSION) != verified.end();
}

QString report(const Finding& finding)
{
    const QString seen = finding.faultSeen ? QStringLiteral("%1 has the fault (%2)")
                                           : QStringLiteral("%1 is without the fault (%2)");
    QString verdict;
    if (finding.faultSeen)
        verdict = finding.fixApplies ? QStringLiteral("its fix, %3, is needed there")
                                     : QStringLiteral("its fix, %3, must apply to it too");
    else
        verdict = finding.fixApplies ? QStringLiteral("its fix, %3, can go on %1")
                                     : QStringLiteral("its fix, %3, rightly stays off there");
    // A single arg call fills all three places in one pass, so a "%1" inside one of the texts is
    // left alone.
    return (seen + QStringLiteral(": ") + verdict).arg(finding.library, finding.fault, finding.fix);
}

void settle(const Finding& finding)
{
    const QString line = report(finding);
    // Returns before any verdict, so even a missing fix only prints its line.
    if (qEnvironmentVariable("HAKARIDON_FAULT_WATCH") == u"report") {
        std::printf("fault watch: %s\n", qPrintable(line));
        std::fflush(stdout);
        return;
    }
    // Fault and fix agree, both present or both absent.
    if (finding.faultSeen == finding.fixApplies)
        return;
    if (finding.faultSeen || finding.decidedHere)
        QFAIL(qPrintable(line));
    // Reached only with the fix applied, no fault seen and decidedHere false.
    QSKIP(qPrintable(line));
}

} // namespace faultwatch
