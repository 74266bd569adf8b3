// SPDX-FileCopyrightText: 2026 ハカリドン制作室
// SPDX-License-Identifier: MIT
#include "app/start_up.h"
#include "support/calculation_state.h"
#include "support/found.h"
#include "support/modal.h"
#include "ui/common/window_shell.h"

#include <QAbstractButton>
#include <QApplication>
#include <QClipboard>
#include <QInputMethodEvent>
#include <QLabel>
#include <QLineEdit>
#include <QtTest>

#include <memory>

namespace {

const QString refusedText = QStringLiteral("数字を入力してください");
const QString outOfRangeText = QStringLiteral("倍率は -32768 から 32767 までの数にしてください");

// Types as the user would: ASCII on the keyboard, anything else as the input method hands it
// over when the user commits a conversion.
void typeInto(QLineEdit* box, const QString& text)
{
    for (const QChar character : text) {
        if (character.unicode() < 0x80) {
            QTest::keyClick(box, character.toLatin1());
        } else {
            QInputMethodEvent commit;
            commit.setCommitString(character);
            QApplication::sendEvent(box, &commit);
        }
    }
}

} // namespace

// The multiplier input window in the running program: what a confirmed number changes in
// the main window, and what a refused one leaves alone.
class MultiplierInputTest : public QObject {
    Q_OBJECT
private slots:
    void init();
    void cleanup() { shell_.reset(); }

    void opensWithEmptyFocusedBox();
    void confirmThenChooseCustomOption_data();
    void confirmThenChooseCustomOption();
    void refused_data();
    void refused();
    void enterDoesNothing();
    void frameCloseStoresNothing_data();
    void frameCloseStoresNothing();
    void confirmedByKeyboard_data();
    void confirmedByKeyboard();
    void helpByKeyboard();
    void reopeningShowsEmptyBox();
    void secondConfirmReplacesFirst();
    void helpReturnsWithTypedTextUntouched();
    void longTextTakenWholeOrRefused_data();
    void longTextTakenWholeOrRefused();
    void longTextSetPastTheChecksRefused();

private:
    QWidget* form1() const { return shell_->window(widgets::WindowId::Main); }
    // The texts of the main window's custom option and multiplier indicator; a missing control
    // fails the test and reads empty.
    QString option7Caption() const
    {
        auto* option7 = testsupport::child<QAbstractButton>(form1(), QStringLiteral("Option7"));
        return option7 ? option7->text() : QString();
    }
    QString indicator() const
    {
        auto* label = testsupport::child<QLabel>(form1(), QStringLiteral("kakeru"));
        return label ? label->text() : QString();
    }
    // Opens the window from the main window's menu and runs inWindow on it while it is open.
    void withInputWindow(const std::function<void(QWidget*, QLineEdit*)>& inWindow);
    // Types into the box and clicks the pictured OK button; returns what that did.
    QString confirm(QWidget* window, QLineEdit* box, const QString& typed);

    std::unique_ptr<widgets::WindowShell> shell_;
};

void MultiplierInputTest::init()
{
    shell_ = app::startProgram();
}

void MultiplierInputTest::withInputWindow(const std::function<void(QWidget*, QLineEdit*)>& inWindow)
{
    bool opened = false;
    testsupport::through(*shell_, {"bai"}, [&](QWidget* window) {
        opened = true;
        QCOMPARE(window->objectName(), QStringLiteral("Form7"));
        auto* box = window->findChild<QLineEdit*>(QStringLiteral("Text1"));
        QVERIFY(box);
        inWindow(window, box);
    });
    QVERIFY(opened);
    QCOMPARE(shell_->openAuxiliaryCount(), 0);
}

QString MultiplierInputTest::confirm(QWidget* window, QLineEdit* box, const QString& typed)
{
    box->clear();
    typeInto(box, typed);
    if (box->text() != typed)
        return "typed " + box->text();
    return testsupport::outcomeOf(*shell_, window, QStringLiteral("Image3"));
}

void MultiplierInputTest::opensWithEmptyFocusedBox()
{
    withInputWindow([&](QWidget* window, QLineEdit* box) {
        QCOMPARE(window->windowTitle(), QStringLiteral("倍数入力ウインドゥ"));
        QVERIFY(box->text().isEmpty());
        QTRY_COMPARE(QApplication::focusWidget(), box);
    });
}

void MultiplierInputTest::confirmThenChooseCustomOption_data()
{
    QTest::addColumn<QString>("typed");
    QTest::addColumn<qint64>("units");
    QTest::addColumn<QString>("indicator");
    QTest::addColumn<int>("multiplier");

    QTest::newRow("2.50") << "2.50" << qint64(25000) << "2.5" << 2;
    QTest::newRow("3") << "3" << qint64(30000) << "3" << 3;
    QTest::newRow("-3") << "-3" << qint64(-30000) << "-3" << -3;
    QTest::newRow("3.5 to even") << "3.5" << qint64(35000) << "3.5" << 4;
    QTest::newRow("full-width half") << "０．５" << qint64(5000) << "0.5" << 0;
    QTest::newRow("full-width minus") << "－２" << qint64(-20000) << "-2" << -2;
    QTest::newRow("surrounding spaces") << " 7 " << qint64(70000) << "7" << 7;
    QTest::newRow("fifth decimal") << "1.23456" << qint64(12346) << "1.2346" << 1;
    QTest::newRow("largest multiplier") << "32767" << qint64(327670000) << "32767" << 32767;
    QTest::newRow("most negative multiplier")
        << "-32768.5" << qint64(-327685000) << "-32768.5" << -32768;
}

void MultiplierInputTest::confirmThenChooseCustomOption()
{
    QFETCH(QString, typed);
    QFETCH(qint64, units);
    QFETCH(QString, indicator);
    QFETCH(int, multiplier);

    // An earlier fixed choice stays in force until the custom option is chosen.
    REQUIRE_FOUND(option3, testsupport::child<QAbstractButton>(form1(), QStringLiteral("Option3")));
    REQUIRE_FOUND(option7, testsupport::child<QAbstractButton>(form1(), QStringLiteral("Option7")));
    QTest::mouseClick(option3, Qt::LeftButton);
    withInputWindow([&](QWidget* window, QLineEdit* box) {
        QCOMPARE(confirm(window, box, typed), testsupport::closes);
    });
    QCOMPARE(testsupport::calculationState(*shell_).customMultiplier().units(), units);
    QCOMPARE(option7Caption(), "×" + typed);
    QCOMPARE(testsupport::calculationState(*shell_).multiplier(), std::int16_t(3));
    QCOMPARE(this->indicator(), QStringLiteral("3"));
    QVERIFY(option3->isChecked());

    QTest::mouseClick(option7, Qt::LeftButton);
    QCOMPARE(this->indicator(), indicator);
    QCOMPARE(int(testsupport::calculationState(*shell_).multiplier()), multiplier);
    QVERIFY(option7->isChecked());
}

void MultiplierInputTest::refused_data()
{
    QTest::addColumn<QString>("typed");
    QTest::addColumn<QString>("message");

    QTest::newRow("empty") << "" << refusedText;
    QTest::newRow("only spaces") << "  " << refusedText;
    QTest::newRow("full-width space") << "　" << refusedText;
    QTest::newRow("letters") << "abc" << refusedText;
    QTest::newRow("exponent") << "1e3" << refusedText;
    QTest::newRow("lone sign") << "+" << refusedText;
    QTest::newRow("lone point") << "." << refusedText;
    QTest::newRow("sign and point") << "-." << refusedText;
    QTest::newRow("two points") << "1.2.3" << refusedText;
    QTest::newRow("beyond the fixed-point range") << "99999999999999999" << refusedText;
    QTest::newRow("rounds above the largest multiplier") << "32767.5" << outOfRangeText;
    QTest::newRow("below the most negative multiplier") << "-32768.6" << outOfRangeText;
    QTest::newRow("far out") << "100000" << outOfRangeText;
}

void MultiplierInputTest::refused()
{
    QFETCH(QString, typed);
    QFETCH(QString, message);

    withInputWindow([&](QWidget* window, QLineEdit* box) {
        // The refusal comes every time, and the window stays open with the text as typed.
        for (int attempt = 1; attempt <= 2; ++attempt) {
            QCOMPARE(confirm(window, box, typed),
                     testsupport::message(message, "Caution") + " with an icon");
            QVERIFY(window->isVisible());
            QCOMPARE(box->text(), typed);
        }
    });
    QCOMPARE(testsupport::calculationState(*shell_).customMultiplier().units(), qint64(0));
    QCOMPARE(option7Caption(), QStringLiteral("設定"));
    QCOMPARE(testsupport::calculationState(*shell_).multiplier(), std::int16_t(0));
}

void MultiplierInputTest::enterDoesNothing()
{
    withInputWindow([&](QWidget* window, QLineEdit* box) {
        typeInto(box, QStringLiteral("5"));
        const bool modal = testsupport::duringModal([&] { QTest::keyClick(box, Qt::Key_Return); },
                                                    [](QWidget*) {});
        QVERIFY2(!modal, "Enter opened a message box");
        QTest::keyClick(box, Qt::Key_Enter);
        QVERIFY(window->isVisible());
        QCOMPARE(box->text(), QStringLiteral("5"));
    });
    QCOMPARE(testsupport::calculationState(*shell_).customMultiplier().units(), qint64(0));
    QCOMPARE(option7Caption(), QStringLiteral("設定"));
}

void MultiplierInputTest::frameCloseStoresNothing_data()
{
    QTest::addColumn<bool>("byEscape");
    QTest::newRow("the frame's close") << false;
    QTest::newRow("Escape in the box") << true;
}

void MultiplierInputTest::frameCloseStoresNothing()
{
    QFETCH(bool, byEscape);
    withInputWindow([&](QWidget* window, QLineEdit* box) {
        typeInto(box, QStringLiteral("5"));
        const QString outcome =
            byEscape ? testsupport::outcomeOf(*shell_, window,
                                              [&] { QTest::keyClick(box, Qt::Key_Escape); })
                     : testsupport::outcomeOf(*shell_, window, QStringLiteral("close"));
        QCOMPARE(outcome, testsupport::closes);
    });
    QCOMPARE(testsupport::calculationState(*shell_).customMultiplier().units(), qint64(0));
    QCOMPARE(option7Caption(), QStringLiteral("設定"));
}

void MultiplierInputTest::confirmedByKeyboard_data()
{
    QTest::addColumn<Qt::Key>("key");
    QTest::addColumn<QString>("typed");
    QTest::addColumn<QString>("outcome");
    QTest::newRow("Return") << Qt::Key_Return << "15" << testsupport::closes;
    QTest::newRow("Space") << Qt::Key_Space << "2.5" << testsupport::closes;
    QTest::newRow("Enter on the keypad") << Qt::Key_Enter << "-3" << testsupport::closes;
    QTest::newRow("refused as a click refuses")
        << Qt::Key_Return << "" << testsupport::message(refusedText, "Caution") + " with an icon";
}

// Tab goes from the box to the pictured OK, which the key presses as a click does.
void MultiplierInputTest::confirmedByKeyboard()
{
    QFETCH(Qt::Key, key);
    QFETCH(QString, typed);
    QFETCH(QString, outcome);
    withInputWindow([&](QWidget* window, QLineEdit* box) {
        QVERIFY(QTest::qWaitForWindowActive(window));
        typeInto(box, typed);
        QTest::keyClick(box, Qt::Key_Tab);
        QWidget* focused = window->focusWidget();
        QCOMPARE(focused ? focused->objectName() : QString(), QStringLiteral("Image3"));
        QCOMPARE(testsupport::outcomeOf(*shell_, window, [&] { QTest::keyClick(focused, key); }),
                 outcome);
        if (outcome != testsupport::closes)
            window->close();
    });
    QCOMPARE(option7Caption(), typed.isEmpty() ? QStringLiteral("設定") : "×" + typed);
}

// The help follows OK in the Tab order and opens the usage guide as a click does.
void MultiplierInputTest::helpByKeyboard()
{
    withInputWindow([&](QWidget* window, QLineEdit* box) {
        QVERIFY(QTest::qWaitForWindowActive(window));
        typeInto(box, QStringLiteral("4"));
        QTest::keyClick(box, Qt::Key_Tab);
        QTest::keyClick(window->focusWidget(), Qt::Key_Tab);
        QWidget* focused = window->focusWidget();
        QCOMPARE(focused ? focused->objectName() : QString(), QStringLiteral("Image2"));
        QCOMPARE(testsupport::outcomeOf(*shell_, window,
                                        [&] { QTest::keyClick(focused, Qt::Key_Space); }),
                 testsupport::opens("Form4", "Form7", 2));
        QCOMPARE(box->text(), QStringLiteral("4"));
        QTest::keyClick(window->focusWidget(), Qt::Key_Tab);
        QCOMPARE(window->focusWidget(), box);
    });
    QCOMPARE(option7Caption(), QStringLiteral("設定"));
}

void MultiplierInputTest::reopeningShowsEmptyBox()
{
    withInputWindow([&](QWidget* window, QLineEdit* box) {
        QCOMPARE(confirm(window, box, QStringLiteral("4")), testsupport::closes);
    });
    withInputWindow([&](QWidget*, QLineEdit* box) {
        QVERIFY2(box->text().isEmpty(), qPrintable(box->text()));
        typeInto(box, QStringLiteral("6"));
    });
    withInputWindow([&](QWidget*, QLineEdit* box) { QVERIFY(box->text().isEmpty()); });
    QCOMPARE(option7Caption(), QStringLiteral("×4"));
}

void MultiplierInputTest::secondConfirmReplacesFirst()
{
    withInputWindow([&](QWidget* window, QLineEdit* box) {
        QCOMPARE(confirm(window, box, QStringLiteral("2.5")), testsupport::closes);
    });
    withInputWindow([&](QWidget* window, QLineEdit* box) {
        QCOMPARE(confirm(window, box, QStringLiteral("-1")), testsupport::closes);
    });
    QCOMPARE(testsupport::calculationState(*shell_).customMultiplier().units(), qint64(-10000));
    QCOMPARE(option7Caption(), QStringLiteral("×-1"));
}

void MultiplierInputTest::helpReturnsWithTypedTextUntouched()
{
    withInputWindow([&](QWidget* window, QLineEdit* box) {
        typeInto(box, QStringLiteral("1.5"));
        QCOMPARE(testsupport::outcomeOf(*shell_, window, QStringLiteral("Image2")),
                 testsupport::opens("Form4", "Form7", 2));
        QCOMPARE(box->text(), QStringLiteral("1.5"));
        QCOMPARE(shell_->topWindow(), window);
        QCOMPARE(testsupport::outcomeOf(*shell_, window, QStringLiteral("Image3")),
                 testsupport::closes);
    });
    QCOMPARE(testsupport::calculationState(*shell_).customMultiplier().units(), qint64(15000));
    QCOMPARE(option7Caption(), QStringLiteral("×1.5"));
}

namespace {

// The longest text the box takes.
constexpr qsizetype longest = 32767;

enum class Entry { Paste, InputMethod, Key };

void enter(QLineEdit* box, Entry entry, const QString& text)
{
    switch (entry) {
    case Entry::Paste:
        QGuiApplication::clipboard()->setText(text);
        QTest::keyClick(box, Qt::Key_V, Qt::ControlModifier);
        break;
    case Entry::InputMethod: {
        QInputMethodEvent commit;
        commit.setCommitString(text);
        QApplication::sendEvent(box, &commit);
        break;
    }
    case Entry::Key:
        QTest::keyClicks(box, text);
        break;
    }
}

} // namespace

Q_DECLARE_METATYPE(Entry)

void MultiplierInputTest::longTextTakenWholeOrRefused_data()
{
    QTest::addColumn<QString>("before");
    QTest::addColumn<Entry>("entry");
    QTest::addColumn<QString>("entered");
    QTest::addColumn<bool>("taken");

    const QString fits = QString(longest - 1, u'0') + u'5';
    QTest::newRow("a paste that fills the box") << "" << Entry::Paste << fits << true;
    QTest::newRow("a paste one character too long") << "1" << Entry::Paste << fits << false;
    QTest::newRow("999,999 zeros and a 5")
        << "" << Entry::Paste << QString(999999, u'0') + u'5' << false;
    QTest::newRow("a conversion too long")
        << "" << Entry::InputMethod << QString(40000, u'０') << false;
    QTest::newRow("a key on the full box") << fits << Entry::Key << "5" << false;
}

// Text is never cut to fit the box: a longer entry is refused whole, with the message of a
// text that is not a number, and the box keeps what it had.
void MultiplierInputTest::longTextTakenWholeOrRefused()
{
    QFETCH(QString, before);
    QFETCH(Entry, entry);
    QFETCH(QString, entered);
    QFETCH(bool, taken);

    withInputWindow([&](QWidget*, QLineEdit* box) {
        box->setText(before);
        const auto seen = testsupport::messageFrom([&] { enter(box, entry, entered); });
        if (taken) {
            QVERIFY2(!seen, qPrintable(seen ? seen->text : QString()));
            QCOMPARE(box->text(), before + entered);
            return;
        }
        QVERIFY2(seen, "the entry was refused without a word");
        QCOMPARE(seen->text, refusedText);
        QCOMPARE(seen->title, QStringLiteral("Caution"));
        QCOMPARE(box->text().size(), before.size());
        QCOMPARE(box->text(), before);
    });
}

// A screen reader can set the text without the box's checks; confirming it refuses it.
void MultiplierInputTest::longTextSetPastTheChecksRefused()
{
    withInputWindow([&](QWidget* window, QLineEdit* box) {
        box->setText(QString(longest, u'0') + u'5');
        QCOMPARE(testsupport::outcomeOf(*shell_, window, QStringLiteral("Image3")),
                 testsupport::message(refusedText, "Caution") + " with an icon");
    });
    QCOMPARE(testsupport::calculationState(*shell_).customMultiplier().units(), qint64(0));
    QCOMPARE(option7Caption(), QStringLiteral("設定"));
}

QTEST_MAIN(MultiplierInputTest)
#include "test_multiplier_input.moc"
