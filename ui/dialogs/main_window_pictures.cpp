// SPDX-FileCopyrightText: 2026 ハカリドン制作室
// SPDX-License-Identifier: MIT
#include "main_window_pictures.h"

#include "assets/app_icon.h"
#include "assets/pictures.h"
#include "assets/standard_colours.h"
#include "assets/standard_palette.h"
#include "chem/element_catalogue.h"
#include "chem/formula_accumulator.h"
#include "ui/common/named_controls.h"
#include "ui/main/display_labels.h"
#include "ui/main/element_display.h"
#include "ui/main/fitted_label.h"
#include "ui/main/main_menu.h"
#include "ui/main/main_window_layout.h"
#include "ui/main/multiplier_sources.h"
#include "ui/main/picture_areas.h"

#include <QImage>
#include <QRadioButton>
#include <QStyle>
#include <QStyleFactory>

#include <map>
#include <memory>
#include <optional>
#include <string_view>

namespace dialogs::mainpictures {

namespace colours = pictures::colours;

namespace {

enum class Shown { AtStart, Calcium };

// The frame, title bar and menu bar drawn around the main window's client area.
constexpr int borderWidth = 1;
constexpr int titleBarHeight = 19;
constexpr int menuBarHeight = 20;
constexpr QPoint clientOrigin{borderWidth, borderWidth + titleBarHeight + menuBarHeight};

qreal ratioOf(const QPainter& painter)
{
    return painter.device()->devicePixelRatioF();
}

// Text without smoothed edges, which would blend into colours outside the 16.
QFont sharp(QFont font)
{
    font.setStyleStrategy(QFont::NoAntialias);
    return font;
}

// The window drawn as the classic desktop drew it, in the 16 colours: Qt's "Windows" style
// bevels its buttons and frames with plain lines of the palette's greys, where the desktop's
// style shades them in gradients; and its text is not smoothed.
void dressClassically(QWidget& window)
{
    using namespace pictures::colours;
    QStyle* classic = QStyleFactory::create(QStringLiteral("Windows"));
    if (classic) {
        classic->setParent(&window);
        window.setStyle(classic);
        // A widget's style does not pass to its children.
        for (QWidget* child : window.findChildren<QWidget*>())
            child->setStyle(classic);
    }
    QPalette palette(black, lightGrey, white, darkGrey, darkGrey, black, white, white, lightGrey);
    palette.setColor(QPalette::Midlight, lightGrey);
    palette.setColor(QPalette::Shadow, black);
    palette.setColor(QPalette::Highlight, navy);
    palette.setColor(QPalette::HighlightedText, white);
    window.setPalette(palette);
    window.setFont(sharp(window.font()));
}

constexpr int calcium = 20;
constexpr std::string_view times12 = "Option8";

// Brings the client area into the state the picture shows, as the main window's own controls
// would: ×12 chosen, then calcium.
void bringInto(QWidget& client, Shown shown)
{
    if (shown != Shown::Calcium)
        return;
    const widgets::NamedControls controls(client);
    for (const mainwindow::MultiplierOption& option : mainwindow::multiplierOptions()) {
        if (option.name != times12)
            continue;
        if (auto* button = controls.find<QRadioButton>(option.name))
            button->setChecked(true);
        if (auto* indicator =
                controls.find<mainwindow::FittedLabel>(mainwindow::multiplierIndicator))
            indicator->setFittedText(QString::fromUtf8(option.indicator));
    }
    mainwindow::ElementDisplay::in(controls).show(chem::elementByNumber(calcium));
}

struct Rendered {
    QImage client;
    QStringList menus;
    QString title;
    // Where the parts that the pictures show lie in the client area.
    QRect strip, panel, informationFrame;
};

QRect placeOf(const QWidget& client, const char* name)
{
    const QWidget* control = client.findChild<QWidget*>(QString::fromLatin1(name));
    return control ? QRect(control->mapTo(&client, QPoint()), control->size()) : QRect();
}

QStringList menusOfTheBar()
{
    QStringList menus;
    for (const mainwindow::MenuEntry& entry : mainwindow::mainMenuEntries())
        if (entry.level == 0)
            menus << QString::fromUtf8(entry.caption);
    return menus;
}

// The main window's client area, built from the main window's tables but never shown and
// never wired: nothing in it reacts to a click.
Rendered render(Shown shown, qreal ratio)
{
    const std::unique_ptr<QWidget> built(mainwindow::buildClientArea(nullptr));
    QWidget& client = *built;
    dressClassically(client);
    bringInto(client, shown);
    QImage image(client.size() * ratio, QImage::Format_ARGB32_Premultiplied);
    image.setDevicePixelRatio(ratio);
    image.fill(colours::lightGrey);
    QPainter painter(&image);
    client.render(&painter, QPoint(), QRegion(), QWidget::DrawChildren);
    painter.end();
    image = pictures::inStandardColours(image);
    image.setDevicePixelRatio(ratio);

    return {image,
            menusOfTheBar(),
            QString::fromUtf8(chem::programTitle.data(), qsizetype(chem::programTitle.size())),
            placeOf(client, mainwindow::displayStrip),
            placeOf(client, mainwindow::controlPanel),
            placeOf(client, mainwindow::informationFrame)};
}

struct Renders {
    std::optional<Rendered> atStart;
    std::optional<Rendered> calcium;
    QImage wholeWindow;
};

// The main window at start never changes, so what was rendered once serves every opening.
Renders& rendersAt(qreal ratio)
{
    static std::map<qreal, Renders> cache;
    return cache[ratio];
}

const Rendered& mainWindow(Shown shown, qreal ratio)
{
    std::optional<Rendered>& slot =
        shown == Shown::AtStart ? rendersAt(ratio).atStart : rendersAt(ratio).calcium;
    if (!slot)
        slot = render(shown, ratio);
    return *slot;
}

void drawTitleBar(QPainter& painter, const Rendered& window)
{
    const QRect bar(borderWidth, borderWidth, wholeWindowSize.width() - 2 * borderWidth,
                    titleBarHeight);
    painter.fillRect(bar, colours::navy);
    const QRect icon(bar.left() + 2, bar.top() + 1, 16, 16);
    // The icon is designed at 32 pixels; the title bar shows it at half that size, every
    // other pixel of it.
    painter.drawImage(icon, pictures::iconImage(qRound(32 * ratioOf(painter))));

    QFont bold = sharp(painter.font());
    bold.setBold(true);
    painter.setFont(bold);
    painter.setPen(colours::white);
    painter.drawText(bar.adjusted(22, 0, 0, 0), Qt::AlignLeft | Qt::AlignVCenter, window.title);

    // The minimise and close buttons at the right end.
    QRect button(bar.right() - 2 * 17, bar.top() + 2, 16, 14);
    for (const char* mark : {"_", "×"}) {
        painter.fillRect(button, colours::lightGrey);
        painter.setPen(colours::white);
        painter.drawLine(button.topLeft(), button.topRight());
        painter.drawLine(button.topLeft(), button.bottomLeft());
        painter.setPen(colours::black);
        painter.drawLine(button.bottomLeft(), button.bottomRight());
        painter.drawLine(button.topRight(), button.bottomRight());
        painter.drawText(button, Qt::AlignCenter, QString::fromUtf8(mark));
        button.translate(18, 0);
    }
}

void drawMenuBar(QPainter& painter, const Rendered& window)
{
    const QRect bar(borderWidth, borderWidth + titleBarHeight,
                    wholeWindowSize.width() - 2 * borderWidth, menuBarHeight);
    painter.fillRect(bar, colours::lightGrey);
    QFont plain = sharp(painter.font());
    plain.setBold(false);
    painter.setFont(plain);
    painter.setPen(colours::black);
    int left = bar.left() + 6;
    for (const QString& menu : window.menus) {
        QRect entry = painter.fontMetrics().boundingRect(bar, Qt::TextShowMnemonic, menu);
        entry.moveLeft(left);
        entry.setTop(bar.top());
        entry.setBottom(bar.bottom());
        painter.drawText(entry, Qt::AlignVCenter | Qt::TextShowMnemonic, menu);
        left = entry.right() + 12;
    }
}

QImage wholeWindow(qreal ratio)
{
    QImage& slot = rendersAt(ratio).wholeWindow;
    if (slot.isNull()) {
        const Rendered& window = mainWindow(Shown::AtStart, ratio);
        slot = QImage(wholeWindowSize * ratio, QImage::Format_ARGB32_Premultiplied);
        slot.setDevicePixelRatio(ratio);
        slot.fill(colours::black); // the frame shows where nothing covers it
        QPainter painter(&slot);
        drawTitleBar(painter, window);
        drawMenuBar(painter, window);
        painter.drawImage(clientOrigin, window.client);
        painter.end();
        // The icon and the text of the bars keep to the colours except at their edges.
        slot = pictures::inStandardColours(slot);
        slot.setDevicePixelRatio(ratio);
    }
    return slot;
}

// Copies the part of a picture at `from` (device-independent pixels) that fills size.
void drawPart(QPainter& painter, QSize size, const QImage& image, QPoint from)
{
    const qreal ratio = image.devicePixelRatio();
    painter.drawImage(QRectF(QPointF(), size), image,
                      QRectF(QPointF(from) * ratio, QSizeF(size) * ratio));
}

} // namespace

void drawWholeWindow(QPainter& painter, QSize size)
{
    drawPart(painter, size, wholeWindow(ratioOf(painter)), QPoint());
}

void drawDisplayWindow(QPainter& painter, QSize size)
{
    // Centred on the black window of the strip.
    const Rendered& window = mainWindow(Shown::Calcium, ratioOf(painter));
    const QPoint centre = window.strip.topLeft() + pictures::stripDisplayWindow.center();
    drawPart(painter, size, window.client, centre - QPoint(size.width() / 2, size.height() / 2));
}

void drawMultiplierFrame(QPainter& painter, QSize size)
{
    // From the top of the right panel: its green bar, then the frame of the options.
    const Rendered& window = mainWindow(Shown::AtStart, ratioOf(painter));
    drawPart(painter, size, window.client, window.panel.topLeft());
}

void drawInformationFrame(QPainter& painter, QSize size)
{
    // The information frame with a small margin.
    const Rendered& window = mainWindow(Shown::Calcium, ratioOf(painter));
    drawPart(painter, size, window.client, window.informationFrame.topLeft() - QPoint(2, 1));
}

} // namespace dialogs::mainpictures
