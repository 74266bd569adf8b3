#pragma once

#include "ui/common/window_shell.h"

#include <QString>
#include <QTest>
#include <QWidget>

#include <memory>

class QAction;

// The real program, started as main() starts it: the shell, every window registered, the
// main window shown.
class RunningProgram {
public:
    RunningProgram();

    widgets::WindowShell& shell() { return *shell_; }
    chem::FormulaAccumulator& state() { return shell_->state(); }
    QWidget* mainWindow() const { return shell_->window(widgets::WindowId::Main); }
    QWidget* client() const;

    // A control of the main window by its name; fails the test when it does not exist.
    template <class Control = QWidget> Control* control(const QString& name) const
    {
        auto* found = mainWindow()->findChild<Control*>(name);
        if (!found)
            QTest::qFail(qPrintable("no control " + name), __FILE__, __LINE__);
        return found;
    }
    QString text(const QString& labelName) const;
    QAction* menuEntry(const QString& name) const;
    QString caption() const { return mainWindow()->windowTitle(); }

    // A click where the control lies on the screen: it reaches whatever the user would hit
    // there, nothing when the control is hidden.
    void clickWhere(const QString& name);
    void doubleClickWhere(const QString& name);
    // A press on the control, released outside it.
    void pressAndLeave(const QString& name);
    // The control the user hits at a point of the client area.
    QWidget* hitAt(QPoint clientPoint) const;

    // A source of a multiplier: a menu entry (ICHI … ICHINI) or an option button.
    void chooseMultiplier(const QString& sourceName);

private:
    QPoint centreInWindow(const QString& name) const;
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
