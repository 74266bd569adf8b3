// SPDX-FileCopyrightText: 2026 ハカリドン制作室
// SPDX-License-Identifier: MIT
#pragma once

#include <QObject>
#include <QPointer>

#include <vector>

class QKeyEvent;
class QWidget;

namespace widgets {
class NamedControls;
}

namespace mainwindow {

// The keyboard's way into the periodic table, which the Tab order does not enter: Down from a
// group button goes into its column, Right from a period button into its row, Right or Down
// from a shown series row onto its first tile. In the table the arrows move as on a grid,
// over blank and hidden cells, the series rows lying under the table where they are drawn,
// and Home and End go to the first and the last shown tile of the row;
// Space or Return press the tile (PictureControl); Escape goes back to the control the table
// was entered from, and Tab and Shift+Tab go on from there in the Tab order.
class TableKeyboard : public QObject {
    Q_OBJECT
public:
    // The tiles, the buttons and the series rows are found among client's controls by their
    // names.
    TableKeyboard(QWidget* client, const widgets::NamedControls& controls);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    struct Cell {
        QWidget* tile;
        int row;    // from the top: the periods, then the two series rows
        int column; // from the left: the groups; a series row's tiles under the groups they meet
    };
    enum class Line { Row, Column };

    struct Entry {
        QWidget* control;
        Line line; // the row or the column it leads into
        int number;
    };

    void addEntry(QWidget* control, Line line, int number);
    bool enterTable(const Entry& entry, const QKeyEvent& key);
    bool moveInTable(const Cell& from, QKeyEvent& key);
    void leaveTable(const Cell& from, QKeyEvent* tab);
    // The shown cell of row or column `number` nearest to `after` in the direction of step
    // (+1 or -1) along it.
    const Cell* nearest(Line line, int number, int after, int step) const;
    std::vector<Cell> cells_;
    std::vector<Entry> entries_;
    QPointer<QWidget> enteredFrom_;
};

} // namespace mainwindow
