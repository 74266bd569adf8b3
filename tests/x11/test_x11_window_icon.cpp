// SPDX-FileCopyrightText: 2026 ハカリドン制作室
// SPDX-License-Identifier: MIT
// The icon as the window manager reads it from the X server (_NET_WM_ICON), which a title bar
// and a task bar show: every size the program offers is there, in the 16 colours, at the usual
// pixel ratio and at twice it, for the main window and for a message box over it.
#include "x11_desktop.h"

#include "app/start_up.h"
#include "assets/app_icon.h"
#include "support/modal.h"
#include "support/standard_colours.h"
#include "ui/common/window_shell.h"

#include <QtTest>

#include <algorithm>
#include <memory>

class X11WindowIconTest : public QObject {
    Q_OBJECT
private slots:
    void initTestCase();
    void mainWindow();
    void messageBox();

private:
    static void checkIcons(const QWidget& window);

    std::unique_ptr<widgets::WindowShell> shell_;
};

void X11WindowIconTest::initTestCase()
{
    shell_ = app::startProgram();
    QVERIFY(x11test::waitUntilFramed(*shell_->window(widgets::WindowId::Main)));
}

void X11WindowIconTest::checkIcons(const QWidget& window)
{
    const QList<QImage> icons = x11test::iconProperty(window);
    QList<int> sides;
    for (const QImage& icon : icons) {
        QCOMPARE(icon.width(), icon.height());
        sides << icon.width();
        const QString foreign = testsupport::foreignColours(icon);
        QVERIFY2(foreign.isEmpty(),
                 qPrintable(QStringLiteral("%1 x %1: %2").arg(icon.width()).arg(foreign)));
    }
    // At a pixel ratio of 2 Qt hands each size over at twice its pixels (256 at most).
    QList<int> offered;
    for (const int side : pictures::iconSizes)
        offered << std::min(256, int(side * window.devicePixelRatio()));
    std::sort(sides.begin(), sides.end());
    QCOMPARE(sides, offered);
}

void X11WindowIconTest::mainWindow()
{
    checkIcons(*shell_->window(widgets::WindowId::Main));
}

void X11WindowIconTest::messageBox()
{
    bool seen = false;
    testsupport::duringModal(
        [&] { shell_->showMessage(QStringLiteral("水兵"), QStringLiteral("周期表早覚え")); },
        [&](QWidget* box) {
            seen = x11test::waitUntilFramed(*box);
            if (seen)
                checkIcons(*box);
            testsupport::pressOk(box);
        });
    QVERIFY(seen);
}

QTEST_MAIN(X11WindowIconTest)
#include "test_x11_window_icon.moc"
