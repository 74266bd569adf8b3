// SPDX-FileCopyrightText: 2026 ハカリドン制作室
// SPDX-License-Identifier: MIT
// The window floor: the Japanese floor with the main window's face on it, built from the
// program's own tables the plainest way Qt offers. Qt's widgets stand at the same places with
// the same captions, fonts and pictures, under the same application set-up. What a pupil does
// not see on the first frame is left out: names for screen readers, pointers, wiring, timers,
// the keyboard's order, the frame's title and icon. What the program costs beyond this is its own.
#include "first_frame.h"

#include "assets/drawn_picture.h"
#include "assets/font_configuration.h"
#include "assets/fonts.h"
#include "assets/pictures.h"
#include "assets/standard_colours.h"
#include "ui/common/program_style.h"
#include "ui/common/twips.h"
#include "ui/main/command_buttons.h"
#include "ui/main/display_labels.h"
#include "ui/main/drawn_pictures.h"
#include "ui/main/label_look.h"
#include "ui/main/main_menu.h"
#include "ui/main/main_window_layout.h"
#include "ui/main/multiplier_sources.h"
#include "ui/main/picture_areas.h"
#include "ui/main/picture_drawing.h"
#include "ui/main/tile_table.h"

#include <QApplication>
#include <QGroupBox>
#include <QLabel>
#include <QMainWindow>
#include <QMenuBar>
#include <QPainter>
#include <QPushButton>
#include <QRadioButton>

#include <functional>
#include <utility>

namespace {

using namespace mainwindow;

QString utf8(const char* text)
{
    return QString::fromUtf8(text);
}

template <typename Entry> void place(QWidget* widget, const Entry& entry)
{
    widget->setGeometry(widgets::twips::rect(entry.left, entry.top, entry.width, entry.height));
}

// A picture as a widget that paints it, without a cache of its own.
class Picture : public QWidget {
public:
    Picture(widgets::PictureControl::Drawing paint, QWidget* parent)
        : QWidget(parent)
        , paint_(std::move(paint))
    {
    }

protected:
    void paintEvent(QPaintEvent*) override
    {
        QPainter painter(this);
        paint_(painter, size());
    }

private:
    widgets::PictureControl::Drawing paint_;
};

// The click areas show nothing and are left out.
void addPictures(QWidget* client, bool background)
{
    for (const PictureEntry& entry : pictureAreas()) {
        if (entry.background != background || entry.kind == PictureKind::ClickArea)
            continue;
        auto* picture = new Picture(drawingFor(entry.kind), client);
        place(picture, entry);
        picture->setVisible(entry.shownAtStart);
    }
}

void addLabels(QWidget* container, LabelContainer which)
{
    for (const LabelEntry& entry : displayLabels()) {
        if (entry.container != which)
            continue;
        auto* label = new QLabel(utf8(entry.text), container);
        place(label, entry);
        if (entry.face)
            label->setFont(pictures::fonts::face(entry.face, entry.points, entry.bold));
        applyLabelLook(*label, entry);
        label->setVisible(entry.shownAtStart);
    }
}

// The tiles as they were drawn when the program was built.
void addTiles(QWidget* container, TileArea area)
{
    const auto all = tiles();
    for (std::size_t i = 0; i < all.size(); ++i) {
        if (all[i].area != area)
            continue;
        const QImage image = pictures::imageOf(drawnTiles()[i]);
        auto* tile = new Picture(
            [image](QPainter& painter, QSize) { painter.drawImage(0, 0, image); }, container);
        tile->setGeometry(tileRect(all[i]));
    }
}

void addSeriesRows(QWidget* client)
{
    for (const SeriesRowEntry& row : seriesRows()) {
        auto* panel = new QFrame(client);
        panel->hide();
        place(panel, row);
        panel->setFrameStyle(QFrame::Box | QFrame::Plain);
        auto* inside = new QWidget(panel);
        inside->setGeometry(panel->contentsRect());
        addTiles(inside, row.area);
    }
}

void addFrames(QWidget* client)
{
    for (const FrameEntry& entry : frames()) {
        auto* frame = new QGroupBox(utf8(entry.caption), client);
        place(frame, entry);
        if (entry.contents == FrameContents::InformationLabels) {
            addLabels(frame, LabelContainer::Frame1);
            continue;
        }
        // Listed topmost first, so built from the last.
        const auto options = multiplierOptions();
        for (auto it = options.rbegin(); it != options.rend(); ++it)
            place(new QRadioButton(utf8(it->caption), frame), *it);
    }
}

// In the program's stacking order, which the program's own function applies.
QWidget* buildClientArea()
{
    auto* client = new QWidget;
    client->setFixedSize(widgets::twips::size(9480, 3540));
    buildInStackingOrder({
        .backgroundPictures = [client] { addPictures(client, true); },
        .windowLabels = [client] { addLabels(client, LabelContainer::Window); },
        .pictures = [client] { addPictures(client, false); },
        .tiles = [client] { addTiles(client, TileArea::Table); },
        .seriesRows = [client] { addSeriesRows(client); },
        .commandButtons =
            [client] {
                for (const CommandButtonEntry& entry : commandButtons())
                    place(new QPushButton(utf8(entry.caption), client), entry);
            },
        .frames = [client] { addFrames(client); },
    });
    return client;
}

} // namespace

int main(int argc, char* argv[])
{
    pictures::fonts::usePrivateConfiguration();
    QApplication application(argc, argv);
    pictures::fonts::registerFontSubstitutes();
    pictures::fonts::useGothicForControls();
    QCoreApplication::setAttribute(Qt::AA_DontCreateNativeWidgetSiblings);
    QApplication::setStyle(widgets::makeProgramStyle());

    QMainWindow window;
    QPalette grey = window.palette();
    grey.setColor(QPalette::Window, pictures::colours::lightGrey);
    grey.setColor(QPalette::Button, pictures::colours::lightGrey);
    window.setPalette(grey);
    window.setCentralWidget(buildClientArea());
    for (const MenuEntry& entry : mainMenuEntries())
        if (entry.level == 0)
            window.menuBar()->addMenu(utf8(entry.caption));
    window.show();
    bench::reportFirstFrame(&window);
    return application.exec();
}
