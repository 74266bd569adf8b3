// SPDX-FileCopyrightText: 2026 ハカリドン制作室
// SPDX-License-Identifier: MIT
#include "main_window.h"

#include "picture_areas.h"
#include "table_keyboard.h"
#include "tile_table.h"

#include "chem/element_catalogue.h"
#include "ui/common/picture_control.h"
#include "ui/common/spoken_notice.h"

namespace mainwindow {

// Connects the tiles' clicks to the window: an element's tile selects that element, and a toggle
// tile shows or hides its series row. Both handlers change what is displayed before they speak
// through notice_. A selection speaks the text held by elementDisplay_, so wireTiles has to fill
// that first.
void MainWindow::wireTiles()
{
    elementDisplay_ = ElementDisplay::in(controls_);
    const auto tilePicture = [this](int imageNumber) {
        return control<widgets::PictureControl>(tileObjectName(imageNumber));
    };
    for (const TileEntry& tile : tiles()) {
        if (isBlankCell(tile))
            continue;
        const chem::ElementEntry& element = chem::elementByNumber(tile.atomicNumber);
        // The handler keeps a reference, so the element's entry must outlive the connection.
        connect(tilePicture(tile.imageNumber), &widgets::PictureControl::clicked, this,
                [this, &element] { selectElement(element); });
    }
    for (const SeriesRowEntry& row : seriesRows())
        connect(tilePicture(row.toggleTile), &widgets::PictureControl::clicked, this,
                [this, &row] { toggleSeriesRow(row); });
    new TableKeyboard(centralWidget(), controls_);
}

void MainWindow::selectElement(const chem::ElementEntry& element)
{
    elementDisplay_.show(element);
    state_.addElement(element);
    // Heard as the information frame shows it, then the formula it went into.
    notice_->say(elementDisplay_.spoken());
    showChangedFormula();
}

void MainWindow::toggleSeriesRow(const SeriesRowEntry& row)
{
    for (const char* name : {row.name, row.label}) {
        QWidget* widget = control<QWidget>(name);
        // isHidden() reads the widget's own flag; isVisible() would also be false while a parent
        // is hidden, and the toggle would then go wrong.
        widget->setVisible(widget->isHidden());
    }
    control<widgets::PictureControl>(tileObjectName(row.toggleTile))->expandedChanged();
    const bool shown = !control<QWidget>(row.name)->isHidden();
    notice_->say(QString::fromUtf8(row.accessibleName) +
                 (shown ? QStringLiteral("を表示しました") : QStringLiteral("を隠しました")));
}

} // namespace mainwindow
