// SPDX-FileCopyrightText: 2026 ハカリドン制作室
// SPDX-License-Identifier: MIT
// Opening and closing each auxiliary window many times must leave the number of live
// widgets where it was: every opening builds the window afresh, so any widget that outlives
// its window grows without bound. Nor may an opening bring the style palettes it has not
// drawn with before: it names its cached pictures after them, and Qt keeps every name.
#include "soak/quiet_offscreen.h"

#include "app/start_up.h"
#include "support/modal.h"
#include "ui/common/dropped_pixmap_names_fix.h"
#include "ui/common/twips.h"
#include "ui/common/window_shell.h"

#include <QAbstractButton>
#include <QApplication>
#include <QLineEdit>
#include <QProxyStyle>
#include <QSet>
#include <QStyleFactory>
#include <QStyleOption>
#include <QtTest>

namespace {

constexpr int openings = 1000;

// Closes an auxiliary window the way a user does: every other time by its own button or
// click area, otherwise by the frame.
void closeAsUser(QWidget* window, bool byFrame)
{
    const QString name = window->objectName();
    if (byFrame) {
        window->close();
    } else if (name == QLatin1String("Form5")) {
        // The guide's picture closes it where no click area lies: on the pictured title bar.
        auto* picture = window->findChild<QWidget*>(QStringLiteral("Image1"));
        QVERIFY2(picture, "Form5 has no Image1");
        QTest::mouseClick(picture, Qt::LeftButton, Qt::NoModifier,
                          widgets::twips::point(1500, 150));
    } else if (name == QLatin1String("Form7")) {
        auto* text = window->findChild<QLineEdit*>(QStringLiteral("Text1"));
        auto* confirm = window->findChild<QWidget*>(QStringLiteral("Image3"));
        QVERIFY2(text && confirm, "Form7 has no Text1 or no Image3");
        QTest::keyClicks(text, QStringLiteral("2.5"));
        QTest::mouseClick(confirm, Qt::LeftButton, Qt::NoModifier, confirm->rect().center());
    } else {
        auto* button = window->findChild<QAbstractButton*>(QStringLiteral("Command1"));
        QVERIFY2(button, qPrintable(name + QStringLiteral(" has no Command1")));
        QTest::mouseClick(button, Qt::LeftButton, Qt::NoModifier, button->rect().center());
    }
}

// Below the program's style: the palettes that reach the style that draws.
class PaletteRecorder : public QProxyStyle {
public:
    PaletteRecorder()
        : QProxyStyle(QStyleFactory::create(QStringLiteral("Fusion")))
    {
    }

    void drawPrimitive(PrimitiveElement element, const QStyleOption* option, QPainter* painter,
                       const QWidget* widget) const override
    {
        record(option);
        QProxyStyle::drawPrimitive(element, option, painter, widget);
    }
    void drawControl(ControlElement element, const QStyleOption* option, QPainter* painter,
                     const QWidget* widget) const override
    {
        record(option);
        QProxyStyle::drawControl(element, option, painter, widget);
    }
    void drawComplexControl(ComplexControl control, const QStyleOptionComplex* option,
                            QPainter* painter, const QWidget* widget) const override
    {
        record(option);
        QProxyStyle::drawComplexControl(control, option, painter, widget);
    }

    mutable QSet<qint64> seen;

private:
    void record(const QStyleOption* option) const
    {
        if (option)
            seen.insert(option->palette.cacheKey());
    }
};

qsizetype liveWidgets()
{
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    return QApplication::allWidgets().size();
}

} // namespace

Q_DECLARE_METATYPE(widgets::WindowId)

class NoGrowthTest : public QObject {
    Q_OBJECT
private slots:
    void initTestCase() { robustness::dropOffscreenSizeHintWarnings(); }
    void openAndCloseManyTimes_data();
    void openAndCloseManyTimes();
    void reopeningBringsNoNewPalettes_data() { openAndCloseManyTimes_data(); }
    void reopeningBringsNoNewPalettes();
};

void NoGrowthTest::openAndCloseManyTimes_data()
{
    QTest::addColumn<widgets::WindowId>("id");
    QTest::newRow("Form2") << widgets::WindowId::About;
    QTest::newRow("Form3") << widgets::WindowId::HelpIndex;
    QTest::newRow("Form4") << widgets::WindowId::UsageGuide;
    QTest::newRow("Form5") << widgets::WindowId::ScreenGuide;
    QTest::newRow("Form6") << widgets::WindowId::Legend;
    QTest::newRow("Form7") << widgets::WindowId::MultiplierInput;
}

void NoGrowthTest::openAndCloseManyTimes()
{
    QFETCH(widgets::WindowId, id);
    const auto program = app::startProgram();
    widgets::WindowShell& shell = *program;

    int opened = 0;
    // Stops at the first opening that fails, so that a fault does not repeat a thousand times.
    auto openAndClose = [&](int rounds) {
        for (int round = 0; round < rounds && !QTest::currentTestFailed(); ++round) {
            const testsupport::ModalWatch watch([&](QWidget* window) {
                ++opened;
                closeAsUser(window, round % 2 == 1);
            });
            shell.showModal(id);
        }
    };
    // The first openings may fill caches of Qt's own (styles, fonts) that then stay.
    openAndClose(4);
    const qsizetype before = liveWidgets();
    opened = 0;
    openAndClose(openings);
    QCOMPARE(opened, openings);
    QCOMPARE(shell.openAuxiliaryCount(), 0);
    QCOMPARE(liveWidgets(), before);
}

void NoGrowthTest::reopeningBringsNoNewPalettes()
{
    QFETCH(widgets::WindowId, id);
    if constexpr (!widgets::pixmapCacheKeepsDroppedNames)
        QSKIP("this Qt forgets the names of the pictures it drops: new palettes cost nothing");
    const auto program = app::startProgram();
    auto* style = qobject_cast<QProxyStyle*>(QApplication::style());
    QVERIFY2(style, "the program's style is not its own");
    auto* recorder = new PaletteRecorder;
    style->setBaseStyle(recorder);

    auto openDrawAndClose = [&] {
        const testsupport::ModalWatch watch([&](QWidget* window) {
            window->grab();
            window->close();
        });
        program->showModal(id);
    };
    openDrawAndClose();
    openDrawAndClose();
    const QSet<qint64> known = recorder->seen;
    QVERIFY(!known.isEmpty());
    openDrawAndClose();
    QCOMPARE(recorder->seen.size(), known.size());
}

QTEST_MAIN(NoGrowthTest)
#include "test_no_growth.moc"
