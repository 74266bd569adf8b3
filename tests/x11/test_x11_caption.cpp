// SPDX-FileCopyrightText: 2026 ハカリドン制作室
// SPDX-License-Identifier: MIT
// The main window's caption as the desktop shows it: what the window tells the X server
// (_NET_WM_NAME, WM_NAME) and what the window manager writes in its title bar
// (_NET_WM_VISIBLE_NAME, which a window manager sets only when it shows something other than
// _NET_WM_NAME). An empty caption must reach the title bar as nothing at all, not as a name
// put in its place.
#include "x11_desktop.h"

#include "app/start_up.h"
#include "ui/common/window_shell.h"

#include <QtTest>

#include <memory>

class X11CaptionTest : public QObject {
    Q_OBJECT
private slots:
    void titleBarShowsTheCaption_data();
    void titleBarShowsTheCaption();
};

void X11CaptionTest::titleBarShowsTheCaption_data()
{
    QTest::addColumn<QStringList>("clicks");
    QTest::addColumn<QString>("caption");
    QTest::newRow("at start") << QStringList{} << QStringLiteral("ハカリドン");
    QTest::newRow("hydrogen") << QStringList{"Image1"} << QStringLiteral(" H×0,");
    QTest::newRow("undo at start") << QStringList{"Command28"} << QString();
    QTest::newRow("clear, clear, undo")
        << QStringList{"Command27", "Command27", "Command28"} << QString();
    QTest::newRow("hydrogen, clear, oxygen, undo")
        << QStringList{"Image1", "Command27", "Image16", "Command28"} << QString();
}

void X11CaptionTest::titleBarShowsTheCaption()
{
    QFETCH(QStringList, clicks);
    QFETCH(QString, caption);
    const std::unique_ptr<widgets::WindowShell> shell = app::startProgram();
    QWidget* form1 = shell->window(widgets::WindowId::Main);
    QVERIFY(x11test::waitUntilFramed(*form1));
    for (const QString& name : clicks) {
        auto* control = form1->findChild<QWidget*>(name);
        QVERIFY2(control, qPrintable("no control " + name));
        QTest::mouseClick(control, Qt::LeftButton);
    }
    QCOMPARE(form1->windowTitle(), caption);
    const auto property = [form1](const char* name) {
        return x11test::textProperty(*form1, name).value_or(QStringLiteral("(not set)"));
    };
    QTRY_COMPARE(property("_NET_WM_NAME"), caption);
    QTRY_COMPARE(property("WM_NAME"), caption);
    QTRY_VERIFY2(!x11test::textProperty(*form1, "_NET_WM_VISIBLE_NAME") ||
                     property("_NET_WM_VISIBLE_NAME") == caption,
                 qPrintable(property("_NET_WM_VISIBLE_NAME")));
}

QTEST_MAIN(X11CaptionTest)
#include "test_x11_caption.moc"
