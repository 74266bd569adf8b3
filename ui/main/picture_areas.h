// SPDX-FileCopyrightText: 2026 ハカリドン制作室
// SPDX-License-Identifier: MIT
#pragma once

#include "tile_table.h"

#include <span>

namespace mainwindow {

enum class PictureKind {
    Strip,
    Panel,
    GreenTriangle,
    YellowTriangle,
    UnlitLamp,
    LitLamp,
    ClickArea // no picture: an invisible place to click
};

// A picture control or click area of the main window, placed in twips on the window.
struct PictureEntry {
    const char* name;
    int left, top, width, height;
    PictureKind kind;
    bool background; // lies beneath every label and control
    bool shownAtStart;
    bool upArrowPointer;
    const char* accessibleName; // UTF-8: what a screen reader says for it
};

// The pictures and areas that do something when clicked or by themselves.
inline constexpr char greenMinimiseButton[] = "Image107";
inline constexpr char yellowMinimiseButton[] = "Image108";
inline constexpr char exitLamp[] = "Image110";
inline constexpr char multiplierInputArea[] = "Image113";
// What the help windows show parts of.
inline constexpr char displayStrip[] = "Image106";
inline constexpr char controlPanel[] = "Image111";
inline constexpr char informationFrame[] = "Frame1";

// In stacking order from the bottom.
std::span<const PictureEntry> pictureAreas();

enum class FrameContents { InformationLabels, MultiplierOptions };

// A frame of the right-hand panel, placed in twips on the window.
struct FrameEntry {
    const char* name;
    const char* caption; // UTF-8
    int left, top, width, height;
    FrameContents contents;
};

// In stacking order from the bottom.
std::span<const FrameEntry> frames();

// A series row: a bordered panel that holds the tiles of one series and its caption label,
// both hidden at start and shown and hidden together by a blank cell of the table.
struct SeriesRowEntry {
    const char* name;
    const char* label;
    TileArea area;
    int left, top, width, height;
    const char* accessibleName; // UTF-8
    int toggleTile;             // the blank cell `Image<toggleTile>`
    const char* toggleAccessibleName;
};

// In stacking order from the bottom.
std::span<const SeriesRowEntry> seriesRows();

} // namespace mainwindow
