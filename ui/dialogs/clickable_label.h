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
    using QLabel::QLabel;

signals:
    void clicked();

protected:
    void mousePressEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    // QWidget's own handler passes the double-click on as a press, which would make a
    // double-click two clicks.
    void mouseDoubleClickEvent(QMouseEvent* event) override;

private:
    widgets::ClickTracker clicks_;
};

} // namespace dialogs
