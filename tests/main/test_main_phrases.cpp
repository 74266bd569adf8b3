// SPDX-FileCopyrightText: 2026 ハカリドン制作室
// SPDX-License-Identifier: MIT
#include "running_program.h"

#include "support/modal.h"

#include <QtTest>

#include <memory>

class MainPhrasesTest : public MainWindowTest {
    Q_OBJECT
private slots:
    void phrases_data();
    void phrases();
    void periodsWithoutAPhraseOfTheirOwn_data();
    void periodsWithoutAPhraseOfTheirOwn();

private:
    void checkPhrase(const QString& button, const QString& text);
};

void MainPhrasesTest::phrases_data()
{
    QTest::addColumn<QString>("button");
    QTest::addColumn<QString>("text");
    const auto row = [](int number, const char* text) {
        const QString button = QStringLiteral("Command%1").arg(number);
        QTest::newRow(qPrintable(button)) << button << QString::fromUtf8(text);
    };
    row(1, "変な理屈並べてかあさんがルビーせがんでフラダンス");
    row(2, "ベレー帽曲げてかぶったカストロが爆弾抱えてランニング");
    row(3, "スカッとあんたもあぁ臭ぁ");
    row(4, "千鶴ちゃんはハーフの娘");
    row(5, "バナナがにおう樽の中");
    row(6, "黒いモモヒキの忘れ物");
    row(7, "満点くれ");
    row(8, "鉄のルールを押し付けられて");
    row(9, "ＣｏｒＨいる？");
    row(10, "にくいパトロンぷいとふり ");
    row(11, "オリンピック");
    row(12, "ズーと体ではげんでる");
    row(13, "僕もあるガリガリいんきんたむし");
    row(14, "臭い芸すんな");
    row(15, "日本の朝、あんたもビックリ");
    row(16, "王将は千店舗");
    row(17, "ふっくらブラジャー愛のあと");
    row(18, "変な姉ちゃん歩いてくるとキスの連続");
    row(19, "水兵");
    row(20, "リーベぼくのおふね");
    row(21, "なまえがあーるシップスクラークか");
    row(22, "ありません");
    row(24, "ありません");
}

void MainPhrasesTest::checkPhrase(const QString& button, const QString& text)
{
    program->chooseMultiplier("Option2");
    program->clickWhere("Image16");
    const QString caption = program->caption();
    // The same phrase comes up however often the button is pressed.
    REQUIRE_FOUND(control, program->control(button));
    for (int time = 1; time <= 2; ++time) {
        const auto seen =
            testsupport::messageFrom([&] { QTest::mouseClick(control, Qt::LeftButton); });
        QVERIFY2(seen, qPrintable(QStringLiteral("no message at press %1").arg(time)));
        QCOMPARE(seen->text, text);
        QCOMPARE(seen->title, QStringLiteral("周期表早覚え"));
        QCOMPARE(seen->icon, widgets::MessageIcon::None);
    }
    QCOMPARE(program->caption(), caption);
    QCOMPARE(QString::fromStdString(program->state().totalMass().text()), QStringLiteral("32"));
    QCOMPARE(int(program->state().multiplier()), 2);
    QCOMPARE(program->text("kakeru"), QStringLiteral("2"));
    QCOMPARE(program->text("genso"), QStringLiteral("O"));
}

void MainPhrasesTest::phrases()
{
    QFETCH(QString, button);
    QFETCH(QString, text);
    checkPhrase(button, text);
}

void MainPhrasesTest::periodsWithoutAPhraseOfTheirOwn_data()
{
    QTest::addColumn<QString>("button");
    QTest::newRow("period 5") << "Command23";
    QTest::newRow("period 7") << "Command25";
}

// They answer as the other periods without a phrase do.
void MainPhrasesTest::periodsWithoutAPhraseOfTheirOwn()
{
    QFETCH(QString, button);
    checkPhrase(button, QStringLiteral("ありません"));
}

QTEST_MAIN(MainPhrasesTest)
#include "test_main_phrases.moc"
