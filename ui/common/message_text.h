// SPDX-FileCopyrightText: 2026 ハカリドン制作室
// SPDX-License-Identifier: MIT
#pragma once

#include <QSize>
#include <QString>
#include <QTextLayout>
#include <QWidget>

namespace widgets {

// A message's text, broken into lines once and drawn as broken. A label would break its text
// again at every question a layout asks about its size: for the total of thousands of entries
// that is thousands of lines, a hundred times over.
class MessageText : public QWidget {
    Q_OBJECT
public:
    MessageText(const QString& text, QWidget* parent);

    const QString& text() const { return text_; }
    // Breaks the text into lines at most width wide, at word boundaries where a word fits.
    // From then on sizeHint() is the size it takes: all of width if a line had to be broken,
    // else its widest line.
    void breakLines(int width);
    QSize sizeHint() const override { return broken_; }
    QSize minimumSizeHint() const override { return broken_; }

signals:
    // Each time the text is broken into lines.
    void linesBroken();

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    QString text_;
    QTextLayout lines_;
    QSize broken_;
};

} // namespace widgets
