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

    struct Row {
        const char* name;
        int number;
        const char* symbol;
        const char* japaneseName;
        const char* massText;
    };
    const Row rows[] = {
        {"first row", 1, "H", "水素", "1.008"},
        {"last row", 103, "Lr", "ローレンシウム", "260"},
        {"whole decimal constant", 8, "O", "酸素", "16"},
        {"one decimal", 19, "K", "カリウム", "39.1"},
        {"whole mass number", 43, "Tc", "テクネチウム", "99"},
        {"equal masses Po", 84, "Po", "ポロニウム", "210"},
        {"equal masses At", 85, "At", "アスタチン", "210"},
        {"equal masses Cm", 96, "Cm", "キュリウム", "247"},
        {"equal masses Bk", 97, "Bk", "バークリウム", "247"},
        {"equal masses Cf", 98, "Cf", "カリホルニウム", "252"},
        {"equal masses Es", 99, "Es", "アインスタイニウム", "252"},
        {"Ar heavier than K", 18, "Ar", "アルゴン", "39.95"},
        {"Co heavier than Ni", 27, "Co", "コバルト", "58.93"},
        {"Ni", 28, "Ni", "ニッケル", "58.69"},
        {"Te heavier than I", 52, "Te", "テルル", "127.6"},
        {"I", 53, "I", "ヨウ素", "126.9"},
        {"Th heavier than Pa", 90, "Th", "トリウム", "232"},
        {"Pa", 91, "Pa", "プロトアクチニウム", "231"},
        {"U heavier than Np", 92, "U", "ウラン", "238"},
        {"Np", 93, "Np", "ネプツニウム", "237"},
        {"kanji name", 26, "Fe", "鉄", "55.85"},
        {"gold", 79, "Au", "金", "197"},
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
