// SPDX-FileCopyrightText: 2026 ハカリドン制作室
// SPDX-License-Identifier: MIT
#include "x11_desktop.h"

#include <QCoreApplication>
#include <QGuiApplication>
#include <QPixmap>
#include <QProcess>
#include <QProcessEnvironment>
#include <QScreen>
#include <QTest>
#include <QWidget>

namespace x11test {
namespace {

// xprop's line for the property, without its name: "= value", or nothing when it is unset.
// Options go before the property's name ("-f", its name and "32c" print the value as numbers
// instead of xprop's own rendering).
std::optional<QByteArray> xpropValue(const QWidget& window, const char* property,
                                     const QStringList& options = {})
{
    QProcess xprop;
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    // Non-ASCII text comes as UTF-8 rather than as octal escapes.
    environment.insert(QStringLiteral("LC_ALL"), QStringLiteral("C.UTF-8"));
    xprop.setProcessEnvironment(environment);
    xprop.start(QStringLiteral("xprop"),
                QStringList{QStringLiteral("-id"), QString::number(window.winId()),
                            QStringLiteral("-notype")}
                    << options << QString::fromLatin1(property));
    if (!xprop.waitForFinished(5000) || xprop.exitCode() != 0)
        return std::nullopt;
    QByteArray line = xprop.readAllStandardOutput();
    if (line.endsWith('\n'))
        line.chop(1);
    const QByteArray prefix = QByteArray(property) + " =";
    if (!line.startsWith(prefix))
        return std::nullopt; // "PROPERTY:  not found."
    return line.mid(prefix.size()).trimmed();
}

// The first string of xprop's quoted list: "a", "b" gives a; backslash escapes (\" \\ \ooo)
// are undone. An empty value is the empty string.
QString firstQuotedString(const QByteArray& value)
{
    QByteArray bytes;
    if (!value.startsWith('"'))
        return QString::fromUtf8(value);
    for (qsizetype i = 1; i < value.size() && value[i] != '"'; ++i) {
        if (value[i] != '\\' || i + 1 >= value.size()) {
            bytes += value[i];
            continue;
        }
        ++i;
        int digits = 0;
        int code = 0;
        while (digits < 3 && i + digits < value.size() && value[i + digits] >= '0' &&
               value[i + digits] <= '7')
            code = code * 8 + (value[i + digits++] - '0');
        if (digits == 0) {
            bytes += value[i];
            continue;
        }
        bytes += char(code);
        i += digits - 1;
    }
    return QString::fromUtf8(bytes);
}

} // namespace

std::optional<QString> textProperty(const QWidget& window, const char* property)
{
    const std::optional<QByteArray> value = xpropValue(window, property);
    if (!value)
        return std::nullopt;
    return firstQuotedString(*value);
}

std::optional<QMargins> frameExtents(const QWidget& window)
{
    const std::optional<QByteArray> value = xpropValue(window, "_NET_FRAME_EXTENTS");
    if (!value)
        return std::nullopt;
    const QList<QByteArray> numbers = value->split(',');
    if (numbers.size() != 4)
        return std::nullopt;
    // left, right, top, bottom
    return QMargins(numbers[0].trimmed().toInt(), numbers[2].trimmed().toInt(),
                    numbers[1].trimmed().toInt(), numbers[3].trimmed().toInt());
}

QList<QImage> iconProperty(const QWidget& window)
{
    // "16, 16, 4278255615, ...": each icon's width and height, then its pixels as ARGB.
    QList<QImage> icons;
    // Read whole: xprop stops at 250,000 bytes unless told otherwise.
    const std::optional<QByteArray> value =
        xpropValue(window, "_NET_WM_ICON",
                   {QStringLiteral("-len"), QString::number(64 << 20), QStringLiteral("-f"),
                    QStringLiteral("_NET_WM_ICON"), QStringLiteral("32c")});
    if (!value)
        return icons;
    const QList<QByteArray> numbers = value->split(',');
    for (qsizetype at = 0; at + 2 <= numbers.size();) {
        const int width = numbers[at].trimmed().toInt();
        const int height = numbers[at + 1].trimmed().toInt();
        at += 2;
        if (width <= 0 || height <= 0 || at + qsizetype(width) * height > numbers.size())
            break;
        QImage icon(width, height, QImage::Format_ARGB32);
        for (int y = 0; y < height; ++y)
            for (int x = 0; x < width; ++x)
                icon.setPixel(x, y, QRgb(numbers[at++].trimmed().toUInt()));
        icons << icon;
    }
    return icons;
}

bool waitUntilFramed(QWidget& window, int timeoutMs)
{
    if (!QTest::qWaitForWindowExposed(&window, timeoutMs))
        return false;
    if (!QTest::qWaitFor([&window] { return frameExtents(window).has_value(); }, timeoutMs))
        return false;
    // Painted now, on the connection that later reads the screen back: the X server handles
    // one client's requests in order, so a later read sees these pixels.
    window.repaint();
    QCoreApplication::processEvents();
    return true;
}

QImage screenPixels(const QRect& globalRect)
{
    QScreen* screen = QGuiApplication::screenAt(globalRect.center());
    if (!screen)
        screen = QGuiApplication::primaryScreen();
    const QPoint onScreen = globalRect.topLeft() - screen->geometry().topLeft();
    return screen
        ->grabWindow(0, onScreen.x(), onScreen.y(), globalRect.width(), globalRect.height())
        .toImage()
        .convertToFormat(QImage::Format_RGB32);
}

} // namespace x11test
