// SPDX-FileCopyrightText: 2026 ハカリドン制作室
// SPDX-License-Identifier: MIT
#include "chem/element_catalogue.h"

#include <QtTest>

#include <set>
#include <string>

using chem::elementByNumber;
using chem::elementCatalogue;

namespace {

// Each code point of the texts, joined with a line end after each, times its place (from 1)
// in the joined text: changing one character changes the sum by its place times the change
// of its code point, which is never zero.
qint64 placeWeightedSum(std::string_view (*field)(const chem::ElementEntry&))
{
    qint64 sum = 0;
    qint64 place = 0;
    for (const chem::ElementEntry& entry : elementCatalogue()) {
        const std::string_view text = field(entry);
        const QString joined = QString::fromUtf8(text.data(), qsizetype(text.size())) + u'\n';
        for (char32_t codePoint : joined.toUcs4())
            sum += ++place * qint64(codePoint);
    }
    return sum;
}

qint64 massSum(int (*weight)(const chem::ElementEntry&))
{
    qint64 sum = 0;
    for (const chem::ElementEntry& entry : elementCatalogue())
        sum += weight(entry) * entry.mass.units();
    return sum;
}

} // namespace

class CatalogueTest : public QObject {
    Q_OBJECT
private slots:
    void rows_data();
    void rows();
    void wholeTable_data();
    void wholeTable();
    void massOrder_data();
    void massOrder();
    void everyRowIsInOrderAndUnique();
};

void CatalogueTest::rows_data()
{
    QTest::addColumn<int>("number");
    QTest::addColumn<QString>("symbol");
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("massText");

    struct Row {
        const char* name;
        int number;
        const char* symbol;
        const char* japaneseName;
        const char* massText;
    };
    const Row rows[] = {
        {"H, the first row", 1, "H", "水素", "1.008"},
        {"Lr, the last row", 103, "Lr", "ローレンシウム", "260"},
        {"O, 16.0 shown as 16", 8, "O", "酸素", "16"},
        {"K, one decimal", 19, "K", "カリウム", "39.1"},
        {"Tc, a whole mass number", 43, "Tc", "テクネチウム", "99"},
        {"Fe, a name of one kanji", 26, "Fe", "鉄", "55.85"},
        {"Pa, a name of nine katakana", 91, "Pa", "プロトアクチニウム", "231"},
    };
    for (const Row& row : rows)
        QTest::newRow(row.name) << row.number << QString::fromUtf8(row.symbol)
                                << QString::fromUtf8(row.japaneseName)
                                << QString::fromUtf8(row.massText);
}

void CatalogueTest::rows()
{
    QFETCH(int, number);
    QFETCH(QString, symbol);
    QFETCH(QString, name);
    QFETCH(QString, massText);

    const chem::ElementEntry& entry = elementByNumber(number);
    QCOMPARE(entry.atomicNumber, number);
    QCOMPARE(QString::fromUtf8(entry.symbol), symbol);
    QCOMPARE(QString::fromUtf8(entry.japaneseName), name);
    QCOMPARE(QString::fromStdString(entry.mass.text()), massText);
}

// Sums over all 103 rows, worked out apart from the catalogue's source: a single wrong mass,
// symbol or name anywhere changes one of them, and masses swapped between two rows change the
// weighted sum. Masses count in ten-thousandths.
void CatalogueTest::wholeTable_data()
{
    QTest::addColumn<qint64>("sum");
    QTest::addColumn<qint64>("expected");

    QTest::newRow("sum of the masses, 13063.574")
        << massSum([](const chem::ElementEntry&) { return 1; }) << qint64(130'635'740);
    QTest::newRow("sum of atomic number × mass")
        << massSum([](const chem::ElementEntry& entry) { return entry.atomicNumber; })
        << qint64(9'178'565'850);
    QTest::newRow("names, each character by its place")
        << placeWeightedSum([](const chem::ElementEntry& entry) { return entry.japaneseName; })
        << qint64(1'676'559'808);
    QTest::newRow("symbols, each character by its place")
        << placeWeightedSum([](const chem::ElementEntry& entry) { return entry.symbol; })
        << qint64(2'760'140);
}

void CatalogueTest::wholeTable()
{
    QFETCH(qint64, sum);
    QFETCH(qint64, expected);
    QCOMPARE(sum, expected);
}

void CatalogueTest::massOrder_data()
{
    QTest::addColumn<int>("heavier"); // atomic numbers
    QTest::addColumn<int>("lighter");
    QTest::addColumn<bool>("equal");

    QTest::newRow("Po and At weigh the same") << 84 << 85 << true;
    QTest::newRow("Cm and Bk weigh the same") << 96 << 97 << true;
    QTest::newRow("Cf and Es weigh the same") << 98 << 99 << true;
    QTest::newRow("Ar is heavier than K") << 18 << 19 << false;
    QTest::newRow("Co is heavier than Ni") << 27 << 28 << false;
    QTest::newRow("Te is heavier than I") << 52 << 53 << false;
    QTest::newRow("Th is heavier than Pa") << 90 << 91 << false;
    QTest::newRow("U is heavier than Np") << 92 << 93 << false;
}

void CatalogueTest::massOrder()
{
    QFETCH(int, heavier);
    QFETCH(int, lighter);
    QFETCH(bool, equal);
    const chem::FixedPoint first = elementByNumber(heavier).mass;
    const chem::FixedPoint second = elementByNumber(lighter).mass;
    QVERIFY2(equal ? first == second : first > second,
             qPrintable(QStringLiteral("%1 and %2")
                            .arg(QString::fromStdString(first.text()),
                                 QString::fromStdString(second.text()))));
}

void CatalogueTest::everyRowIsInOrderAndUnique()
{
    std::set<std::string_view> symbols;
    int expected = 1;
    for (const chem::ElementEntry& entry : elementCatalogue()) {
        QCOMPARE(entry.atomicNumber, expected++);
        QVERIFY2(symbols.insert(entry.symbol).second, entry.symbol.data());
        QVERIFY(!entry.symbol.empty() && entry.symbol.size() <= 2);
        QVERIFY2(std::isupper(static_cast<unsigned char>(entry.symbol[0])), entry.symbol.data());
        QVERIFY(!entry.japaneseName.empty());
        QVERIFY(entry.mass > chem::FixedPoint());
    }
    QCOMPARE(expected, chem::elementCount + 1);
}

QTEST_APPLESS_MAIN(CatalogueTest)
#include "test_catalogue.moc"
