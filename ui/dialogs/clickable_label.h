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

private:
    widgets::ClickTracker clicks_;
};

} // namespace dialogs
