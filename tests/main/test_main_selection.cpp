// SPDX-FileCopyrightText: 2026 ハカリドン制作室
// SPDX-License-Identifier: MIT
#include "running_program.h"

#include <QAbstractButton>
#include <QFontMetrics>
#include <QLabel>
#include <QtTest>

#include <memory>

namespace {

// Runs the user's steps: "click Image16" clicks where the tile lies, "double Image16"
// double-clicks there, "leave Image16" presses there and releases outside, and any other
// word is a multiplier source (a menu entry or an option button) or a blank cell to click.
// Stops at the first step that fails the test.
void perform(RunningProgram& program, const QStringList& steps)
{
    for (const QString& step : steps) {
        if (QTest::currentTestFailed())
            return;
        const QStringList words = step.split(u' ');
        if (words.size() == 1 && words[0].startsWith("Image"))
            program.clickWhere(words[0]);
        else if (words.size() == 1)
            program.chooseMultiplier(words[0]);
        else if (words[0] == "click")
            program.clickWhere(words[1]);
        else if (words[0] == "double")
            program.doubleClickWhere(words[1]);
        else if (words[0] == "leave")
            program.pressAndLeave(words[1]);
        else
            QFAIL(qPrintable("unknown step " + step));
    }
}

} // namespace

class MainSelectionTest : public MainWindowTest {
    Q_OBJECT
private slots:
    void selection_data();
    void selection();
    void selectionLeavesTheMultiplierAlone();
    void longTextsFitTheirLabels_data();
    void longTextsFitTheirLabels();
};

void MainSelectionTest::selection_data()
{
    QTest::addColumn<QStringList>("steps");
    // genso, banngou, name1, Label3, atai
    QTest::addColumn<QStringList>("labels");
    QTest::addColumn<QString>("caption");
    QTest::addColumn<QString>("total");

    const QStringList nothing{"", "", "", "", ""};
    QTest::newRow("hydrogen ×1, oxygen ×2")
        << QStringList{"ICHI", "click Image1", "NI", "click Image16"}
        << QStringList{"O", "8", "酸素", "O", "16"} << " H×1, O×2,"
        << "33.008";
    QTest::newRow("water") << QStringList{"Option2", "click Image1", "Option1", "click Image16"}
                           << QStringList{"O", "8", "酸素", "O", "16"} << " H×2, O×1,"
                           << "18.016";
    QTest::newRow("the same tile twice") << QStringList{"NI", "click Image16", "click Image16"}
                                         << QStringList{"O", "8", "酸素", "O", "16"} << " O×2, O×2,"
                                         << "64";
    QTest::newRow("before any multiplier")
        << QStringList{"click Image1"} << QStringList{"H", "1", "水素", "H", "1.008"} << " H×0,"
        << "0";
    QTest::newRow("potassium") << QStringList{"ICHI", "click Image3"}
                               << QStringList{"K", "19", "カリウム", "K", "39.1"} << " K×1,"
                               << "39.1";
    QTest::newRow("technetium") << QStringList{"ICHI", "click Image43"}
                                << QStringList{"Tc", "43", "テクネチウム", "Tc", "99"} << " Tc×1,"
                                << "99";
    QTest::newRow("gold") << QStringList{"ICHI", "click Image62"}
                          << QStringList{"Au", "79", "金", "Au", "197"} << " Au×1,"
                          << "197";
    QTest::newRow("lawrencium, its row shown")
        << QStringList{"ICHI", "Image74", "click Image105"}
        << QStringList{"Lr", "103", "ローレンシウム", "Lr", "260"} << " Lr×1,"
        << "260";
    QTest::newRow("lanthanum, its row hidden")
        << QStringList{"ICHI", "click Image76"} << nothing << "ハカリドン"
        << "0";
    QTest::newRow("lanthanum, its row shown")
        << QStringList{"ICHI", "Image75", "click Image76"}
        << QStringList{"La", "57", "ランタン", "La", "138.9"} << " La×1,"
        << "138.9";
    QTest::newRow("lanthanum, its row shown and hidden again")
        << QStringList{"ICHI", "Image75", "Image75", "click Image76"} << nothing << "ハカリドン"
        << "0";
    QTest::newRow("hiding the row keeps the selection")
        << QStringList{"ICHI", "Image75", "click Image76", "Image75"}
        << QStringList{"La", "57", "ランタン", "La", "138.9"} << " La×1,"
        << "138.9";
    QTest::newRow("double-click adds once") << QStringList{"ICHI", "double Image16"}
                                            << QStringList{"O", "8", "酸素", "O", "16"} << " O×1,"
                                            << "16";
    QTest::newRow("press released outside adds nothing")
        << QStringList{"ICHI", "leave Image16"} << nothing << "ハカリドン"
        << "0";
}

void MainSelectionTest::selection()
{
    QFETCH(QStringList, steps);
    QFETCH(QStringList, labels);
    QFETCH(QString, caption);
    QFETCH(QString, total);
    perform(*program, steps);
    if (QTest::currentTestFailed())
        return;
    QStringList seen;
    for (const char* name : {"genso", "banngou", "name1", "Label3", "atai"})
        seen << program->text(name);
    QCOMPARE(seen, labels);
    QCOMPARE(program->caption(), caption);
    QCOMPARE(QString::fromStdString(program->state().totalMass().text()), total);
}

void MainSelectionTest::selectionLeavesTheMultiplierAlone()
{
    REQUIRE_FOUND(option2, program->control<QAbstractButton>("Option2"));
    REQUIRE_FOUND(lanthanides, program->control("Picture1"));
    REQUIRE_FOUND(actinides, program->control("Picture2"));
    perform(*program, {"Option2", "Image75", "click Image16", "click Image77"});
    if (QTest::currentTestFailed())
        return;
    QCOMPARE(program->text("kakeru"), QStringLiteral("2"));
    QCOMPARE(program->state().multiplier(), std::int16_t(2));
    QVERIFY(option2->isChecked());
    QVERIFY(lanthanides->isVisible());
    QVERIFY(actinides->isHidden());
}

void MainSelectionTest::longTextsFitTheirLabels_data()
{
    QTest::addColumn<QStringList>("steps");
    QTest::newRow("einsteinium") << QStringList{"NI", "Image74", "click Image101"};
    QTest::newRow("protactinium") << QStringList{"NI", "Image74", "click Image93"};
    QTest::newRow("mendelevium") << QStringList{"NI", "Image74", "click Image103"};
    QTest::newRow("tungsten") << QStringList{"NI", "click Image67"};
}

void MainSelectionTest::longTextsFitTheirLabels()
{
    QFETCH(QStringList, steps);
    perform(*program, steps);
    for (const char* name : {"genso", "banngou", "name1", "Label3", "atai", "kakeru"}) {
        REQUIRE_FOUND(label, program->control<QLabel>(name));
        const int needed = QFontMetrics(label->font()).horizontalAdvance(label->text());
        QVERIFY2(needed <= label->contentsRect().width(),
                 qPrintable(QStringLiteral("%1 needs %2 pixels").arg(name).arg(needed)));
    }
}

QTEST_MAIN(MainSelectionTest)
#include "test_main_selection.moc"
