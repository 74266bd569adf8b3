// SPDX-FileCopyrightText: 2026 ハカリドン制作室
// SPDX-License-Identifier: MIT
#pragma once

#include "message_icon.h"

#include <QDialog>
#include <QString>

class QPushButton;
class QScrollArea;

namespace widgets {

class MessageText;

// The shell's message box: a text, a title, one OK button and either no icon or the
// information icon, laid out as Qt's own message box lays them out. It is sized once, before
// the window system first sees it, and breaks its text into lines once: wide enough for its
// whole title, a long text broken at about half the screen's width, and never larger than the
// screen's available area; a text too long for that scrolls inside it, with OK always in view.
class MessageBox : public QDialog {
    Q_OBJECT
public:
    MessageBox(MessageIcon icon, const QString& title, const QString& text, QWidget* parent);

    MessageIcon icon() const { return icon_; }
    QString text() const;
    QPushButton* okButton() const { return ok_; }

    void setVisible(bool visible) override;

protected:
    void showEvent(QShowEvent* event) override;

private:
    void fit();
    // The width of the box beside its text: margins, indent and icon.
    int besideText() const;
    QSize availableSize() const;
    QScrollArea* scrollText();

    MessageIcon icon_;
    MessageText* text_;
    QPushButton* ok_;
    int textColumn_ = 0;
    bool fitted_ = false;
};

} // namespace widgets
