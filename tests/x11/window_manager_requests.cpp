// SPDX-FileCopyrightText: 2026 ハカリドン制作室
// SPDX-License-Identifier: MIT
#include "window_manager_requests.h"

#include "x11_desktop.h"

#include <QApplication>
#include <QLineEdit>
#include <QProcess>
#include <QStringList>
#include <QtTest>

namespace x11test {
namespace {

bool run(const QString& tool, const QStringList& arguments)
{
    QProcess process;
    process.start(tool, arguments);
    return process.waitForFinished(5000) && process.exitStatus() == QProcess::NormalExit &&
           process.exitCode() == 0;
}

QString hexId(const QWidget& window)
{
    return QStringLiteral("0x%1").arg(window.winId(), 0, 16);
}

bool inState(const QWidget& window, QLatin1String state)
{
    return textProperty(window, "_NET_WM_STATE").value_or(QString()).contains(state);
}

} // namespace

bool requestMinimise(const QWidget& window, MinimiseRequest how)
{
    switch (how) {
    case MinimiseRequest::ChangeState:
        return run(QStringLiteral("xdotool"),
                   {QStringLiteral("windowminimize"), QString::number(window.winId())});
    case MinimiseRequest::NetWmState:
        return run(QStringLiteral("wmctrl"),
                   {QStringLiteral("-i"), QStringLiteral("-r"), hexId(window), QStringLiteral("-b"),
                    QStringLiteral("add,hidden")});
    }
    return false;
}

bool requestActivation(const QWidget& window)
{
    return run(QStringLiteral("xdotool"),
               {QStringLiteral("windowactivate"), QString::number(window.winId())});
}

bool requestClose(const QWidget& window)
{
    return run(QStringLiteral("wmctrl"),
               {QStringLiteral("-i"), QStringLiteral("-c"), hexId(window)});
}

namespace {

// xdotool's words for moving the pointer to a point; the X server takes what follows in the
// same command only after the move.
QStringList pointerTo(QPoint global)
{
    const QPoint device = global * qApp->devicePixelRatio();
    return {QStringLiteral("mousemove"), QString::number(device.x()), QString::number(device.y())};
}

} // namespace

bool movePointer(QPoint global)
{
    return run(QStringLiteral("xdotool"), pointerTo(global));
}

bool clickAt(QPoint global)
{
    return run(QStringLiteral("xdotool"), pointerTo(global)
                                              << QStringLiteral("click") << QStringLiteral("1"));
}

bool requestActivationAndClick(const QWidget& window, QPoint global)
{
    return run(QStringLiteral("xdotool"),
               QStringList{QStringLiteral("windowactivate"), QString::number(window.winId())}
                   << pointerTo(global) << QStringLiteral("click") << QStringLiteral("1"));
}

bool typeText(const QString& text)
{
    return run(QStringLiteral("xdotool"), {QStringLiteral("type"), text});
}

WId activeWindow()
{
    // "window id # 0x1200007", or "window id # 0x0" for none.
    QProcess xprop;
    xprop.start(QStringLiteral("xprop"), {QStringLiteral("-root"), QStringLiteral("-notype"),
                                          QStringLiteral("_NET_ACTIVE_WINDOW")});
    if (!xprop.waitForFinished(5000) || xprop.exitCode() != 0)
        return 0;
    return QString::fromLatin1(xprop.readAllStandardOutput())
        .section(u'#', 1)
        .trimmed()
        .section(u',', 0, 0)
        .toULongLong(nullptr, 0);
}

WId inputFocus()
{
    QProcess xdotool;
    xdotool.start(QStringLiteral("xdotool"), {QStringLiteral("getwindowfocus")});
    if (!xdotool.waitForFinished(5000) || xdotool.exitCode() != 0)
        return 0;
    return QString::fromLatin1(xdotool.readAllStandardOutput()).trimmed().toULongLong();
}

std::optional<WId> transientFor(const QWidget& window)
{
    // xprop shows a window property as "WM_TRANSIENT_FOR: window id # 0x1200007".
    QProcess xprop;
    xprop.start(QStringLiteral("xprop"),
                {QStringLiteral("-id"), QString::number(window.winId()), QStringLiteral("-notype"),
                 QStringLiteral("WM_TRANSIENT_FOR")});
    if (!xprop.waitForFinished(5000) || xprop.exitCode() != 0)
        return std::nullopt;
    const QString line = QString::fromLatin1(xprop.readAllStandardOutput()).trimmed();
    if (!line.startsWith(QLatin1String("WM_TRANSIENT_FOR: window id # ")))
        return std::nullopt;
    bool ok = false;
    const WId id = line.section(u'#', 1).trimmed().mid(2).toULongLong(&ok, 16);
    return ok ? std::optional(id) : std::nullopt;
}

std::optional<MotifHints> motifHints(const QWidget& window)
{
    // "0x3, 0x26, 0x1e, 0x0, 0x0": flags, functions, decorations, input mode, status
    const QStringList fields =
        textProperty(window, "_MOTIF_WM_HINTS").value_or(QString()).split(u',');
    if (fields.size() < 3)
        return std::nullopt;
    const auto number = [&](int index) { return fields[index].trimmed().toUInt(nullptr, 0); };
    return MotifHints{number(0), number(1), number(2)};
}

bool hiddenByWindowManager(const QWidget& window)
{
    return inState(window, QLatin1String("_NET_WM_STATE_HIDDEN"));
}

void verifyKeyboardReaches(const QWidget& window, int milliseconds)
{
    QTRY_COMPARE_WITH_TIMEOUT(activeWindow(), window.winId(), milliseconds);
    QTRY_COMPARE_WITH_TIMEOUT(inputFocus(), window.winId(), milliseconds);
    if (auto* typed = window.findChild<QLineEdit*>(QStringLiteral("Text1"))) {
        QVERIFY(typeText(QStringLiteral("12")));
        QTRY_COMPARE_WITH_TIMEOUT(typed->text(), QStringLiteral("12"), 5000);
    }
}

bool maximisedByWindowManager(const QWidget& window)
{
    return inState(window, QLatin1String("_NET_WM_STATE_MAXIMIZED_VERT")) &&
           inState(window, QLatin1String("_NET_WM_STATE_MAXIMIZED_HORZ"));
}

} // namespace x11test
