// SPDX-FileCopyrightText: 2026 ハカリドン制作室
// SPDX-License-Identifier: MIT
// The mouse pointer after a window closes: over the window below it is the pointer of what
// lies under it, not the upward arrow of the control that opened the closed window. Clicks,
// moves and the closing come through the X server, as the user's do. Registered once per
// window manager (see CMakeLists.txt).
#include "window_manager_requests.h"
#include "x11_desktop.h"
#include "x11_pointer.h"

#include "app/start_up.h"
#include "support/modal.h"
#include "ui/common/window_shell.h"

#include <QApplication>
#include <QPointer>
#include <QScreen>
#include <QtTest>

namespace {

// How the opened window is closed: by its own button, or by the frame's close command.
enum class Closing { OwnButton, Frame };

QPoint centreOf(const QWidget& control)
{
    return control.mapToGlobal(control.rect().center());
}

} // namespace

Q_DECLARE_METATYPE(Closing)

class X11PointerTest : public QObject {
    Q_OBJECT
private slots:
    void afterClosing_data();
    void afterClosing();
};

void X11PointerTest::afterClosing_data()
{
    QTest::addColumn<QStringList>("path");
    QTest::addColumn<QString>("opener");
    QTest::addColumn<QString>("plain");
    QTest::addColumn<QString>("closer");
    QTest::addColumn<Closing>("closing");

    struct Opening {
        const char* name;
        QStringList path;   // to the window that holds the opener
        const char* opener; // a control with the upward arrow
        const char* plain;  // a control of the same window with the ordinary pointer
        const char* closer; // the opened window's own closing control
    };
    const Opening openings[] = {
        {"Form7 from the green bar", {}, "Image113", "Image16", nullptr},
        {"Form4 from Form3's link", {"HELPR"}, "Label4", "Command1", "Command1"},
        {"Form6 from Form5", {"HELPR", "Label3"}, "Image2", "Image10", "Command1"},
    };
    for (const Opening& opening : openings) {
        if (opening.closer)
            QTest::addRow("%s, own button", opening.name)
                << opening.path << opening.opener << opening.plain << opening.closer
                << Closing::OwnButton;
        QTest::addRow("%s, frame", opening.name)
            << opening.path << opening.opener << opening.plain << QString() << Closing::Frame;
    }
}

void X11PointerTest::afterClosing()
{
    QFETCH(QStringList, path);
    QFETCH(QString, opener);
    QFETCH(QString, plain);
    QFETCH(QString, closer);
    QFETCH(Closing, closing);

    const auto program = app::startProgram();
    QWidget* main = program->window(widgets::WindowId::Main);
    QVERIFY(x11test::waitUntilFramed(*main));
    // The two pointers as the main window shows them: the upward arrow, unlike the screen's
    // own pointer, and the ordinary one, unlike the upward arrow.
    QVERIFY(x11test::movePointer(main->screen()->geometry().bottomRight()));
    QImage screens;
    QTRY_VERIFY(!(screens = x11test::pointerImage()).isNull());
    QVERIFY(x11test::movePointer(centreOf(*main->findChild<QWidget*>("Image113"))));
    QImage upward;
    QTRY_VERIFY(!(upward = x11test::pointerImage()).isNull() && upward != screens);
    QVERIFY(x11test::movePointer(centreOf(*main->findChild<QWidget*>("Image16"))));
    QImage ordinary;
    QTRY_VERIFY(!(ordinary = x11test::pointerImage()).isNull() && ordinary != upward);

    bool checked = false;
    testsupport::through(*program, path, [&](QWidget* window) {
        QVERIFY(x11test::waitUntilFramed(*window));
        auto* openerControl = window->findChild<QWidget*>(opener);
        auto* plainControl = window->findChild<QWidget*>(plain);
        QVERIFY(openerControl && plainControl);
        QVERIFY(x11test::movePointer(centreOf(*plainControl)));
        QTRY_COMPARE(x11test::pointerImage(), ordinary);
        QVERIFY(x11test::movePointer(centreOf(*openerControl)));
        QTRY_COMPARE(x11test::pointerImage(), upward);

        {
            bool closed = false;
            const testsupport::ModalWatch watch([&](QWidget* opened) {
                const QPointer<QWidget> guard = opened;
                QVERIFY(x11test::waitUntilFramed(*opened));
                if (closing == Closing::Frame) {
                    QVERIFY(x11test::requestClose(*opened));
                } else {
                    auto* closeControl = opened->findChild<QWidget*>(closer);
                    QVERIFY(closeControl);
                    QVERIFY(x11test::clickAt(centreOf(*closeControl)));
                }
                QTRY_VERIFY_WITH_TIMEOUT(!guard, 5000);
                closed = true;
            });
            QVERIFY(x11test::clickAt(centreOf(*openerControl)));
            QTRY_VERIFY_WITH_TIMEOUT(closed, 10000);
        }
        QCOMPARE(QApplication::activeModalWidget(),
                 window == program->window(widgets::WindowId::Main) ? nullptr : window);

        // Over the plain control the pointer is the ordinary one again, and stays so.
        QVERIFY(x11test::movePointer(centreOf(*plainControl)));
        QTRY_COMPARE_WITH_TIMEOUT(x11test::pointerImage(), ordinary, 3000);
        QVERIFY(x11test::movePointer(centreOf(*openerControl)));
        QTRY_COMPARE(x11test::pointerImage(), upward);
        QVERIFY(x11test::movePointer(centreOf(*plainControl)));
        QTRY_COMPARE_WITH_TIMEOUT(x11test::pointerImage(), ordinary, 3000);
        checked = true;
    });
    QVERIFY(checked);
}

QTEST_MAIN(X11PointerTest)
#include "test_x11_pointer.moc"
