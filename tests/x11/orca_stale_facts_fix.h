// SPDX-FileCopyrightText: 2026 ハカリドン制作室
// SPDX-License-Identifier: MIT
#pragma once

// Orca 48.1 (Debian 13) keeps what it learnt of an object under the object's Python hash,
// which is its address: that the object is dead (for up to 60 s), the texts it generated for
// it (for up to 2 s). An object made later at the address of one that has gone takes these
// over. Once a program had ended, the next one's application was taken for dead, so that
// Orca ignored every focus in it ("couldn't find an ancestor window"), and its help window
// was said as "倍数入力ウインドゥ dialog", the old program's window of that place. Orca 43.1
// (Debian 12) keeps no such facts; 51.1 (unstable) was not seen doing it. No report found. So
// there each program meets an Orca of its own, started before it.
namespace x11test {

// Orca 44 to 50, from the major version (0 where it could not be read); where a version not
// tried is without the fault, a new Orca for each program only takes a second more.
constexpr bool orcaKeepsStaleFacts(int majorVersion)
{
    return majorVersion >= 44 && majorVersion < 51;
}

} // namespace x11test
