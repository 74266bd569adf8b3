// SPDX-FileCopyrightText: 2026 ハカリドン制作室
// SPDX-License-Identifier: MIT
#include "random_user.h"

#include "support/calculation_state.h"
#include "support/formula_sum.h"

#include "chem/decimal_reader.h"
#include "support/modal.h"
#include "ui/common/window_shell.h"

#include <QAbstractButton>
#include <QAction>
#include <QApplication>
#include <QInputMethodEvent>
#include <QLineEdit>
#include <QMenu>
#include <QRadioButton>
#include <QRegularExpression>
#include <QStyle>
#include <QStyleOptionButton>
#include <QTest>

#include <array>
#include <utility>

namespace robustness {
namespace {

const QString title = QStringLiteral("ハカリドン");

// Controls that end the program: a soak run must go on.
bool endsTheProgram(const QString& name)
{
    return name == QLatin1String("Image110") || name == QLatin1String("END");
}

int numberIn(const QString& name, QLatin1String prefix)
{
    if (!name.startsWith(prefix))
        return 0;
    bool ok = false;
    const int number = name.mid(prefix.size()).toInt(&ok);
    return ok ? number : 0;
}

struct ControlGroup {
    int weight; // in hundredths of the main window's actions
    const char* prefix;
    int first;
    int last;
};

// What a user of the main window reaches for, and how often; the rest of the time a menu
// entry. The tiles' range holds the two toggles too.
constexpr ControlGroup mainWindowGroups[] = {
    {45, "Image", 1, 105},   // element tiles
    {15, "Option", 1, 8},    // multiplier options
    {12, "Command", 26, 28}, // total, clear, undo
    {5, "Image", 74, 75},    // the series toggles
    {5, "Command", 1, 25},   // group and period phrases
    {5, "Image", 106, 113},  // strip and panel pictures: minimise, the input window's bar
};

// The named controls of one window that a user can see and click now.
QList<QWidget*> shownControls(QWidget* window, const std::function<bool(const QString&)>& accept)
{
    static const QRegularExpression named(
        QStringLiteral("^(Image|Command|Option|Label|Text)[0-9]+$"));
    QList<QWidget*> controls;
    for (QWidget* widget : window->findChildren<QWidget*>()) {
        const QString name = widget->objectName();
        if (widget->window() == window && widget->isVisible() && named.match(name).hasMatch() &&
            accept(name) && !endsTheProgram(name))
            controls << widget;
    }
    return controls;
}

void click(QWidget* widget)
{
    QPoint at = widget->rect().center();
    // An option button reacts only on its circle and caption, so aim at the circle.
    if (auto* option = qobject_cast<QRadioButton*>(widget)) {
        QStyleOptionButton style;
        style.initFrom(option);
        at = option->style()
                 ->subElementRect(QStyle::SE_RadioButtonIndicator, &style, option)
                 .center();
    }
    QTest::mouseClick(widget, Qt::LeftButton, Qt::NoModifier, at);
}

QString customCaptionOf(QWidget* mainWindow)
{
    auto* option7 =
        mainWindow ? mainWindow->findChild<QAbstractButton*>(QStringLiteral("Option7")) : nullptr;
    return option7 ? option7->text() : QString();
}

} // namespace

RandomUser::RandomUser(widgets::WindowShell& shell, quint32 seed)
    : shell_(shell)
    , random_(seed)
    , seed_(seed)
{
}

bool RandomUser::Snapshot::operator==(const Snapshot& other) const
{
    return state == other.state && caption == other.caption && customCaption == other.customCaption;
}

RandomUser::Snapshot RandomUser::snapshot() const
{
    QWidget* main = shell_.window(widgets::WindowId::Main);
    return {testsupport::calculationState(shell_), main ? main->windowTitle() : QString(),
            customCaptionOf(main)};
}

QString RandomUser::run(int steps)
{
    stepsLeft_ = steps;
    check(QStringLiteral("start"));
    while (stepsLeft_ > 0 && failure_.isEmpty())
        actOnMainWindow();
    return failure_;
}

QString RandomUser::summary() const
{
    QStringList parts;
    for (auto it = counts_.begin(); it != counts_.end(); ++it)
        parts << QStringLiteral("%1 %2").arg(it.key()).arg(it.value());
    return parts.join(QStringLiteral(", "));
}

void RandomUser::fail(const QString& what)
{
    if (!failure_.isEmpty())
        return;
    failure_ = QStringLiteral("seed %1 (HAKARIDON_SOAK_SEED=%1), step %2: %3\nlast actions:\n  %4")
                   .arg(seed_)
                   .arg(stepsDone_)
                   .arg(what, trail_.join(QStringLiteral("\n  ")));
    stepsLeft_ = 0;
}

void RandomUser::check(const QString& description)
{
    const chem::FormulaAccumulator& state = testsupport::calculationState(shell_);
    QWidget* main = shell_.window(widgets::WindowId::Main);
    if (!main || shell_.hasEnded())
        return fail(description + QStringLiteral(": the program ended"));
    const QString caption = main->windowTitle();
    const QString formula = QString::fromStdString(state.formulaText());
    if (caption != formula && caption != title)
        return fail(
            description +
            QStringLiteral(": the caption \"%1\" is neither the formula \"%2\" nor the title")
                .arg(caption.left(200), formula.left(200)));
    const auto sum = testsupport::sumOfFormula(state.formulaText());
    if (const auto* broken = std::get_if<std::string>(&sum))
        return fail(description + QStringLiteral(": the formula text is broken: ") +
                    QString::fromStdString(*broken));
    if (std::get<chem::FixedPoint>(sum) != state.totalMass())
        return fail(description +
                    QStringLiteral(": the total %1 is not %2, the sum of the formula \"%3\"")
                        .arg(QString::fromStdString(state.totalMass().text()),
                             QString::fromStdString(std::get<chem::FixedPoint>(sum).text()),
                             formula.left(200)));
    if (confirmed_ && !shell_.window(widgets::WindowId::MultiplierInput)) {
        const ConfirmedNumber confirmed = *std::exchange(confirmed_, std::nullopt);
        const QString customCaption = customCaptionOf(main);
        if (customCaption != QStringLiteral("×") + confirmed.typed)
            return fail(description +
                        QStringLiteral(": Option7 reads \"%1\" after a confirmed number")
                            .arg(customCaption));
        if (state.customMultiplier() != confirmed.value)
            return fail(description +
                        QStringLiteral(": the custom multiplier became %1")
                            .arg(QString::fromStdString(state.customMultiplier().text())));
        if (state.multiplier() != confirmed.multiplierInForce)
            return fail(description + QStringLiteral(": the multiplier in force changed"));
    }
    if (shell_.openAuxiliaryCount() > 3)
        return fail(
            description +
            QStringLiteral(": %1 auxiliary windows are open").arg(shell_.openAuxiliaryCount()));
}

// Only the last lines are kept, so that a long run does not grow with its own history.
void RandomUser::remember(const QString& line)
{
    trail_ << line;
    while (trail_.size() > 12)
        trail_.removeFirst();
}

RandomUser::Met RandomUser::step(const QString& description, const std::function<void()>& action)
{
    --stepsLeft_;
    ++stepsDone_;
    remember(description);
    ++counts_[description.section(QLatin1Char(':'), 0, 0)];

    const Snapshot before = snapshot();
    Met met;
    {
        const testsupport::ModalWatch watch([&](QWidget* modal) {
            if (auto* box = qobject_cast<widgets::MessageBox*>(modal)) {
                met.message = true;
                ++counts_[QStringLiteral("messages")];
                remember(QStringLiteral("  message \"%1\" titled \"%2\"")
                             .arg(box->text().left(60), box->windowTitle()));
                if (random_.bounded(4) == 0)
                    box->close();
                else
                    testsupport::pressOk(box);
            } else {
                met.window = true;
                remember(QStringLiteral("  opened %1").arg(modal->objectName()));
                session(modal);
            }
        });
        action();
        // Windows and messages open once the handler that asked for them has returned.
        QCoreApplication::sendPostedEvents();
    }
    // The watch found a window it could not meet, and has said so.
    if (QTest::currentTestFailed())
        fail(description + QStringLiteral(": a window was not met as a modal window in time"));
    check(description);
    if (met.message && !(snapshot() == before))
        fail(description + QStringLiteral(": the state changed although a message was shown"));
    return met;
}

void RandomUser::actOnMainWindow()
{
    QWidget* main = shell_.window(widgets::WindowId::Main);
    if (!main)
        return fail(QStringLiteral("the main window is gone"));
    QList<QWidget*> controls;
    int pick = int(random_.bounded(100));
    for (const ControlGroup& group : mainWindowGroups) {
        if (pick < group.weight) {
            controls = shownControls(main, [&group](const QString& name) {
                const int number = numberIn(name, QLatin1String(group.prefix));
                return number >= group.first && number <= group.last;
            });
            break;
        }
        pick -= group.weight;
    }

    if (!controls.isEmpty()) {
        QWidget* control = controls.at(int(random_.bounded(qsizetype(controls.size()))));
        step(QStringLiteral("Form1: click %1").arg(control->objectName()), [&] { click(control); });
        // A user restores the window after minimising it.
        if (main->isMinimized())
            main->showNormal();
        return;
    }

    QList<QAction*> entries;
    for (QAction* action : main->findChildren<QAction*>())
        if (!action->objectName().isEmpty() && !action->isSeparator() && !action->menu() &&
            !endsTheProgram(action->objectName()))
            entries << action;
    if (entries.isEmpty())
        return fail(QStringLiteral("Form1 has no menu entries"));
    QAction* entry = entries.at(int(random_.bounded(qsizetype(entries.size()))));
    step(QStringLiteral("Form1: menu %1").arg(entry->objectName()), [&] { entry->trigger(); });
}

void RandomUser::session(QWidget* window)
{
    QPointer<QWidget> open(window);
    const QString name = window->objectName();
    check(QStringLiteral("%1 opened").arg(name));
    for (int budget = 1 + int(random_.bounded(6));
         budget > 0 && stepsLeft_ > 0 && open && open->isVisible(); --budget)
        actOn(open);
    if (open && open->isVisible())
        closeByButtonOrFrame(open);
    // The watch that handed the window over closes it then.
    if (open && open->isVisible())
        fail(QStringLiteral("%1 does not close").arg(name));
}

void RandomUser::actOn(QWidget* window)
{
    const QString name = window->objectName();
    if (name == QLatin1String("Form7")) {
        const int choice = int(random_.bounded(10));
        if (choice < 5)
            return typeIntoText(window);
        if (choice < 8)
            return confirmNumber(window);
    }
    if (random_.bounded(10) == 0)
        return clickMainWindowBelow(window);
    const QList<QWidget*> controls = shownControls(window, [](const QString& control) {
        return control != QLatin1String("Text1") && control != QLatin1String("Image3");
    });
    const int pick = int(random_.bounded(qsizetype(controls.size() + 1)));
    if (pick == controls.size()) {
        step(QStringLiteral("%1: close by the frame").arg(name), [&] { window->close(); });
        return;
    }
    QWidget* control = controls.at(pick);
    step(QStringLiteral("%1: click %2").arg(name, control->objectName()), [&] { click(control); });
}

// While a window is open above it, the main window takes no input.
void RandomUser::clickMainWindowBelow(QWidget* window)
{
    QWidget* main = shell_.window(widgets::WindowId::Main);
    const QList<QWidget*> controls = shownControls(main, [](const QString&) { return true; });
    if (controls.isEmpty())
        return;
    QWidget* control = controls.at(int(random_.bounded(qsizetype(controls.size()))));
    const Snapshot before = snapshot();
    const int open = shell_.openAuxiliaryCount();
    const QString description =
        QStringLiteral("Form1 below %1: click %2").arg(window->objectName(), control->objectName());
    // Through the window system, as a user's click comes, since only that path knows of
    // modal windows: a click handed straight to the widget would bypass them.
    const QPoint at = control->mapTo(main, control->rect().center());
    const Met met = step(description, [&] {
        QTest::mouseClick(main->windowHandle(), Qt::LeftButton, Qt::NoModifier, at);
    });
    if (met.message || met.window || !(snapshot() == before) || shell_.openAuxiliaryCount() != open)
        fail(description +
             QStringLiteral(": the main window reacted while a window above it was open"));
}

void RandomUser::closeByButtonOrFrame(QWidget* window)
{
    auto* button = window->findChild<QAbstractButton*>(QStringLiteral("Command1"));
    if (button && random_.bounded(2) == 0)
        step(QStringLiteral("%1: click Command1").arg(window->objectName()),
             [&] { click(button); });
    else
        step(QStringLiteral("%1: close by the frame").arg(window->objectName()),
             [&] { window->close(); });
}

QString RandomUser::nextTypedText()
{
    static const std::array<QString, 24> pieces{
        QStringLiteral("1"),       QStringLiteral("2"),
        QStringLiteral("5"),       QStringLiteral("0"),
        QStringLiteral("9"),       QStringLiteral("."),
        QStringLiteral("-"),       QStringLiteral("+"),
        QStringLiteral(" "),       QStringLiteral("１"),
        QStringLiteral("５"),      QStringLiteral("．"),
        QStringLiteral("－"),      QStringLiteral("　"),
        QStringLiteral("e"),       QStringLiteral("a"),
        QStringLiteral("×"),       QStringLiteral(","),
        QStringLiteral("0.00005"), QStringLiteral("32767"),
        QStringLiteral("32768"),   QStringLiteral("99999999999999999999"),
        QStringLiteral("2.5"),     QStringLiteral("-3"),
    };
    QString text;
    for (int count = int(random_.bounded(5)); count > 0; --count)
        text += pieces.at(random_.bounded(quint32(pieces.size())));
    return text;
}

void RandomUser::typeIntoText(QWidget* window)
{
    auto* text1 = window->findChild<QLineEdit*>(QStringLiteral("Text1"));
    if (!text1)
        return fail(QStringLiteral("Form7 has no Text1"));
    const QString typed = nextTypedText();
    const bool replace = random_.bounded(3) == 0;
    step(QStringLiteral("Form7: type \"%1\"%2")
             .arg(typed, replace ? QStringLiteral(" over the text") : QString()),
         [&] {
             if (replace) {
                 text1->selectAll();
                 QTest::keyClick(text1, Qt::Key_Backspace);
             }
             // Japanese text arrives from the input method as a committed string.
             QInputMethodEvent commit;
             commit.setCommitString(typed);
             QApplication::sendEvent(text1, &commit);
         });
}

void RandomUser::confirmNumber(QWidget* window)
{
    QPointer<QWidget> open(window);
    auto* text1 = window->findChild<QLineEdit*>(QStringLiteral("Text1"));
    auto* confirm = window->findChild<QWidget*>(QStringLiteral("Image3"));
    if (!text1 || !confirm)
        return fail(QStringLiteral("Form7 has no Text1 or no Image3"));
    const QString text = text1->text();
    const Snapshot before = snapshot();
    const QString description = QStringLiteral("Form7: confirm \"%1\"").arg(text);
    const bool refused = step(description, [&] { click(confirm); }).message;
    if (!failure_.isEmpty())
        return;

    const auto value = chem::readDecimal(text.toStdString());
    if (refused) {
        if (!open || !open->isVisible())
            fail(description + QStringLiteral(": refused, but the window closed"));
        return;
    }
    if (text.isEmpty())
        return fail(description + QStringLiteral(": an empty text was not refused"));
    if (open && open->isVisible())
        return fail(description + QStringLiteral(": accepted, but the window stayed open"));
    if (!value)
        return fail(description + QStringLiteral(": a text that is not a number was accepted"));
    confirmed_ = ConfirmedNumber{text, *value, before.state.multiplier()};
}

} // namespace robustness
