// SPDX-FileCopyrightText: 2026 ハカリドン制作室
// SPDX-License-Identifier: MIT
#pragma once

#include <QProxyStyle>
#include <QtGlobal>

namespace widgets {

// Qt's fault: an image reader asked for a picture in a format that Qt reads itself (PNG, from
// a file or from Qt's own resources) first loads every image-format plugin installed, to ask
// each whether it reads that format too. Seen in Qt 6.4.2 (Debian 12: the gif, ico and jpeg
// plugins and libjpeg, 2.5 M instructions and 0.2 MiB at start) and in Qt 6.8.2 (Debian 13);
// gone in Qt 6.11.2 (Debian unstable). The versions between were not tried, and keep the fix,
// which costs nothing where the fault is gone. No upstream report was found.
// test_qt_fault_image_plugins tells whether the Qt in use still has it.
inline constexpr bool imageReaderLoadsEveryPlugin = QT_VERSION < QT_VERSION_CHECK(6, 11, 0);

// Where Qt has that fault, the application's style makes the menu bar's extension icon only
// when it is first drawn: Qt's style reads it from PNG files whenever a menu bar is built, and
// the button shows only on a menu bar too narrow for its menus.
class DeferredExtensionIconStyle : public QProxyStyle {
public:
    using QProxyStyle::QProxyStyle;

    QIcon standardIcon(StandardPixmap icon, const QStyleOption* option = nullptr,
                       const QWidget* widget = nullptr) const override;
};

} // namespace widgets
