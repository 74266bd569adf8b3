// SPDX-FileCopyrightText: 2026 ハカリドン制作室
// SPDX-License-Identifier: MIT
// Every window, frame and title bar included, lies within the screen's available area, on
// small screens and at a scale factor of 2 too: where a window's stored place fits, the
// window keeps it; otherwise it moves just enough, and the auxiliary windows move with the
// main window. A window larger than the area (at a scale of 2 on 640 x 480 or 800 x 600)
// starts at its top-left corner, so that its title bar and menu stay within reach.
// Registered once per screen (see CMakeLists.txt).
#include "window_manager_requests.h"
#include "x11_desktop.h"

#include "app/start_up.h"
#include "app/window_factory.h"
#include "support/modal.h"
#include "ui/common/window_shell.h"

#include <QScreen>
#include <QtTest>

#include <cmath>
#include <memory>

using widgets::WindowId;

Q_DECLARE_METATYPE(WindowId)

namespace {

// The window manager gives the frame in the screen's pixels, the window's geometry is in
// device-independent ones.
QMargins frameMargins(const QWidget& window)
{
    const QMargins pixels = x11test::frameExtents(window).value_or(QMargins());
    const qreal ratio = window.devicePixelRatioF();
    const auto independent = [ratio](int length) { return int(std::ceil(length / ratio)); };
    return {independent(pixels.left()), independent(pixels.top()), independent(pixels.right()),
            independent(pixels.bottom())};
}

QRect frameOf(const QWidget& window)
{
    return window.geometry().marginsAdded(frameMargins(window));
}

// Where a window is stored to open, before anything moves it.
QRect storedPlace(widgets::WindowShell& shell, WindowId id)
{
    const std::unique_ptr<QWidget> window(app::createWindow(shell, id, nullptr));
    return window->geometry();
}

// xfwm4 (4.20) maximises of its own accord a window whose frame is at least as large as the
// work area, even one of fixed size: it takes the side borders away, leaves the window where it
// was and moves it no more. Its frame then starts inside the area by the border it lost.
constexpr int lostBorder = 8;

// Along one axis: a frame that fits the area lies within it; a longer one starts where the
// area starts (or just inside, maximised as above), so that its title bar and menu stay
// within reach.
bool reachable(int start, int length, int areaStart, int areaLength, bool maximised)
{
    if (length <= areaLength)
        return start >= areaStart && start + length <= areaStart + areaLength;
    if (maximised)
        return start >= areaStart && start <= areaStart + lostBorder;
    return start == areaStart;
}

bool reachable(const QWidget& window, const QRect& frame, const QRect& area)
{
    const bool maximised = x11test::maximisedByWindowManager(window);
    return reachable(frame.x(), frame.width(), area.x(), area.width(), maximised) &&
           reachable(frame.y(), frame.height(), area.y(), area.height(), maximised);
}

QString describe(const QRect& rect)
{
    return QStringLiteral("%1,%2 %3x%4")
        .arg(rect.x())
        .arg(rect.y())
        .arg(rect.width())
        .arg(rect.height());
}

} // namespace

class X11SmallScreensTest : public QObject {
    Q_OBJECT
private slots:
    void initTestCase();
    void windowFits_data();
    void windowFits();

private:
    QRect area_;
};

void X11SmallScreensTest::initTestCase()
{
    area_ = QGuiApplication::primaryScreen()->availableGeometry();
    qInfo("available area %s at a scale of %s", qPrintable(describe(area_)),
          qPrintable(qEnvironmentVariable("QT_SCALE_FACTOR", QStringLiteral("1"))));
}

void X11SmallScreensTest::windowFits_data()
{
    QTest::addColumn<QStringList>("path");
    QTest::addColumn<WindowId>("window");

    QTest::newRow("Form1") << QStringList{} << WindowId::Main;
    QTest::newRow("Form2") << QStringList{"verr"} << WindowId::About;
    QTest::newRow("Form3") << QStringList{"HELPR"} << WindowId::HelpIndex;
    QTest::newRow("Form4") << QStringList{"HELPR", "Label4"} << WindowId::UsageGuide;
    QTest::newRow("Form5") << QStringList{"HELPR", "Label3"} << WindowId::ScreenGuide;
    QTest::newRow("Form6") << QStringList{"HELPR", "Label3", "Image2"} << WindowId::Legend;
    QTest::newRow("Form7") << QStringList{"bai"} << WindowId::MultiplierInput;
}

void X11SmallScreensTest::windowFits()
{
    QFETCH(QStringList, path);
    QFETCH(WindowId, window);

    const auto program = app::startProgram();
    QWidget* main = program->window(WindowId::Main);
    QVERIFY(x11test::waitUntilFramed(*main));
    const QRect mainStored = storedPlace(*program, WindowId::Main);
    const QRect stored = storedPlace(*program, window);

    bool checked = false;
    testsupport::through(*program, path, [&](QWidget* open) {
        QVERIFY(x11test::waitUntilFramed(*open));
        // The first appearance may still move it once its frame is known.
        QTRY_VERIFY2_WITH_TIMEOUT(reachable(*open, frameOf(*open), area_),
                                  qPrintable(QStringLiteral("the frame %1 leaves the area %2")
                                                 .arg(describe(frameOf(*open)), describe(area_))),
                                  5000);
        // Where it fits at its stored place, beside the main window, it stays there.
        const QPoint mainMoved = main->geometry().topLeft() - mainStored.topLeft();
        const QRect expected = window == WindowId::Main ? mainStored : stored.translated(mainMoved);
        const QMargins frame = frameMargins(*open);
        if (area_.contains(expected.marginsAdded(frame)))
            QCOMPARE(open->geometry(), expected);
        checked = true;
    });
    QVERIFY(checked);
}

QTEST_MAIN(X11SmallScreensTest)
#include "test_x11_small_screens.moc"
