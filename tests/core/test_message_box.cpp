// SPDX-FileCopyrightText: 2026 ハカリドン制作室
// SPDX-License-Identifier: MIT
// The message box breaks its text into lines once per showing and takes its size once, before
// it is shown: a long total is thousands of lines, and a box resized after the window manager
// has framed it may be framed at the wrong size.
#include "app/start_up.h"
#include "chem/element_catalogue.h"
#include "chem/formula_accumulator.h"
#include "support/resizes.h"
#include "ui/common/message_box.h"
#include "ui/common/message_text.h"
#include "ui/common/window_shell.h"

#include <QApplication>
#include <QPushButton>
#include <QScrollArea>
#include <QScrollBar>
#include <QSignalSpy>
#include <QtTest>

#include <memory>

namespace {

QString totalOf(int entries)
{
    chem::FormulaAccumulator state;
    state.chooseMultiplier(2);
    for (int entry = 0; entry < entries; ++entry)
        state.addElement(chem::elementByNumber(entry % 2 ? 8 : 1));
    return QString::fromStdString(state.totalMessage());
}

} // namespace

class MessageBoxTest : public QObject {
    Q_OBJECT
private slots:
    void initTestCase();
    void breaksItsTextOnceAndKeepsItsSize_data();
    void breaksItsTextOnceAndKeepsItsSize();

private:
    std::unique_ptr<widgets::WindowShell> shell_;
};

void MessageBoxTest::initTestCase()
{
    shell_ = app::startProgram();
    QVERIFY(QTest::qWaitForWindowExposed(shell_->window(widgets::WindowId::Main)));
}

void MessageBoxTest::breaksItsTextOnceAndKeepsItsSize_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<widgets::MessageIcon>("icon");
    QTest::newRow("notice") << QStringLiteral("終了します") << widgets::MessageIcon::None;
    QTest::newRow("caution") << QStringLiteral("数字を入力してください")
                             << widgets::MessageIcon::Information;
    for (int entries : {1, 100, 1000, 10000})
        QTest::addRow("total of %d entries", entries)
            << totalOf(entries) << widgets::MessageIcon::None;
}

void MessageBoxTest::breaksItsTextOnceAndKeepsItsSize()
{
    QFETCH(QString, text);
    QFETCH(widgets::MessageIcon, icon);
    widgets::MessageBox box(icon, QStringLiteral("総質量"), text,
                            shell_->window(widgets::WindowId::Main));
    auto* lines = box.findChild<widgets::MessageText*>();
    QVERIFY(lines);
    QSignalSpy broken(lines, &widgets::MessageText::linesBroken);
    box.open();
    QVERIFY(QTest::qWaitForWindowExposed(&box));
    const testsupport::Resizes resizes(&box);
    const QSize shown = box.size();

    // What makes a label measure its text again: a layout request, a change of font, scrolling,
    // showing the window again, painting.
    QCoreApplication::postEvent(&box, new QEvent(QEvent::LayoutRequest));
    QEvent fontChange(QEvent::FontChange);
    QCoreApplication::sendEvent(&box, &fontChange);
    if (auto* scroller = box.findChild<QScrollArea*>())
        scroller->verticalScrollBar()->setValue(scroller->verticalScrollBar()->maximum());
    box.hide();
    box.show();
    QVERIFY(QTest::qWaitForWindowExposed(&box));
    box.repaint();
    QCoreApplication::processEvents();

    QCOMPARE(broken.count(), 1);
    QCOMPARE(box.size(), shown);
    QCOMPARE(resizes.count, 0);
    QVERIFY(box.okButton()->isVisible());
    QVERIFY(
        box.rect().contains(QRect(box.okButton()->mapTo(&box, QPoint()), box.okButton()->size())));
    box.okButton()->click();
    QVERIFY(!box.isVisible());
}

QTEST_MAIN(MessageBoxTest)
#include "test_message_box.moc"
