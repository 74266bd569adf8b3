// SPDX-FileCopyrightText: 2026 ハカリドン制作室
// SPDX-License-Identifier: MIT
#include "assets/app_icon.h"
#include "assets/fonts.h"
#include "assets/pictures.h"
#include "support/standard_colours.h"

#include <QtTest>

#include <cmath>
#include <functional>

using namespace pictures;

namespace {

using Drawing = std::function<void(QPainter&)>;

// Draws as a picture control does: on a transparent image of the given pixel ratio.
QImage render(QSize size, qreal ratio, const Drawing& draw)
{
    QImage image(int(std::ceil(size.width() * ratio)), int(std::ceil(size.height() * ratio)),
                 QImage::Format_ARGB32);
    image.setDevicePixelRatio(ratio);
    image.fill(Qt::transparent);
    QPainter painter(&image);
    draw(painter);
    return image;
}

QImage tile(PlateStyle style, const QString& symbol, qreal ratio = 1)
{
    return render(tileSize, ratio, [&](QPainter& p) { drawTile(p, style, symbol); });
}

constexpr QRgb black = qRgb(0, 0, 0);
constexpr QRgb white = qRgb(255, 255, 255);
constexpr QRgb lightGrey = qRgb(192, 192, 192);
constexpr QRgb darkGrey = qRgb(128, 128, 128);
constexpr QRgb brightGreen = qRgb(0, 255, 0);
constexpr QRgb cyan = qRgb(0, 255, 255);
constexpr QRgb blue = qRgb(0, 0, 255);
constexpr QRgb transparent = 0;

struct NamedPicture {
    const char* name;
    QSize size;
    Drawing draw;
};

const QList<NamedPicture>& allPictures()
{
    static const QList<NamedPicture> pictures{
        {"gas tile", tileSize, [](QPainter& p) { drawTile(p, PlateStyle::Gas, "Ne"); }},
        {"liquid metal tile", tileSize,
         [](QPainter& p) { drawTile(p, PlateStyle::LiquidMetal, "Hg"); }},
        {"blank cell", tileSize, [](QPainter& p) { drawTile(p, PlateStyle::BlankCell, ""); }},
        {"green triangle", buttonSize,
         [](QPainter& p) { drawButton(p, ButtonPicture::GreenTriangle); }},
        {"lit lamp", buttonSize, [](QPainter& p) { drawButton(p, ButtonPicture::LitLamp); }},
        {"strip", stripSize, drawStrip},
        {"panel", panelSize, drawPanel},
        {"multiplier input", multiplierInputSize, drawMultiplierInput},
    };
    return pictures;
}

QString firstDifference(const QImage& actual, const QImage& expected)
{
    if (actual.size() != expected.size())
        return QStringLiteral("size %1x%2").arg(actual.width()).arg(actual.height());
    for (int y = 0; y < actual.height(); ++y)
        for (int x = 0; x < actual.width(); ++x)
            if (actual.pixel(x, y) != expected.pixel(x, y))
                return QStringLiteral("pixel %1,%2 is %3, expected %4")
                    .arg(x)
                    .arg(y)
                    .arg(testsupport::describePixel(actual.pixel(x, y)),
                         testsupport::describePixel(expected.pixel(x, y)));
    return {};
}

} // namespace

Q_DECLARE_METATYPE(PlateStyle)
Q_DECLARE_METATYPE(Drawing)

class TestPictures : public QObject {
    Q_OBJECT

private slots:
    void initTestCase() { pictures::fonts::registerFontSubstitutes(); }

    void plateStyles_data()
    {
        QTest::addColumn<PlateStyle>("style");
        QTest::addColumn<QRgb>("corner");
        QTest::addColumn<QRgb>("face");
        QTest::addColumn<QRgb>("innerFrame");
        QTest::addColumn<QRgb>("insideOutline");
        QTest::newRow("gas") << PlateStyle::Gas << transparent << lightGrey << lightGrey << white;
        QTest::newRow("solid non-metal")
            << PlateStyle::SolidNonMetal << black << lightGrey << lightGrey << white;
        QTest::newRow("liquid non-metal")
            << PlateStyle::LiquidNonMetal << black << lightGrey << cyan << white;
        QTest::newRow("solid metal")
            << PlateStyle::SolidMetal << black << darkGrey << darkGrey << lightGrey;
        QTest::newRow("liquid metal")
            << PlateStyle::LiquidMetal << black << darkGrey << cyan << lightGrey;
        QTest::newRow("blank cell")
            << PlateStyle::BlankCell << black << lightGrey << lightGrey << black;
    }

    void plateStyles()
    {
        QFETCH(PlateStyle, style);
        QFETCH(QRgb, corner);
        QFETCH(QRgb, face);
        QFETCH(QRgb, innerFrame);
        QFETCH(QRgb, insideOutline);
        const QImage plate = tile(style, QString());
        const auto check = [&](int x, int y, QRgb expected, const char* what) {
            QVERIFY2(plate.pixel(x, y) == expected,
                     qPrintable(QStringLiteral("%1 at %2,%3 is %4")
                                    .arg(what)
                                    .arg(x)
                                    .arg(y)
                                    .arg(testsupport::describePixel(plate.pixel(x, y)))));
        };
        check(12, 0, black, "outline");
        check(0, 9, black, "outline");
        check(24, 9, black, "outline");
        check(12, 17, black, "outline");
        check(0, 0, corner, "corner");
        check(1, 9, insideOutline, "band inside the outline");
        check(3, 9, innerFrame, "inner frame");
        check(5, 9, face, "face");
    }

    // However wide the symbol, the outline and the bevel stay whole.
    void symbolStaysOnTheFace_data()
    {
        QTest::addColumn<QString>("symbol");
        QTest::newRow("one letter") << "W";
        QTest::newRow("two wide letters") << "Mg";
        QTest::newRow("descender") << "Hg";
    }

    void symbolStaysOnTheFace()
    {
        QFETCH(QString, symbol);
        const QImage bare = tile(PlateStyle::SolidMetal, QString());
        const QImage lettered = tile(PlateStyle::SolidMetal, symbol);
        int letterPixels = 0;
        for (int y = 0; y < bare.height(); ++y)
            for (int x = 0; x < bare.width(); ++x) {
                const bool onFace = x >= 2 && x < 23 && y >= 2 && y < 16;
                if (!onFace)
                    QVERIFY2(bare.pixel(x, y) == lettered.pixel(x, y),
                             qPrintable(QStringLiteral("edge pixel %1,%2 changed").arg(x).arg(y)));
                else if (lettered.pixel(x, y) == black && bare.pixel(x, y) != black)
                    ++letterPixels;
            }
        QVERIFY2(letterPixels > 20,
                 qPrintable(QStringLiteral("%1 letter pixels").arg(letterPixels)));
    }

    void onlyStandardColours_data()
    {
        QTest::addColumn<QSize>("size");
        QTest::addColumn<Drawing>("drawing");
        QTest::addColumn<qreal>("ratio");
        for (const qreal ratio : {1.0, 1.25, 1.5, 2.0})
            for (const NamedPicture& picture : allPictures())
                QTest::addRow("%s at %g", picture.name, ratio)
                    << picture.size << picture.draw << ratio;
    }

    void onlyStandardColours()
    {
        QFETCH(QSize, size);
        QFETCH(Drawing, drawing);
        QFETCH(qreal, ratio);
        const QImage image = render(size, ratio, drawing);
        QCOMPARE(image.size(), QSize(int(std::ceil(size.width() * ratio)),
                                     int(std::ceil(size.height() * ratio))));
        const QString foreign = testsupport::firstForeignPixel(image);
        QVERIFY2(foreign.isEmpty(), qPrintable(QStringLiteral("blended colour ") + foreign));
    }

    // At twice the pixels every one-pixel band becomes a clean two-pixel band: the picture
    // is the single-ratio one with each pixel doubled, nothing smeared.
    void doubleRatioIsSharp_data()
    {
        QTest::addColumn<QSize>("size");
        QTest::addColumn<Drawing>("drawing");
        QTest::newRow("strip") << stripSize << Drawing(drawStrip);
        QTest::newRow("panel") << panelSize << Drawing(drawPanel);
        QTest::newRow("plain tile")
            << tileSize
            << Drawing([](QPainter& p) { drawTile(p, PlateStyle::LiquidNonMetal, QString()); });
    }

    void doubleRatioIsSharp()
    {
        QFETCH(QSize, size);
        QFETCH(Drawing, drawing);
        const QImage doubled = render(size, 1, drawing).scaled(size * 2);
        const QImage twice = render(size, 2, drawing);
        const QString difference = firstDifference(twice, doubled);
        QVERIFY2(difference.isEmpty(), qPrintable(difference));
    }

    // The plates kept for each pixel ratio look as freshly drawn ones: the ratio-2 plate from
    // the store equals a plate drawn through a painter that is scaled instead.
    void storedPlatesMatchDrawnOnes_data() { plateStyles_data(); }

    void storedPlatesMatchDrawnOnes()
    {
        QFETCH(PlateStyle, style);
        tile(style, QString(), 1);
        const QImage stored = tile(style, QString(), 2);
        const QImage drawn = render(tileSize * 2, 1, [&](QPainter& p) {
            p.scale(2, 2);
            drawTile(p, style, QString());
        });
        const QString difference = firstDifference(stored, drawn);
        QVERIFY2(difference.isEmpty(), qPrintable(difference));
    }

    void landmarks_data()
    {
        QTest::addColumn<QSize>("size");
        QTest::addColumn<Drawing>("drawing");
        QTest::addColumn<QPoint>("point");
        QTest::addColumn<QRgb>("colour");
        const auto strip = [](const char* name, QPoint point, QRgb colour) {
            QTest::newRow(name) << stripSize << Drawing(drawStrip) << point << colour;
        };
        strip("strip: inside of the display window", {165, 18}, black);
        strip("strip: display window, left end", {124, 9}, black);
        strip("strip: sunken edge of the display window", {121, 18}, darkGrey);
        strip("strip: floor of the button pocket", {10, 22}, darkGrey);
        strip("strip: top line", {60, 2}, brightGreen);
        strip("strip: top line broken by the display's bezel", {165, 2}, white);
        strip("strip: bottom double line, lower", {100, 42}, brightGreen);
        strip("strip: bottom double line, gap", {100, 41}, lightGrey);
        strip("strip: bottom double line, upper", {100, 40}, brightGreen);
        strip("strip: double line rising", {280, 20}, brightGreen);
        strip("strip: double line below the top line", {400, 4}, brightGreen);
        strip("strip: lamp", {470, 6}, brightGreen);
        strip("strip: command field", {380, 25}, lightGrey);
        const auto panel = [](const char* name, QPoint point, QRgb colour) {
            QTest::newRow(name) << panelSize << Drawing(drawPanel) << point << colour;
        };
        panel("panel: green bar", {60, 5}, brightGreen);
        panel("panel: green bar starts with its click area", {16, 7}, brightGreen);
        panel("panel: left of the click area", {15, 7}, lightGrey);
        panel("panel: lamp", {128, 4}, brightGreen);
        panel("panel: dark centre of the lamp", {130, 6}, qRgb(0, 128, 0));
        panel("panel: upper field edge", {13, 60}, darkGrey);
        panel("panel: lower field edge", {13, 170}, darkGrey);
        panel("panel: bottom line", {60, 231}, darkGrey);
        panel("panel: black square", {131, 231}, black);
        const auto form = [](const char* name, QPoint point, QRgb colour) {
            QTest::newRow(name) << multiplierInputSize << Drawing(drawMultiplierInput) << point
                                << colour;
        };
        form("multiplier input: entry field", {100, 112}, white);
        form("multiplier input: frame of the entry field", {46, 112}, darkGrey);
        form("multiplier input: OK button outline", {236, 104}, black);
        form("multiplier input: help button outline", {1, 12}, black);
    }

    void landmarks()
    {
        QFETCH(QSize, size);
        QFETCH(Drawing, drawing);
        QFETCH(QPoint, point);
        QFETCH(QRgb, colour);
        const QImage image = render(size, 1, drawing);
        QVERIFY2(image.pixel(point) == colour,
                 qPrintable(testsupport::describePixel(image.pixel(point))));
    }

    void icon()
    {
        const QImage small = iconImage(32);
        QCOMPARE(small.size(), QSize(32, 32));
        const QString foreign = testsupport::firstForeignPixel(small);
        QVERIFY2(foreign.isEmpty(), qPrintable(QStringLiteral("blended colour ") + foreign));

        const QImage large = iconImage(256);
        QCOMPARE(large.size(), QSize(256, 256));
        QCOMPARE(large.pixel(4, 4), cyan);
        QCOMPARE(large.pixel(128, 251), cyan);
        QCOMPARE(large.pixel(24, 128), blue);
        QCOMPARE(large.pixel(200, 232), blue);

        const QList<QSize> sizes = appIcon().availableSizes();
        for (const int side : {32, 48, 256})
            QVERIFY2(sizes.contains(QSize(side, side)), qPrintable(QString::number(side)));
    }

    // Every size the window system is offered, and one between them, which is scaled down
    // from the next larger: all crisp, in the 16 colours, as a title bar shows them.
    void iconSizesInSixteenColours_data()
    {
        QTest::addColumn<int>("side");
        for (const int side : iconSizes)
            QTest::addRow("%d", side) << side;
        QTest::addRow("20, scaled") << 20;
    }

    void iconSizesInSixteenColours()
    {
        QFETCH(int, side);
        const QImage image = appIcon().pixmap(side, side).toImage();
        QCOMPARE(image.size(), QSize(side, side));
        const QString foreign = testsupport::foreignColours(image);
        QVERIFY2(foreign.isEmpty(), qPrintable(foreign));
    }
};

QTEST_MAIN(TestPictures)
#include "test_pictures.moc"
