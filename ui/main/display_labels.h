// SPDX-FileCopyrightText: 2026 ハカリドン制作室
// SPDX-License-Identifier: MIT
#pragma once

#include <Qt>

#include <span>

namespace mainwindow {

enum class LabelContainer { Window, Frame1 };

// A label of the main window, placed in twips in its container. Labels draw only their
// text; what lies beneath shows through.
struct LabelEntry {
    const char* name;
    LabelContainer container;
    int left, top, width, height;
    const char16_t* face; // nullptr: the default control font
    double points;
    bool bold;
    Qt::Alignment alignment;
    bool green; // the strip's labels read green on its black display window
    bool border;
    const char* text; // UTF-8, the text at start
    bool shownAtStart;
    // What its text is, heard before the text (UTF-8); nullptr: the text says it itself.
    const char* meaning = nullptr;
};

// The labels that code writes to.
inline constexpr char lastSymbolDisplay[] = "Label3"; // the strip: the symbol last chosen
inline constexpr char multiplierIndicator[] = "kakeru";
inline constexpr char symbolDisplay[] = "genso";
inline constexpr char numberDisplay[] = "banngou";
inline constexpr char nameDisplay[] = "name1";
inline constexpr char massDisplay[] = "atai";

// In stacking order from the bottom within each container.
std::span<const LabelEntry> displayLabels();

} // namespace mainwindow
