// SPDX-FileCopyrightText: 2026 ハカリドン制作室
// SPDX-License-Identifier: MIT
// Whether the Qt in use still leaves open a window that another client destroys, on bare Qt:
// a modal dialog destroyed from outside, looked at once Qt has handled the X server's word of
// it. Where Qt leaves it open, the program's fix must close it.
#include "outside_client.h"
#include "x11_desktop.h"

#include "app/destroyed_window_close.h"
#include "support/fault_finding.h"

#include <QApplication>
#include <QDialog>
#include <QtTest>

class DestroyedWindowTest : public QObject {
    Q_OBJECT
private slots:
    void faultAndFixGoTogether();
};

void DestroyedWindowTest::faultAndFixGoTogether()
{
    const x11test::EventWindows destroyed(app::destroyedWindow);
    QDialog window;
    window.setWindowModality(Qt::ApplicationModal);
    window.show();
    QVERIFY(x11test::waitUntilFramed(window));
    const WId id = window.winId();
    x11test::destroyFromOutside(window);
    QTRY_VERIFY_WITH_TIMEOUT(destroyed.seen.contains(id), 5000);
    QCoreApplication::processEvents();
    const bool leftOpen = window.isVisible() && QApplication::activeModalWidget() == &window;
    const bool fixApplies = app::leftOpenByQt(window);
    window.hide();
    faultwatch::settle({QStringLiteral("Qt " QT_VERSION_STR),
                        QStringLiteral("leaves open a window destroyed from outside"),
                        QStringLiteral("the close of windows destroyed from outside"), leftOpen,
                        fixApplies, true});
}

QTEST_MAIN(DestroyedWindowTest)
#include "test_x11_qt_fault_destroyed_window.moc"
