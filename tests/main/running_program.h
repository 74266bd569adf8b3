// SPDX-FileCopyrightText: 2026 ハカリドン制作室
// SPDX-License-Identifier: MIT
#pragma once

#include "support/calculation_state.h"
#include "support/found.h"
#include "ui/common/window_shell.h"

#include <QString>
#include <QTest>
#include <QWidget>

#include <memory>
#include <optional>

class QAction;

// The real program, started as main() starts it: the shell, every window registered, the
// main window shown.
class RunningProgram {
public:
    RunningProgram();

    widgets::WindowShell& shell() { return *shell_; }
    const chem::FormulaAccumulator& state() const { return testsupport::calculationState(*shell_); }
    QWidget* mainWindow() const { return shell_->window(widgets::WindowId::Main); }
    QWidget* client() const;

    // A control of the main window by its name. When it does not exist the test fails and the
    // result is null: take it through REQUIRE_FOUND.
    template <class Control = QWidget> Control* control(const QString& name) const
    {
        return testsupport::child<Control>(mainWindow(), name);
    }
    QAction* menuEntry(const QString& name) const;
    // The text of a label; a missing label fails the test and reads "<no label …>".
    QString text(const QString& labelName) const;
    QString caption() const { return mainWindow()->windowTitle(); }

    // A click where the control lies on the screen: it reaches whatever the user would hit
    // there, nothing when the control is hidden. A missing control fails the test and is not
    // clicked; a caller that goes on checks QTest::currentTestFailed().
    void clickWhere(const QString& name);
    void doubleClickWhere(const QString& name);
    // A press on the control, released outside it.
    void pressAndLeave(const QString& name);
    // The control the user hits at a point of the client area.
    QWidget* hitAt(QPoint clientPoint) const;

    // A source of a multiplier: a menu entry (ICHI … ICHINI) or an option button.
    void chooseMultiplier(const QString& sourceName);
    // Confirms a number in the multiplier input window, opened from the menu; a window that
    // does not close on it fails the test.
    void enterCustomMultiplier(const QString& typed);

private:
    // Where the control's centre lies in the main window; nothing when it is missing.
    std::optional<QPoint> centreInWindow(const QString& name) const;
    std::unique_ptr<widgets::WindowShell> shell_;
};

// The base of the main window's tests: every test function meets a freshly started program.
class MainWindowTest : public QObject {
    Q_OBJECT
private slots:
    void init() { program = std::make_unique<RunningProgram>(); }
    void cleanup() { program.reset(); }

protected:
    std::unique_ptr<RunningProgram> program;
};
