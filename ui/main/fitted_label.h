// SPDX-FileCopyrightText: 2026 ハカリドン制作室
// SPDX-License-Identifier: MIT
#pragma once

#include <QLabel>

namespace mainwindow {

// A label in a fixed place whose text must not be cut off: where a substitute face runs
// wider than the face the window was designed with, the text is set a little smaller. The
// text is measured when the label is shown, so that a label hidden at start opens no font
// until it is first seen.
class FittedLabel : public QLabel {
    Q_OBJECT
public:
    FittedLabel(const QFont& designedFont, QWidget* parent);

    void setFittedText(const QString& text);

    // What the text is ("原子番号"), which a screen reader hears before it, also in a flat
    // review of the window, while the label shows the text alone.
    void setMeaning(const QString& meaning) { meaning_ = meaning; }
    const QString& meaning() const { return meaning_; }

protected:
    void showEvent(QShowEvent* event) override;

private:
    void fit();

    QFont designedFont_;
    QString meaning_;
    bool fitted_ = false;
};

} // namespace mainwindow
