// SPDX-FileCopyrightText: 2026 ハカリドン制作室
// SPDX-License-Identifier: MIT
#include "main_window_layout.h"

#include "command_buttons.h"
#include "display_labels.h"
#include "drawn_pictures.h"
#include "fitted_label.h"
#include "label_look.h"
#include "multiplier_sources.h"
#include "option_button.h"
#include "picture_areas.h"
#include "picture_drawing.h"
#include "series_row_panel.h"
#include "tile_description.h"
#include "tile_table.h"

#include "assets/fonts.h"
#include "assets/pictures.h"
#include "chem/element_catalogue.h"
#include "ui/common/named_controls.h"
#include "ui/common/picture_control.h"
#include "ui/common/twips.h"

#include <QFrame>
#include <QGroupBox>
#include <QPushButton>

#include <array>

namespace mainwindow {
namespace {

QString utf8(const char* text)
{
    return QString::fromUtf8(text);
}

void addPictures(QWidget* client, bool background)
{
    for (const PictureEntry& entry : pictureAreas()) {
        if (entry.background != background)
            continue;
        auto* picture = new widgets::PictureControl(client);
        picture->setObjectName(utf8(entry.name));
        picture->setGeometry(
            widgets::twips::rect(entry.left, entry.top, entry.width, entry.height));
        if (widgets::PictureControl::Drawing drawing = drawingFor(entry.kind))
            picture->setDrawing(std::move(drawing));
        picture->setSpokenName([&entry] { return utf8(entry.accessibleName); });
        if (entry.upArrowPointer)
            picture->setCursor(Qt::UpArrowCursor);
        picture->setVisible(entry.shownAtStart);
    }
}

void addLabels(QWidget* container, LabelContainer which)
{
    for (const LabelEntry& entry : displayLabels()) {
        if (entry.container != which)
            continue;
        auto* label =
            new FittedLabel(entry.face ? pictures::fonts::face(entry.face, entry.points, entry.bold)
                                       : container->font(),
                            container);
        label->setObjectName(utf8(entry.name));
        label->setGeometry(widgets::twips::rect(entry.left, entry.top, entry.width, entry.height));
        applyLabelLook(*label, entry);
        if (entry.meaning)
            label->setMeaning(utf8(entry.meaning));
        label->setFittedText(utf8(entry.text));
        label->setVisible(entry.shownAtStart);
    }
}

const SeriesRowEntry* seriesRowToggledBy(const TileEntry& tile)
{
    for (const SeriesRowEntry& row : seriesRows())
        if (row.toggleTile == tile.imageNumber)
            return &row;
    return nullptr;
}

void addTile(QWidget* container, const TileEntry& tile, const pictures::DrawnPicture& drawn)
{
    auto* picture = new widgets::PictureControl(container);
    picture->setObjectName(tileObjectName(tile.imageNumber));
    picture->setGeometry(tileRect(tile));
    // The tiles' table lives as long as the program.
    if (isBlankCell(tile)) {
        picture->setSpokenName(
            [&tile] { return utf8(seriesRowToggledBy(tile)->toggleAccessibleName); });
        // The row is built after the table's tiles; it is found when a screen reader asks.
        picture->setExpandedState([picture, &tile] {
            const QWidget* row =
                picture->window()->findChild<QWidget*>(utf8(seriesRowToggledBy(tile)->name));
            return row && !row->isHidden();
        });
        picture->setCursor(Qt::UpArrowCursor);
    } else {
        picture->setSpokenName([&tile] {
            const std::string_view name = chem::elementByNumber(tile.atomicNumber).japaneseName;
            return tileSymbol(tile) + u' ' + QString::fromUtf8(name.data(), qsizetype(name.size()));
        });
    }
    picture->setSpokenDescription([&tile] { return tileDescription(tile); });
    picture->setDrawing([&tile](QPainter& painter, QSize) { drawTilePicture(painter, tile); },
                        pictures::imageOf(drawn));
}

void addTiles(QWidget* container, TileArea area)
{
    const auto all = tiles();
    for (std::size_t i = 0; i < all.size(); ++i)
        if (all[i].area == area)
            addTile(container, all[i], drawnTiles()[i]);
}

void addSeriesRows(QWidget* client)
{
    for (const SeriesRowEntry& row : seriesRows()) {
        auto* panel = new SeriesRowPanel(client);
        panel->setObjectName(utf8(row.name));
        panel->setGeometry(widgets::twips::rect(row.left, row.top, row.width, row.height));
        panel->setFrameStyle(QFrame::Box | QFrame::Plain);
        panel->setFocusPolicy(Qt::TabFocus);
        panel->setAccessibleName(utf8(row.accessibleName));
        // The tiles sit on the inside of the border, which cuts off their lowest rows.
        auto* inside = new QWidget(panel);
        inside->setGeometry(panel->contentsRect());
        addTiles(inside, row.area);
        panel->hide();
    }
}

void addCommandButtons(QWidget* client)
{
    for (const CommandButtonEntry& entry : commandButtons()) {
        auto* button = new QPushButton(utf8(entry.caption), client);
        button->setObjectName(commandObjectName(entry.number));
        button->setGeometry(widgets::twips::rect(entry.left, entry.top, entry.width, entry.height));
        if (entry.upArrowPointer)
            button->setCursor(Qt::UpArrowCursor);
        if (entry.heading != Heading::None)
            button->setAccessibleDescription(
                QString::number(entry.headed) +
                (entry.heading == Heading::Group ? QStringLiteral("族") : QStringLiteral("周期")));
    }
}

void addOptionButtons(QWidget* frame)
{
    // Listed topmost first, so built from the last.
    const auto options = multiplierOptions();
    for (auto it = options.rbegin(); it != options.rend(); ++it) {
        auto* option = new OptionButton(utf8(it->caption), frame);
        option->setObjectName(utf8(it->name));
        option->setGeometry(widgets::twips::rect(it->left, it->top, it->width, it->height));
    }
}

void addFrames(QWidget* client)
{
    for (const FrameEntry& entry : frames()) {
        auto* frame = new QGroupBox(utf8(entry.caption), client);
        frame->setObjectName(utf8(entry.name));
        frame->setGeometry(widgets::twips::rect(entry.left, entry.top, entry.width, entry.height));
        if (entry.contents == FrameContents::InformationLabels)
            addLabels(frame, LabelContainer::Frame1);
        else
            addOptionButtons(frame);
    }
}

} // namespace

void buildInStackingOrder(const ClientLayers& layers)
{
    layers.backgroundPictures();
    layers.windowLabels();
    layers.pictures();
    layers.tiles();
    layers.seriesRows();
    layers.commandButtons();
    layers.frames();
}

QWidget* buildClientArea(QWidget* parent)
{
    auto* client = new QWidget(parent);
    client->setObjectName(QStringLiteral("client"));
    client->setFixedSize(widgets::twips::size(9480, 3540));
    buildInStackingOrder({
        .backgroundPictures = [client] { addPictures(client, true); },
        .windowLabels = [client] { addLabels(client, LabelContainer::Window); },
        .pictures = [client] { addPictures(client, false); },
        .tiles = [client] { addTiles(client, TileArea::Table); },
        .seriesRows = [client] { addSeriesRows(client); },
        .commandButtons = [client] { addCommandButtons(client); },
        .frames = [client] { addFrames(client); },
    });
    return client;
}

void applyTabOrder(const widgets::NamedControls& controls)
{
    static constexpr std::array order{
        "Command1",  "Command2",  "Command3",  "Command4",  "Command5",  "Command7",  "Command8",
        "Command9",  "Command10", "Command11", "Command12", "Command13", "Command14", "Command15",
        "Command16", "Command17", "Command18", "Command6",  "Command19", "Command20", "Command21",
        "Command22", "Command23", "Command24", "Command25", "Picture1",  "Picture2",  "Option1",
        "Option2",   "Option3",   "Option4",   "Option5",   "Option6",   "Command28", "Command27",
        "Command26", "Option7",   "Option8"};
    QWidget* previous = nullptr;
    for (const char* name : order) {
        QWidget* widget = controls.find(name);
        if (previous)
            QWidget::setTabOrder(previous, widget);
        previous = widget;
    }
    controls.find(order.front())->setFocus();
}

} // namespace mainwindow
