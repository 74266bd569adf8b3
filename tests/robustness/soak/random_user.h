// SPDX-FileCopyrightText: 2026 ハカリドン制作室
// SPDX-License-Identifier: MIT
#pragma once

#include "chem/formula_accumulator.h"

#include <QMap>
#include <QRandomGenerator>
#include <QString>
#include <QStringList>

#include <functional>
#include <optional>

class QWidget;
namespace widgets {
class WindowShell;
}

namespace robustness {

// A user who clicks at random through the real windows of a started program: tiles that are
// shown, option buttons, menu entries, commands, toggles, the auxiliary windows and their
// controls, typed text in the multiplier input window. After every action it checks what
// must always hold, and stops at the first action that breaks it.
class RandomUser {
public:
    RandomUser(widgets::WindowShell& shell, quint32 seed);

    // Runs that many actions and returns the first broken rule, with the seed and the last
    // actions, or an empty text.
    QString run(int steps);
    // How many actions went to each window, and how many messages were answered.
    QString summary() const;

private:
    struct Snapshot {
        chem::FormulaAccumulator state;
        QString caption;
        QString customCaption;
        bool operator==(const Snapshot& other) const;
    };

    void actOnMainWindow();
    void session(QWidget* window);
    void actOn(QWidget* window);
    void typeIntoText(QWidget* window);
    void confirmNumber(QWidget* window);
    void closeByButtonOrFrame(QWidget* window);
    void clickMainWindowBelow(QWidget* window);

    struct Met {
        bool message = false;
        bool window = false;
    };
    // Runs one action; a message it shows is answered, a window it opens gets a session of
    // its own. Afterwards checks the rules, and that a message left the state as it was.
    Met step(const QString& description, const std::function<void()>& action);
    void check(const QString& description);
    void fail(const QString& what);
    void remember(const QString& line);
    Snapshot snapshot() const;
    QString nextTypedText();

    widgets::WindowShell& shell_;
    QRandomGenerator random_;
    quint32 seed_;
    int stepsLeft_ = 0;
    int stepsDone_ = 0;
    QString failure_;
    QStringList trail_;
    QMap<QString, int> counts_;
    // A number the input window took, which the main window applies once that window has
    // gone: the custom option then reads it as typed and keeps it, the multiplier in force
    // staying as it was.
    struct ConfirmedNumber {
        QString typed;
        chem::FixedPoint value;
        std::int16_t multiplierInForce;
    };
    std::optional<ConfirmedNumber> confirmed_;
};

} // namespace robustness
