// SPDX-FileCopyrightText: 2026 ハカリドン制作室
// SPDX-License-Identifier: MIT
// The real-desktop layer itself: the tests after it rely on a window manager that frames
// windows, on reading a window's X properties, and on reading pixels back from the screen.
#include "x11_desktop.h"

#include <QGuiApplication>
#include <QWidget>
#include <QtTest>

class X11DesktopTest : public QObject {
    Q_OBJECT
private slots:
    void initTestCase();
    void runsOnX11();
    void windowManagerFramesTheWindow();
    void propertiesReadBackTheTitle();
    void screenShowsWhatWasPainted();

private:
    QWidget window_;
};

void X11DesktopTest::initTestCase()
{
    window_.setWindowTitle(QStringLiteral("枠の試験 × 1"));
    window_.setFixedSize(200, 100);
    QPalette red = window_.palette();
    red.setColor(QPalette::Window, QColor(255, 0, 0));
    window_.setPalette(red);
    window_.setAutoFillBackground(true);
    window_.show();
    QVERIFY2(x11test::waitUntilFramed(window_), "the window manager did not frame the window");
}

void X11DesktopTest::runsOnX11()
{
    QCOMPARE(QGuiApplication::platformName(), QStringLiteral("xcb"));
}

void X11DesktopTest::windowManagerFramesTheWindow()
{
    const std::optional<QMargins> frame = x11test::frameExtents(window_);
    QVERIFY(frame);
    QVERIFY2(frame->top() > frame->bottom(), "a frame without a title bar");
}

void X11DesktopTest::propertiesReadBackTheTitle()
{
    QCOMPARE(x11test::textProperty(window_, "_NET_WM_NAME"), window_.windowTitle());
    QCOMPARE(x11test::textProperty(window_, "NO_SUCH_PROPERTY_HERE"), std::nullopt);
    // What the window manager shows in the title bar.
    QTRY_COMPARE(x11test::textProperty(window_, "_NET_WM_VISIBLE_NAME"), window_.windowTitle());
}

void X11DesktopTest::screenShowsWhatWasPainted()
{
    const QImage pixels =
        x11test::screenPixels(QRect(window_.mapToGlobal(QPoint()), window_.size()));
    QCOMPARE(pixels.size(), window_.size() * window_.devicePixelRatio());
    for (int y = 0; y < pixels.height(); ++y)
        for (int x = 0; x < pixels.width(); ++x)
            QVERIFY2(pixels.pixel(x, y) == qRgb(255, 0, 0),
                     qPrintable(QStringLiteral("pixel %1, %2 is %3")
                                    .arg(x)
                                    .arg(y)
                                    .arg(QColor(pixels.pixel(x, y)).name())));
}

QTEST_MAIN(X11DesktopTest)
#include "test_x11_desktop.moc"
