#pragma once

#include <QMessageBox>

class QScrollArea;

namespace widgets {

// The shell's message box. Qt sizes a message box for its text alone: a short text gives a
// box too narrow for the window manager to show its title, and a long one (the total of
// thousands of entries) a box taller than the screen, with its OK button out of reach. This
// box is wide enough for its whole title and never larger than the screen's available area;
// a text too long for that scrolls inside it, with OK always in view.
class FittedMessageBox : public QMessageBox {
    Q_OBJECT
public:
    FittedMessageBox(Icon icon, const QString& title, const QString& text, QWidget* parent);

protected:
    bool event(QEvent* event) override;
    void showEvent(QShowEvent* event) override;

private:
    // Qt sizes the box again on every layout request; this corrects its size after each.
    void fit();
    QSize availableSize() const;
    void scrollText(int width);

    QScrollArea* scroller_ = nullptr;
    int scrolledWidth_ = 0;
};

} // namespace widgets
