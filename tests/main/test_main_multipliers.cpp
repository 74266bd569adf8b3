// SPDX-FileCopyrightText: 2026 ハカリドン制作室
// SPDX-License-Identifier: MIT
#include "running_program.h"

#include "support/modal.h"
#include "ui/main/main_window.h"

#include <QRadioButton>
#include <QtTest>

#include <memory>

namespace {

// The option buttons checked now; a missing frame fails the test and holds none.
QString selectedOption(RunningProgram& program)
{
    QWidget* frame = program.control("Frame2");
    QStringList checked;
    for (auto* option : frame ? frame->findChildren<QRadioButton*>() : QList<QRadioButton*>())
        if (option->isChecked())
            checked << option->objectName();
    return checked.join(u',');
}

} // namespace

class MainMultipliersTest : public MainWindowTest {
    Q_OBJECT
private slots:
    void sources_data();
    void sources();
    void rounding_data();
    void rounding();
    void negativeMultiplierLowersTheTotal();
};

void MainMultipliersTest::sources_data()
{
    QTest::addColumn<QStringList>("sources");
    QTest::addColumn<int>("multiplier");
    QTest::addColumn<QString>("indicator");
    QTest::addColumn<QString>("selected");

    const auto row = [](const char* name, QStringList sources, int value, const char* indicator,
                        const char* selected) {
        QTest::newRow(name) << sources << value << QString::fromUtf8(indicator)
                            << QString::fromUtf8(selected);
    };
    row("Option1", {"Option1"}, 1, "1", "Option1");
    row("Option2", {"Option2"}, 2, "2", "Option2");
    row("Option3", {"Option3"}, 3, "3", "Option3");
    row("Option4", {"Option4"}, 4, "4", "Option4");
    row("Option6", {"Option6"}, 6, "6", "Option6");
    row("Option5 is ×8", {"Option5"}, 8, "8", "Option5");
    row("Option8 is ×12", {"Option8"}, 12, "12", "Option8");
    row("Option7 before any number", {"Option7"}, 0, "0", "Option7");
    row("ICHI", {"ICHI"}, 1, "1", "Option1");
    row("NI", {"NI"}, 2, "2", "Option2");
    row("SANN", {"SANN"}, 3, "3", "Option3");
    row("YONN", {"YONN"}, 4, "4", "Option4");
    row("GO", {"GO"}, 5, "5", "");
    row("ROKU", {"ROKU"}, 6, "6", "Option6");
    row("NANA", {"NANA"}, 7, "7", "");
    row("HACHI", {"HACHI"}, 8, "8", "Option5");
    row("QUE", {"QUE"}, 9, "9", "");
    row("JYU", {"JYU"}, 10, "10", "");
    row("ICHIIHCH", {"ICHIIHCH"}, 11, "11", "");
    row("ICHINI", {"ICHINI"}, 12, "12", "Option8");
    row("menu ×５ keeps Option2", {"Option2", "GO"}, 5, "5", "Option2");
    row("menu ×６ moves to Option6", {"Option2", "ROKU"}, 6, "6", "Option6");
    row("menu ×１２ over Option7", {"Option7", "ICHINI"}, 12, "12", "Option8");
    row("Option3 twice", {"Option3", "Option3"}, 3, "3", "Option3");
    row("Option7 twice", {"Option7", "Option7"}, 0, "0", "Option7");
}

void MainMultipliersTest::sources()
{
    QFETCH(QStringList, sources);
    QFETCH(int, multiplier);
    QFETCH(QString, indicator);
    QFETCH(QString, selected);
    for (const QString& source : sources)
        program->chooseMultiplier(source);
    QCOMPARE(int(program->state().multiplier()), multiplier);
    QCOMPARE(program->text("kakeru"), indicator);
    QCOMPARE(selectedOption(*program), selected);
    // A choice touches nothing of the formula.
    QCOMPARE(program->caption(), QStringLiteral("ハカリドン"));
    QVERIFY(program->state().formulaText().empty());
}

void MainMultipliersTest::rounding_data()
{
    QTest::addColumn<QString>("typed");
    QTest::addColumn<int>("multiplier");

    QTest::newRow("2.4") << "2.4" << 2;
    QTest::newRow("2.5 to even") << "2.5" << 2;
    QTest::newRow("2.6") << "2.6" << 3;
    QTest::newRow("3.5 to even") << "3.5" << 4;
    QTest::newRow("0.5 to even") << "0.5" << 0;
    QTest::newRow("-1") << "-1" << -1;
    QTest::newRow("-2.5 to even") << "-2.5" << -2;
    QTest::newRow("-3.5 to even") << "-3.5" << -4;
    QTest::newRow("-0.0001") << "-0.0001" << 0;
    QTest::newRow("32767.4") << "32767.4" << 32767;
    QTest::newRow("-32768.5 to even") << "-32768.5" << -32768;
}

void MainMultipliersTest::rounding()
{
    QFETCH(QString, typed);
    QFETCH(int, multiplier);
    program->chooseMultiplier("Option1");
    program->enterCustomMultiplier(typed);
    program->chooseMultiplier("Option7");
    QCOMPARE(int(program->state().multiplier()), multiplier);
    QCOMPARE(program->text("kakeru"), typed);
    QCOMPARE(selectedOption(*program), QStringLiteral("Option7"));
}

void MainMultipliersTest::negativeMultiplierLowersTheTotal()
{
    program->enterCustomMultiplier("-3");
    program->chooseMultiplier("Option7");
    program->clickWhere("Image1");
    QCOMPARE(program->caption(), QStringLiteral(" H×-3,"));
    QCOMPARE(QString::fromStdString(program->state().totalMass().text()), QStringLiteral("-3.024"));
}

QTEST_MAIN(MainMultipliersTest)
#include "test_main_multipliers.moc"
