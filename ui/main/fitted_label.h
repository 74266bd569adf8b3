#pragma once

#include <QLabel>

namespace mainwindow {

// A label in a fixed place whose text must not be cut off: where a substitute face runs
// wider than the face the window was designed with, the text is set a little smaller.
class FittedLabel : public QLabel {
    Q_OBJECT
public:
    FittedLabel(const QFont& designedFont, QWidget* parent);

    void setFittedText(const QString& text);

private:
    QFont designedFont_;
};

} // namespace mainwindow
