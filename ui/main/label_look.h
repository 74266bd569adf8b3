// SPDX-FileCopyrightText: 2026 ハカリドン制作室
// SPDX-License-Identifier: MIT
#pragma once

class QLabel;

namespace mainwindow {

struct LabelEntry;

// Gives a label the alignment, colour and border of its row in the labels' table.
void applyLabelLook(QLabel& label, const LabelEntry& entry);

} // namespace mainwindow
