// SPDX-FileCopyrightText: 2026 ハカリドン制作室
// SPDX-License-Identifier: MIT
#include "running_program.h"

#include "assets/pictures.h"
#include "support/spoken_name.h"
#include "ui/common/picture_control.h"
#include "ui/main/tile_table.h"

#include <QLabel>
#include <QPainter>
#include <QSet>
#include <QtTest>

#include <memory>

using pictures::PlateStyle;

namespace {

// The table as the window was designed: name number and symbol in each cell, by period and
// group; "75 -" is a blank cell.
const QList<QStringList> tableCells{
    {"1 H", "", "", "", "", "", "", "", "", "", "", "", "", "", "", "", "", "30 He"},
    {"2 Li", "7 Be", "", "", "", "", "", "", "", "", "", "", "25 B", "40 C", "21 N", "16 O", "17 F",
     "20 Ne"},
    {"12 Na", "8 Mg", "", "", "", "", "", "", "", "", "", "", "23 Al", "36 Si", "32 P", "29 S",
     "19 Cl", "14 Ar"},
    {"3 K", "9 Ca", "65 Sc", "60 Ti", "42 V", "27 Cr", "33 Mn", "35 Fe", "28 Co", "24 Ni", "39 Cu",
     "34 Zn", "38 Ga", "31 Ge", "37 As", "41 Se", "51 Br", "15 Kr"},
    {"4 Rb", "10 Sr", "58 Y", "53 Zr", "49 Nb", "56 Mo", "43 Tc", "54 Ru", "57 Rh", "44 Pd",
     "52 Ag", "47 Cd", "50 In", "45 Sn", "46 Sb", "55 Te", "48 I", "18 Xe"},
    {"5 Cs", "11 Ba", "75 -", "59 Hf", "70 Ta", "67 W", "73 Re", "66 Os", "63 Ir", "71 Pt", "62 Au",
     "22 Hg", "69 Tl", "72 Pb", "64 Bi", "68 Po", "61 At", "26 Rn"},
    {"6 Fr", "13 Ra", "74 -", "", "", "", "", "", "", "", "", "", "", "", "", "", "", ""},
};
const QStringList lanthanides{"La", "Ce", "Pr", "Nd", "Pm", "Sm", "Eu", "Gd",
                              "Tb", "Dy", "Ho", "Er", "Tm", "Yb", "Lu"};
const QStringList actinides{"Ac", "Th", "Pa", "U",  "Np", "Pu", "Am", "Cm",
                            "Bk", "Cf", "Es", "Fm", "Md", "No", "Lr"};

PlateStyle expectedStyle(const QString& symbol)
{
    static const QStringList gases{"H", "He", "N", "O", "F", "Ne", "Cl", "Ar", "Kr", "Xe", "Rn"};
    static const QStringList solidNonMetals{"B", "C", "Si", "P", "S", "As", "Se", "Te", "I", "At"};
    if (symbol.isEmpty())
        return PlateStyle::BlankCell;
    if (gases.contains(symbol))
        return PlateStyle::Gas;
    if (solidNonMetals.contains(symbol))
        return PlateStyle::SolidNonMetal;
    if (symbol == "Br")
        return PlateStyle::LiquidNonMetal;
    if (symbol == "Hg")
        return PlateStyle::LiquidMetal;
    return PlateStyle::SolidMetal;
}

struct ExpectedTile {
    QString name;
    QString symbol; // empty for a blank cell
    QString container;
    QPoint place;
};

QList<ExpectedTile> expectedTiles()
{
    QList<ExpectedTile> result;
    for (int period = 1; period <= int(tableCells.size()); ++period)
        for (int group = 1; group <= 18; ++group) {
            const QString cell = tableCells[period - 1][group - 1];
            if (cell.isEmpty())
                continue;
            const QStringList parts = cell.split(u' ');
            result.append({"Image" + parts[0], parts[1] == "-" ? QString() : parts[1], "client",
                           QPoint(40 + 24 * (group - 1), 32 + 16 * (period - 1))});
        }
    for (int k = 0; k < 15; ++k) {
        result.append(
            {QStringLiteral("Image%1").arg(76 + k), lanthanides[k], "Picture1", QPoint(24 * k, 0)});
        result.append(
            {QStringLiteral("Image%1").arg(91 + k), actinides[k], "Picture2", QPoint(24 * k, 0)});
    }
    return result;
}

QString namedContainer(QWidget* widget)
{
    QWidget* parent = widget->parentWidget();
    while (parent && parent->objectName().isEmpty())
        parent = parent->parentWidget();
    return parent ? parent->objectName() : QString();
}

} // namespace

class MainTilesTest : public MainWindowTest {
    Q_OBJECT
private slots:
    void everyTileStandsInItsPlace();
    void tilesAreBoundToDifferentElements();
    void plateStyleFollowsTheClass();
};

void MainTilesTest::everyTileStandsInItsPlace()
{
    const QList<ExpectedTile> expected = expectedTiles();
    QCOMPARE(expected.size(), 105);
    QSet<QString> names;
    for (const ExpectedTile& tile : expected) {
        REQUIRE_FOUND(picture, program->control<widgets::PictureControl>(tile.name));
        names.insert(tile.name);
        QVERIFY2(namedContainer(picture) == tile.container, qPrintable(tile.name));
        QVERIFY2(picture->geometry() == QRect(tile.place, QSize(25, 18)),
                 qPrintable(tile.name + ": " + QString::number(picture->x()) + "," +
                            QString::number(picture->y())));
        const QString spoken = testsupport::spokenName(picture);
        QVERIFY2(tile.symbol.isEmpty() || spoken.startsWith(tile.symbol + u' '),
                 qPrintable(tile.name + ": " + spoken));
    }
    QCOMPARE(names.size(), 105);
    QCOMPARE(int(program->mainWindow()
                     ->findChildren<widgets::PictureControl*>(
                         QRegularExpression("^Image([1-9]|[1-9][0-9]|10[0-5])$"))
                     .size()),
             105);
}

void MainTilesTest::tilesAreBoundToDifferentElements()
{
    program->clickWhere(QStringLiteral("Image75"));
    program->clickWhere(QStringLiteral("Image74"));
    QSet<int> numbers;
    for (const ExpectedTile& tile : expectedTiles()) {
        if (tile.symbol.isEmpty())
            continue;
        program->clickWhere(tile.name);
        QVERIFY2(program->text("genso") == tile.symbol,
                 qPrintable(tile.name + " shows " + program->text("genso")));
        numbers.insert(program->text("banngou").toInt());
    }
    QCOMPARE(numbers.size(), 103);
    QCOMPARE(*std::min_element(numbers.begin(), numbers.end()), 1);
    QCOMPARE(*std::max_element(numbers.begin(), numbers.end()), 103);
}

void MainTilesTest::plateStyleFollowsTheClass()
{
    QHash<QString, QString> symbolOf;
    for (const ExpectedTile& tile : expectedTiles())
        symbolOf.insert(tile.name, tile.symbol);
    for (const mainwindow::TileEntry& entry : mainwindow::tiles()) {
        const QString name = QStringLiteral("Image%1").arg(entry.imageNumber);
        const QString symbol = symbolOf.value(name);
        const PlateStyle style = expectedStyle(symbol);
        QVERIFY2(mainwindow::plateStyle(entry) == style, qPrintable(name));

        REQUIRE_FOUND(picture, program->control<widgets::PictureControl>(name));
        QPixmap drawn = picture->picture();
        QPixmap expected(drawn.size());
        expected.setDevicePixelRatio(drawn.devicePixelRatio());
        expected.fill(Qt::transparent);
        {
            QPainter painter(&expected);
            pictures::drawTile(painter, style, symbol);
        }
        QVERIFY2(drawn.toImage() == expected.toImage(), qPrintable(name + " is drawn otherwise"));
    }
}

QTEST_MAIN(MainTilesTest)
#include "test_main_tiles.moc"
