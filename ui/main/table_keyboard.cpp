// SPDX-FileCopyrightText: 2026 ハカリドン制作室
// SPDX-License-Identifier: MIT
#include "table_keyboard.h"

#include "command_buttons.h"
#include "picture_areas.h"
#include "table_grid.h"
#include "tile_table.h"

#include "ui/common/named_controls.h"
#include "ui/common/picture_control.h"

#include <QKeyEvent>
#include <QWidget>

namespace mainwindow {
namespace {

// Where a series row lies on the grid: the row below the table that its top falls in, and
// the group its first tile stands under.
int gridRowOf(const SeriesRowEntry& row)
{
    return (row.top - grid::firstRowTop) / grid::pitchDown + 1;
}
int gridColumnOffsetOf(const SeriesRowEntry& row)
{
    return (row.left - grid::firstColumnLeft) / grid::pitchAcross;
}

const SeriesRowEntry& seriesRowOf(TileArea area)
{
    for (const SeriesRowEntry& row : seriesRows())
        if (row.area == area)
            return row;
    Q_UNREACHABLE();
}

QWidget* named(const widgets::NamedControls& controls, const QString& name)
{
    auto* found = controls.find(name);
    Q_ASSERT_X(found, "TableKeyboard", qPrintable(name));
    return found;
}

// As Qt's own Tab key chooses the next control.
bool isTabStop(const QWidget& control, const QWidget& window)
{
    return (control.focusPolicy() & Qt::TabFocus) && control.window() == &window &&
           control.isVisibleTo(&window) && control.isEnabled() && !control.focusProxy();
}

// Past every column of the grid, the series rows' included: End looks back from there.
constexpr int beyondLastColumn = 100;

bool withoutModifier(const QKeyEvent& key)
{
    return (key.modifiers() & ~Qt::KeypadModifier) == Qt::NoModifier;
}

} // namespace

TableKeyboard::TableKeyboard(QWidget* client, const widgets::NamedControls& controls)
    : QObject(client)
{
    for (const TileEntry& entry : tiles()) {
        QWidget* picture = named(controls, tileObjectName(entry.imageNumber));
        if (entry.area == TileArea::Table) {
            cells_.push_back({picture, entry.period, entry.column});
        } else {
            const SeriesRowEntry& row = seriesRowOf(entry.area);
            cells_.push_back({picture, gridRowOf(row), entry.column + gridColumnOffsetOf(row)});
        }
        static_cast<widgets::PictureControl*>(picture)->setReachableByKeys(true);
        picture->installEventFilter(this);
    }
    for (const CommandButtonEntry& button : commandButtons())
        if (button.heading != Heading::None)
            addEntry(named(controls, commandObjectName(button.number)),
                     button.heading == Heading::Group ? Line::Column : Line::Row, button.headed);
    for (const SeriesRowEntry& row : seriesRows())
        addEntry(named(controls, QString::fromLatin1(row.name)), Line::Row, gridRowOf(row));
}

void TableKeyboard::addEntry(QWidget* control, Line line, int number)
{
    entries_.push_back({control, line, number});
    control->installEventFilter(this);
}

bool TableKeyboard::eventFilter(QObject* watched, QEvent* event)
{
    if (event->type() != QEvent::KeyPress)
        return false;
    auto* key = static_cast<QKeyEvent*>(event);
    for (const Cell& cell : cells_)
        if (cell.tile == watched)
            return moveInTable(cell, *key);
    for (const Entry& entry : entries_)
        if (entry.control == watched)
            return enterTable(entry, *key);
    return false;
}

// Down leads into a column, Right into a row.
bool TableKeyboard::enterTable(const Entry& entry, const QKeyEvent& key)
{
    const int keyIn = entry.line == Line::Column ? Qt::Key_Down : Qt::Key_Right;
    if (key.key() != keyIn || !withoutModifier(key))
        return false;
    const Cell* first = nearest(entry.line, entry.number, 0, +1);
    if (!first)
        return false;
    enteredFrom_ = entry.control;
    first->tile->setFocus(Qt::OtherFocusReason);
    return true;
}

bool TableKeyboard::moveInTable(const Cell& from, QKeyEvent& key)
{
    switch (key.key()) {
    case Qt::Key_Escape:
        leaveTable(from, nullptr);
        return true;
    case Qt::Key_Tab:
    case Qt::Key_Backtab:
        leaveTable(from, &key);
        return true;
    default:
        break;
    }
    if (!withoutModifier(key))
        return false;
    const Cell* to = nullptr;
    switch (key.key()) {
    case Qt::Key_Left:
        to = nearest(Line::Row, from.row, from.column, -1);
        break;
    case Qt::Key_Right:
        to = nearest(Line::Row, from.row, from.column, +1);
        break;
    case Qt::Key_Up:
        to = nearest(Line::Column, from.column, from.row, -1);
        break;
    case Qt::Key_Down:
        to = nearest(Line::Column, from.column, from.row, +1);
        break;
    case Qt::Key_Home:
        to = nearest(Line::Row, from.row, 0, +1);
        break;
    case Qt::Key_End:
        to = nearest(Line::Row, from.row, beyondLastColumn, -1);
        break;
    default:
        return false;
    }
    // At the edge of the table the focus stays where it is.
    if (to)
        to->tile->setFocus(Qt::OtherFocusReason);
    return true;
}

// Back to the control the table was entered from or, if that is gone from sight, to the
// button of the tile's group; a Tab key goes on from there in the Tab order, straight to the
// next stop, so that a screen reader hears only where the focus lands.
void TableKeyboard::leaveTable(const Cell& from, QKeyEvent* tab)
{
    QWidget* back = enteredFrom_ && enteredFrom_->isVisible() ? enteredFrom_.data() : nullptr;
    for (const Entry& entry : entries_)
        if (!back && entry.line == Line::Column && entry.number == from.column)
            back = entry.control;
    if (!back)
        return;
    if (!tab) {
        back->setFocus(Qt::OtherFocusReason);
        return;
    }
    const bool forward = tab->key() == Qt::Key_Tab && !(tab->modifiers() & Qt::ShiftModifier);
    QWidget* next = back;
    do
        next = forward ? next->nextInFocusChain() : next->previousInFocusChain();
    while (next != back && !isTabStop(*next, *back->window()));
    next->setFocus(forward ? Qt::TabFocusReason : Qt::BacktabFocusReason);
}

const TableKeyboard::Cell* TableKeyboard::nearest(Line line, int number, int after, int step) const
{
    const auto along = [line](const Cell& cell) {
        return line == Line::Row ? cell.column : cell.row;
    };
    const auto across = [line](const Cell& cell) {
        return line == Line::Row ? cell.row : cell.column;
    };
    const Cell* best = nullptr;
    for (const Cell& cell : cells_) {
        const int distance = (along(cell) - after) * step;
        if (across(cell) != number || distance <= 0 || !cell.tile->isVisibleTo(cell.tile->window()))
            continue;
        if (!best || distance < (along(*best) - after) * step)
            best = &cell;
    }
    return best;
}

} // namespace mainwindow
