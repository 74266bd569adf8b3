#include "chem/element_catalogue.h"

#include <QtTest>

#include <set>
#include <string>

using chem::elementByNumber;
using chem::elementCatalogue;

class CatalogueTest : public QObject {
    Q_OBJECT
private slots:
    void rows_data();
    void rows();
    void everyRowIsInOrderAndUnique();
};

void CatalogueTest::rows_data()
{
    QTest::addColumn<int>("number");
    QTest::addColumn<QString>("symbol");
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("massText");

    QTest::newRow("first row") << 1 << "H"
                               << "水素"
                               << "1.008";
    QTest::newRow("last row") << 103 << "Lr"
                              << "ローレンシウム"
                              << "260";
    QTest::newRow("whole decimal constant") << 8 << "O"
                                            << "酸素"
                                            << "16";
    QTest::newRow("one decimal") << 19 << "K"
                                 << "カリウム"
                                 << "39.1";
    QTest::newRow("whole mass number") << 43 << "Tc"
                                       << "テクネチウム"
                                       << "99";
    QTest::newRow("equal masses Po") << 84 << "Po"
                                     << "ポロニウム"
                                     << "210";
    QTest::newRow("equal masses At") << 85 << "At"
                                     << "アスタチン"
                                     << "210";
    QTest::newRow("equal masses Cm") << 96 << "Cm"
                                     << "キュリウム"
                                     << "247";
    QTest::newRow("equal masses Bk") << 97 << "Bk"
                                     << "バークリウム"
                                     << "247";
    QTest::newRow("equal masses Cf") << 98 << "Cf"
                                     << "カリホルニウム"
                                     << "252";
    QTest::newRow("equal masses Es") << 99 << "Es"
                                     << "アインスタイニウム"
                                     << "252";
    QTest::newRow("Ar heavier than K") << 18 << "Ar"
                                       << "アルゴン"
                                       << "39.95";
    QTest::newRow("Co heavier than Ni") << 27 << "Co"
                                        << "コバルト"
                                        << "58.93";
    QTest::newRow("Ni") << 28 << "Ni"
                        << "ニッケル"
                        << "58.69";
    QTest::newRow("Te heavier than I") << 52 << "Te"
                                       << "テルル"
                                       << "127.6";
    QTest::newRow("I") << 53 << "I"
                       << "ヨウ素"
                       << "126.9";
    QTest::newRow("Th heavier than Pa") << 90 << "Th"
                                        << "トリウム"
                                        << "232";
    QTest::newRow("Pa") << 91 << "Pa"
                        << "プロトアクチニウム"
                        << "231";
    QTest::newRow("U heavier than Np") << 92 << "U"
                                       << "ウラン"
                                       << "238";
    QTest::newRow("Np") << 93 << "Np"
                        << "ネプツニウム"
                        << "237";
    QTest::newRow("kanji name") << 26 << "Fe"
                                << "鉄"
                                << "55.85";
    QTest::newRow("gold") << 79 << "Au"
                          << "金"
                          << "197";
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
