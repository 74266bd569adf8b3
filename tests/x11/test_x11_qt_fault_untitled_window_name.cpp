// SPDX-FileCopyrightText: 2026 ハカリドン制作室
// SPDX-License-Identifier: MIT
// Whether the Qt in use still puts the application's name in the place of an empty window
// title, on bare Qt: a plain window with an empty title, read as the window manager reads it,
// and asked for its name as the accessibility bridge asks. Where it does, the program's fix for
// each must be in force.
#include "x11_desktop.h"

#include "support/fault_finding.h"
#include "ui/common/untitled_accessible_name_fix.h"
#include "ui/common/untitled_window_name_fix.h"

#include <QAccessible>
#include <QWidget>
#include <QtTest>

#include <memory>

class UntitledWindowNameTest : public QObject {
    Q_OBJECT
private slots:
    void init();
    void cleanup();
    void onTheTitleBar();
    void toScreenReaders();

private:
    // Whether the name is the application's; a name other than that or none fails the test.
    bool namedAfterApplication(const QString& name);

    std::unique_ptr<QWidget> window_;
};

void UntitledWindowNameTest::init()
{
    QCoreApplication::setApplicationName(QStringLiteral("hakaridon"));
    window_ = std::make_unique<QWidget>();
    window_->setWindowTitle(QString());
    window_->resize(200, 100);
    window_->show();
    QVERIFY(x11test::waitUntilFramed(*window_));
}

void UntitledWindowNameTest::cleanup()
{
    window_.reset();
}

bool UntitledWindowNameTest::namedAfterApplication(const QString& name)
{
    const bool named = name == QCoreApplication::applicationName();
    if (!named && !name.isEmpty())
        QTest::qFail(qPrintable("an untitled window is named " + name), __FILE__, __LINE__);
    return named;
}

void UntitledWindowNameTest::onTheTitleBar()
{
    const std::optional<QString> name = x11test::textProperty(*window_, "_NET_WM_NAME");
    QVERIFY2(name, "the window has no _NET_WM_NAME at all");
    const bool named = namedAfterApplication(*name);
    faultwatch::settle({QStringLiteral("Qt " QT_VERSION_STR),
                        QStringLiteral("names untitled windows after the application"),
                        QStringLiteral("the title of one NUL character"), named,
                        widgets::qtNamesUntitledWindows, faultwatch::qtVersionVerified()});
}

void UntitledWindowNameTest::toScreenReaders()
{
    const QAccessibleInterface* face = QAccessible::queryAccessibleInterface(window_.get());
    QVERIFY(face);
    const bool named = namedAfterApplication(face->text(QAccessible::Name));
    faultwatch::settle({QStringLiteral("Qt " QT_VERSION_STR),
                        QStringLiteral("names untitled windows after the application for "
                                       "screen readers"),
                        QStringLiteral("the main window's nameless interface"), named,
                        widgets::qtNamesUntitledWindowsForScreenReaders(), true});
}

QTEST_MAIN(UntitledWindowNameTest)
#include "test_x11_qt_fault_untitled_window_name.moc"
