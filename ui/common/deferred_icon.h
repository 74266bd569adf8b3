// SPDX-FileCopyrightText: 2026 ハカリドン制作室
// SPDX-License-Identifier: MIT
#pragma once

#include <QIcon>
#include <QIconEngine>

#include <functional>
#include <optional>

namespace widgets {

// An icon made only when it is first drawn or measured. A style's icon read from image files
// makes Qt load every image-format plugin to learn their formats; an icon that the first
// frame never shows need not cost that at start.
class DeferredIconEngine : public QIconEngine {
public:
    explicit DeferredIconEngine(std::function<QIcon()> make);

    void paint(QPainter* painter, const QRect& rect, QIcon::Mode mode, QIcon::State state) override;
    QPixmap pixmap(const QSize& size, QIcon::Mode mode, QIcon::State state) override;
    QPixmap scaledPixmap(const QSize& size, QIcon::Mode mode, QIcon::State state,
                         qreal scale) override;
    QSize actualSize(const QSize& size, QIcon::Mode mode, QIcon::State state) override;
    QList<QSize> availableSizes(QIcon::Mode mode, QIcon::State state) override;
    bool isNull() override;
    QIconEngine* clone() const override;

private:
    const QIcon& icon();

    std::function<QIcon()> make_;
    std::optional<QIcon> icon_;
};

} // namespace widgets
