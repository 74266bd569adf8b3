// SPDX-FileCopyrightText: 2026 ハカリドン制作室
// SPDX-License-Identifier: MIT
#pragma once

#include "ui/common/click_tracker.h"

#include <QLabel>

namespace dialogs {

// A label that reports a click. Every label
// of the help windows is one, so that a click on a label never falls through to what lies
// beneath it; the windows connect only the labels that are links.
class ClickableLabel : public QLabel {
    Q_OBJECT
public:
    explicit ClickableLabel(const QString& text, QWidget* parent = nullptr);

    // A link is also a Tab stop (never focused by a click), shows a focus mark while it has
    // the focus, is pressed by Space and Return, and is heard as a link.
    void makeLink();
    bool isLink() const;

signals:
    void clicked();

protected:
    void mousePressEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    // QWidget's own handler passes the double-click on as a press, which would make a
    // double-click two clicks.
    void mouseDoubleClickEvent(QMouseEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void paintEvent(QPaintEvent* event) override;

private:
    widgets::ClickTracker clicks_;
};

} // namespace dialogs
