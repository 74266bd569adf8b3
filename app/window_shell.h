#pragma once

#include "chem/formula_accumulator.h"

#include <QObject>
#include <QPointer>
#include <QString>

#include <array>
#include <functional>
#include <vector>

class QWidget;

enum class WindowId { Form1, Form2, Form3, Form4, Form5, Form6, Form7 };
inline constexpr int windowCount = 7;

enum class MessageIcon { None, Information };

// The one place that creates, opens and closes the program's windows and shows its message
// boxes. It also owns the calculation state, the only state that windows share.
class WindowShell : public QObject {
    Q_OBJECT
public:
    using WindowFactory = std::function<QWidget*(WindowShell&, QWidget* parent)>;

    WindowShell();
    ~WindowShell() override;

    chem::FormulaAccumulator& state() { return state_; }

    // Each window is built from its factory at every opening, so nothing of an earlier
    // opening survives.
    void registerWindow(WindowId id, WindowFactory factory);

    // Builds and shows the main window; start-up runs nothing else.
    void start();

    // Opens the window modally over the top window and returns once it has been closed.
    void showModal(WindowId id);
    void closeWindow(QWidget* window);
    // Hides every window, stops the main window's timers and quits QCoreApplication::exec().
    // A test that ends the program runs QCoreApplication::exec() itself, as main() does: an
    // exit() outside exec() would leave every later event loop of the process returning at once.
    void endProgram();
    void showMessage(const QString& text, const QString& title,
                     MessageIcon icon = MessageIcon::None);

    // The open instance of a window, or nullptr while it is absent.
    QWidget* window(WindowId id) const;
    QWidget* topWindow() const;
    int openAuxiliaryCount() const { return int(stack_.size()); }
    bool hasEnded() const { return ended_; }

signals:
    void programEnded();

private:
    chem::FormulaAccumulator state_;
    std::array<WindowFactory, windowCount> factories_;
    QPointer<QWidget> mainWindow_;
    std::vector<std::pair<WindowId, QPointer<QWidget>>> stack_;
    bool ended_ = false;
};
