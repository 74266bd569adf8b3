// SPDX-FileCopyrightText: 2026 ハカリドン制作室
// SPDX-License-Identifier: MIT
#pragma once

#include <QString>

namespace faultwatch {

// What a test saw a library do about one of the faults the program works around, and what the
// program does about it there.
struct Finding {
    QString library;  // with its version: "Qt 6.11.2", "fontconfig 2.17.1", "metacity"
    QString fault;    // what the library does wrong: "keeps the names of dropped pictures"
    QString fix;      // what works around it: "the shared palettes"
    bool faultSeen;   // on the bare library, with no fix in force
    bool fixApplies;  // in the program, with this library
    bool decidedHere; // the fix's decision was verified on this library's version: a probe's
                      // always is, a version range only on the releases it was tried on
};

// The Qt in use is one of those that the fixes' version ranges were verified on: the Qt of
// each Debian release that CI runs.
bool qtVersionVerified();

// The line that says what the finding means for the fix.
QString report(const Finding& finding);

// Ends the test as the finding asks. The fault watch (HAKARIDON_FAULT_WATCH=report in the
// environment) prints the report and never fails. The check fails where the fault is seen and
// the fix does not apply, and where the fix applies without the fault on a version its
// decision was verified on; where a version it was not verified on has lost the fault, it
// passes, skipped with the report, since the fix only costs there. The test's last call.
void settle(const Finding& finding);

} // namespace faultwatch
