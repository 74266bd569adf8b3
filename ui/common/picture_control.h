// SPDX-FileCopyrightText: 2026 ハカリドン制作室
// SPDX-License-Identifier: MIT
#pragma once

#include "click_tracker.h"

#include <QImage>
#include <QPixmap>
#include <QWidget>

#include <functional>
#include <utility>

namespace widgets {

// A picture control or, without a picture, an invisible click area. The picture is drawn by
// code in device-independent pixels and rendered once for the screen's pixel ratio, so it
// stays sharp at any scale and costs nothing on later paints.
class PictureControl : public QWidget {
    Q_OBJECT
public:
    using Drawing = std::function<void(QPainter&, QSize)>;

    explicit PictureControl(QWidget* parent = nullptr);

    // drawnAtBuild, where given, is what the drawing draws at pixel ratio 1, drawn when the
    // program was built: at that ratio it is shown as it is.
    void setDrawing(Drawing drawing, QImage drawnAtBuild = {});
    bool hasDrawing() const { return bool(drawing_); }
    // Whether a click does something: a screen reader hears such a picture as a button.
    bool isPressable() const;
    // The rendered picture at the current pixel ratio (rendered now if need be).
    QPixmap picture();

    // A picture that the keyboard reaches without being a Tab stop or taking the focus on a
    // click: code gives it the focus (the arrow keys in the periodic table), it shows a focus
    // mark then, and Space or Return press it as a click does.
    void setReachableByKeys(bool reachable) { reachableByKeys_ = reachable; }
    bool isReachableByKeys() const { return reachableByKeys_; }

    // The name a screen reader hears when the control has no accessibleName, made only when one
    // asks: setting an accessibleName makes Qt build the control's accessible object at once,
    // even while no screen reader listens.
    using SpokenName = std::function<QString()>;
    void setSpokenName(SpokenName name) { spokenName_ = std::move(name); }
    QString spokenName() const { return spokenName_ ? spokenName_() : QString(); }
    // A control that shows and hides something (a series row) is heard as expanded while
    // that is shown; expandedChanged() tells screen readers that it has changed.
    using ExpandedState = std::function<bool()>;
    void setExpandedState(ExpandedState expanded) { expanded_ = std::move(expanded); }
    bool isExpandable() const { return bool(expanded_); }
    bool isExpanded() const { return expanded_ && expanded_(); }
    void expandedChanged();

    // Likewise what a screen reader gives as the control's description.
    void setSpokenDescription(SpokenName description)
    {
        spokenDescription_ = std::move(description);
    }
    QString spokenDescription() const
    {
        return spokenDescription_ ? spokenDescription_() : QString();
    }

signals:
    void clicked();

protected:
    void paintEvent(QPaintEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void mouseDoubleClickEvent(QMouseEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;

private:
    QPixmap rendered(qreal ratio) const;
    // The part of the control that is seen: inside its parent, and not under a sibling stacked
    // above it across a whole side (the table's cells overlap by a pixel or two, and the
    // border of a series row cuts off its tiles' lowest rows). The focus mark frames it.
    QRect seenPart() const;

    Drawing drawing_;
    SpokenName spokenName_;
    SpokenName spokenDescription_;
    ExpandedState expanded_;
    QImage drawnAtBuild_;
    QPixmap cache_;
    ClickTracker clicks_;
    bool reachableByKeys_ = false;
};

} // namespace widgets
