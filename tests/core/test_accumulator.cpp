// SPDX-FileCopyrightText: 2026 ハカリドン制作室
// SPDX-License-Identifier: MIT
#include "chem/element_catalogue.h"
#include "chem/formula_accumulator.h"
#include "support/formula_sum.h"

#include <QtTest>

#include <random>

using chem::FixedPoint;
using chem::FormulaAccumulator;

namespace {

// Runs a script of words: "H*2" adds hydrogen with multiplier 2, "clear" and "undo" call
// the operations of the same name.
void run(FormulaAccumulator& accumulator, const QString& script)
{
    for (const QString& word : script.split(' ', Qt::SkipEmptyParts)) {
        if (word == "clear") {
            accumulator.clearFormula();
        } else if (word == "undo") {
            accumulator.undoLastChange();
        } else {
            const QStringList parts = word.split('*');
            const chem::ElementEntry* entry =
                testsupport::elementWithSymbol(parts[0].toStdString());
            QVERIFY2(entry && parts.size() == 2, qPrintable(word));
            accumulator.chooseMultiplier(std::int16_t(parts[1].toInt()));
            accumulator.addElement(*entry);
        }
    }
}

QString qs(const std::string& text)
{
    return QString::fromStdString(text);
}

} // namespace

class AccumulatorTest : public QObject {
    Q_OBJECT
private slots:
    void startState();
    void operations_data();
    void operations();
    void totalMessage_data();
    void totalMessage();
    void clearAndUndoKeepTheMultipliers_data();
    void clearAndUndoKeepTheMultipliers();
    void customMultiplierKeptOnlyWhenItRounds_data();
    void customMultiplierKeptOnlyWhenItRounds();
    void randomOperationsKeepTheTotalOfTheFormula();
};

void AccumulatorTest::startState()
{
    const FormulaAccumulator accumulator;
    QCOMPARE(accumulator.multiplier(), std::int16_t(0));
    QCOMPARE(accumulator.customMultiplier(), FixedPoint());
    QCOMPARE(accumulator.elementMass(), FixedPoint());
    QCOMPARE(accumulator.totalMass(), FixedPoint());
    QCOMPARE(accumulator.previousTotal(), FixedPoint());
    QVERIFY(accumulator.formulaText().empty());
    QVERIFY(accumulator.previousFormula().empty());
    QCOMPARE(qs(accumulator.caption()), QStringLiteral("ハカリドン"));
}

void AccumulatorTest::operations_data()
{
    QTest::addColumn<QString>("script");
    QTest::addColumn<QString>("formula");
    QTest::addColumn<QString>("total");
    QTest::addColumn<QString>("caption");
    QTest::addColumn<QString>("previousTotal");
    QTest::addColumn<QString>("previousFormula");
    QTest::addColumn<QString>("elementMass");

    struct Row {
        const char* name;
        const char* script;
        const char* formula;
        const char* total;
        const char* caption;
        const char* previousTotal;
        const char* previousFormula;
        const char* elementMass;
    };
    const Row rows[] = {
        {"worked example", "H*1 O*2", " H×1, O×2,", "33.008", " H×1, O×2,", "1.008", " H×1,", "16"},
        {"water", "H*2 O*1", " H×2, O×1,", "18.016", " H×2, O×1,", "2.016", " H×2,", "16"},
        {"no multiplier chosen", "H*0", " H×0,", "0", " H×0,", "0", "", "1.008"},
        {"negative multiplier", "H*-3", " H×-3,", "-3.024", " H×-3,", "0", "", "1.008"},
        {"large total", "H*9999", " H×9999,", "10078.992", " H×9999,", "0", "", "1.008"},
        {"extreme multipliers", "Lr*32767 Lr*-32768", " Lr×32767, Lr×-32768,", "-260",
         " Lr×32767, Lr×-32768,", "8519420", " Lr×32767,", "260"},
        {"undo after add", "H*1 O*2 undo", " H×1,", "1.008", " H×1,", "1.008", " H×1,", "16"},
        {"undo after clear", "H*2 O*1 clear undo", " H×2, O×1,", "18.016", " H×2, O×1,", "18.016",
         " H×2, O×1,", "16"},
        {"undo to the empty formula", "H*1 undo", "", "0", "", "0", "", "1.008"},
        {"undo at start", "undo", "", "0", "", "0", "", "0"},
        {"two undos change nothing more", "H*1 O*2 undo undo", " H×1,", "1.008", " H×1,", "1.008",
         " H×1,", "16"},
        {"clear shows the title", "H*1 clear", "", "0", "ハカリドン", "1.008", " H×1,", "1.008"},
        {"two clears lose the first content", "H*1 clear clear undo", "", "0", "", "0", "",
         "1.008"},
        {"same element twice", "O*2 O*2", " O×2, O×2,", "64", " O×2, O×2,", "32", " O×2,", "16"},
    };
    for (const Row& row : rows)
        QTest::newRow(row.name) << QString::fromUtf8(row.script) << QString::fromUtf8(row.formula)
                                << QString::fromUtf8(row.total) << QString::fromUtf8(row.caption)
                                << QString::fromUtf8(row.previousTotal)
                                << QString::fromUtf8(row.previousFormula)
                                << QString::fromUtf8(row.elementMass);
}

void AccumulatorTest::operations()
{
    QFETCH(QString, script);
    FormulaAccumulator accumulator;
    run(accumulator, script);

    QTEST(qs(accumulator.formulaText()), "formula");
    QTEST(qs(accumulator.totalMass().text()), "total");
    QTEST(qs(accumulator.caption()), "caption");
    QTEST(qs(accumulator.previousTotal().text()), "previousTotal");
    QTEST(qs(accumulator.previousFormula()), "previousFormula");
    QTEST(qs(accumulator.elementMass().text()), "elementMass");
}

void AccumulatorTest::totalMessage_data()
{
    QTest::addColumn<QString>("script");
    QTest::addColumn<QString>("message");
    QTest::newRow("nothing added") << ""
                                   << " = 0 と出ました";
    QTest::newRow("worked example") << "H*1 O*2"
                                    << " H×1, O×2, = 33.008 と出ました";
    QTest::newRow("water") << "H*2 O*1"
                           << " H×2, O×1, = 18.016 と出ました";
    QTest::newRow("negative total") << "H*-3"
                                    << " H×-3, = -3.024 と出ました";
}

void AccumulatorTest::totalMessage()
{
    QFETCH(QString, script);
    FormulaAccumulator accumulator;
    run(accumulator, script);
    const FormulaAccumulator before = accumulator;
    QTEST(qs(accumulator.totalMessage()), "message");
    QCOMPARE(accumulator.formulaText(), before.formulaText());
    QCOMPARE(accumulator.totalMass(), before.totalMass());
}

void AccumulatorTest::clearAndUndoKeepTheMultipliers_data()
{
    QTest::addColumn<QString>("script");
    QTest::newRow("clear") << "clear";
    QTest::newRow("undo") << "undo";
    QTest::newRow("clear, undo") << "clear undo";
}

// Clear and undo work on the formula alone: the multiplier in force, the number last typed
// and the mass of the last element stay for what the user does next.
void AccumulatorTest::clearAndUndoKeepTheMultipliers()
{
    QFETCH(QString, script);
    FormulaAccumulator accumulator;
    run(accumulator, "O*7");
    accumulator.storeCustomMultiplier({FixedPoint::fromUnits(25000), 2});
    run(accumulator, script);
    QCOMPARE(accumulator.multiplier(), std::int16_t(7));
    QCOMPARE(accumulator.customMultiplier(), FixedPoint::fromUnits(25000));
    QCOMPARE(qs(accumulator.elementMass().text()), QStringLiteral("16"));
}

void AccumulatorTest::customMultiplierKeptOnlyWhenItRounds_data()
{
    QTest::addColumn<qint64>("units");
    QTest::addColumn<bool>("kept");
    QTest::addColumn<int>("multiplier");

    QTest::newRow("2.5 to even") << qint64(25000) << true << 2;
    QTest::newRow("largest") << qint64(327674000) << true << 32767;
    QTest::newRow("rounds above the largest") << qint64(327675000) << false << 4;
    QTest::newRow("most negative") << qint64(-327685000) << true << -32768;
    QTest::newRow("below the most negative") << qint64(-327686000) << false << 4;
}

// A number the custom option could not apply is never kept: the one kept before stays, and
// choosing the custom option applies that one, rounded when it was read.
void AccumulatorTest::customMultiplierKeptOnlyWhenItRounds()
{
    QFETCH(qint64, units);
    QFETCH(bool, kept);
    QFETCH(int, multiplier);
    FormulaAccumulator accumulator;
    const std::optional<chem::CustomMultiplier> before =
        chem::customMultiplierOf(FixedPoint::fromUnits(35000));
    QVERIFY(before);
    accumulator.storeCustomMultiplier(*before);
    const std::optional<chem::CustomMultiplier> typed =
        chem::customMultiplierOf(FixedPoint::fromUnits(units));
    QCOMPARE(typed.has_value(), kept);
    if (typed)
        accumulator.storeCustomMultiplier(*typed);
    QCOMPARE(accumulator.customMultiplier().units(), kept ? units : qint64(35000));
    QCOMPARE(accumulator.multiplier(), std::int16_t(0));
    accumulator.chooseCustomMultiplier();
    QCOMPARE(int(accumulator.multiplier()), multiplier);
}

void AccumulatorTest::randomOperationsKeepTheTotalOfTheFormula()
{
    const auto seed = std::random_device{}();
    std::mt19937 random(seed);
    std::uniform_int_distribution<int> operation(0, 9);
    std::uniform_int_distribution<int> element(1, chem::elementCount);
    std::uniform_int_distribution<int> multiplier(-32768, 32767);

    FormulaAccumulator accumulator;
    for (int step = 0; step < 5000; ++step) {
        const int kind = operation(random);
        if (kind == 0) {
            accumulator.clearFormula();
        } else if (kind == 1) {
            accumulator.undoLastChange();
        } else {
            accumulator.chooseMultiplier(std::int16_t(multiplier(random)));
            accumulator.addElement(chem::elementByNumber(element(random)));
        }
        const QString formula = qs(accumulator.formulaText());
        const auto recomputed = testsupport::sumOfFormula(accumulator.formulaText());
        const QByteArray where =
            QByteArray("seed ") + QByteArray::number(seed) + " step " + QByteArray::number(step);
        QVERIFY2(std::holds_alternative<FixedPoint>(recomputed), where);
        QVERIFY2(std::get<FixedPoint>(recomputed) == accumulator.totalMass(), where);
        QVERIFY2(qs(accumulator.totalMessage()) ==
                     formula + " = " + qs(accumulator.totalMass().text()) + " と出ました",
                 where);
        QVERIFY2(accumulator.caption() == accumulator.formulaText() ||
                     (kind == 0 && qs(accumulator.caption()) == "ハカリドン"),
                 where);
    }
}

QTEST_APPLESS_MAIN(AccumulatorTest)
#include "test_accumulator.moc"
