// SPDX-FileCopyrightText: 2026 ハカリドン制作室
// SPDX-License-Identifier: MIT
// Whether the Qt in use still tells screen readers nothing they speak when a window's title
// changes, in a bare Qt program read through libatspi as Orca reads it. Where it does, the
// program must speak a new caption itself, and where it does not, it must not speak it too.
#include "accessibility_bus.h"
#include "screen_reader.h"

#include "support/fault_finding.h"

#include "ui/common/untold_title_fix.h"

#include <QtTest>

#include <memory>

using x11test::HeardEvent;
using x11test::ScreenReader;

class UntoldTitleTest : public QObject {
    Q_OBJECT
private slots:
    void faultAndFixGoTogether();
};

void UntoldTitleTest::faultAndFixGoTogether()
{
    x11test::ProgramOnAccessibilityBus program;
    const QString failure = program.start(QStringLiteral(BARE_QT_RETITLED_PROGRAM));
    QVERIFY2(failure.isEmpty(), qPrintable(failure));
    const QString nameChanged = QStringLiteral("object:property-change:accessible-name");
    ScreenReader reader(program.accessibilityBusAddress(), {nameChanged});
    AtspiAccessible* application = nullptr;
    QTRY_VERIFY_WITH_TIMEOUT((application = reader.application(program.processId())), 10000);
    QTRY_VERIFY_WITH_TIMEOUT(ScreenReader::isActiveWindow(application, QStringLiteral("untitled")),
                             10000);
    QVERIFY(x11test::typeKeys({QStringLiteral("x")}));
    // The label's new text is sent after the title's, so once it is heard the title's event,
    // if any, is too. What Orca speaks of a title is the text the event carries.
    const auto labelRenamed = [&] {
        for (const HeardEvent& event : reader.heard(nameChanged))
            if (event.role == ATSPI_ROLE_LABEL && event.name == u"x")
                return true;
        return false;
    };
    QTRY_VERIFY_WITH_TIMEOUT(labelRenamed(), 5000);
    bool told = false;
    for (const HeardEvent& event : reader.heard(nameChanged))
        told = told || (event.role == ATSPI_ROLE_FRAME && event.text == u"x");
    program.stop();
    // Where Qt tells the title, the program's notice as well would say it twice: a fix that
    // applies without the fault fails the check on any version.
    faultwatch::settle({QStringLiteral("Qt " QT_VERSION_STR),
                        QStringLiteral("leaves a new window title untold"),
                        QStringLiteral("the main window's spoken notice of its title"), !told,
                        widgets::qtLeavesTitlesUntold, true});
}

QTEST_MAIN(UntoldTitleTest)
#include "test_x11_qt_fault_untold_title.moc"
