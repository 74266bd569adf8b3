// SPDX-FileCopyrightText: 2026 ハカリドン制作室
// SPDX-License-Identifier: MIT
// The keyboard's way into the periodic table: from a group or period button or a series row
// into the table, across it as on a grid, a tile pressed by Space or Return as a click
// presses it, and out again; a mark on the focused tile that a mouse never brings.
#include "running_program.h"

#include <QAccessible>
#include <QImage>
#include <QtTest>

namespace {

// "D" Down, "U" Up, "L" Left, "R" Right, "H" Home, "E" End.
void pressArrows(QWidget* window, const QString& arrows)
{
    for (const QChar arrow : arrows) {
        const Qt::Key key = arrow == u'D'   ? Qt::Key_Down
                            : arrow == u'U' ? Qt::Key_Up
                            : arrow == u'L' ? Qt::Key_Left
                            : arrow == u'H' ? Qt::Key_Home
                            : arrow == u'E' ? Qt::Key_End
                                            : Qt::Key_Right;
        QTest::keyClick(window->focusWidget(), key);
    }
}

QString focusName(QWidget* window)
{
    return window->focusWidget() ? window->focusWidget()->objectName() : QStringLiteral("nothing");
}

} // namespace

class MainKeyboardTest : public MainWindowTest {
    Q_OBJECT
private slots:
    void arrowsMoveAsOnAGrid_data();
    void arrowsMoveAsOnAGrid();
    void pressKeyAddsAsAClickDoes_data();
    void pressKeyAddsAsAClickDoes();
    void heldKeyAddsOnce();
    void seriesToggleByKey();
    void leavingTheTable_data();
    void leavingTheTable();
    void focusedTileIsMarked();
    void clickGivesNoFocusMark();
    void focusMarkIsWhole_data();
    void focusMarkIsWhole();
    void tileIsFocusableToAScreenReader();
    void headingButtonsToldApart_data();
    void headingButtonsToldApart();

private:
    void start(const QString& control, bool showSeries);
};

void MainKeyboardTest::start(const QString& control, bool showSeries)
{
    if (showSeries) {
        program->clickWhere(QStringLiteral("Image75"));
        program->clickWhere(QStringLiteral("Image74"));
    }
    REQUIRE_FOUND(from, program->control(control));
    from->setFocus();
}

void MainKeyboardTest::arrowsMoveAsOnAGrid_data()
{
    QTest::addColumn<QString>("from");
    QTest::addColumn<bool>("showSeries");
    QTest::addColumn<QString>("arrows");
    QTest::addColumn<QString>("focused");

    QTest::newRow("group 16 down onto oxygen") << "Command16" << false << "D"
                                               << "Image16";
    QTest::newRow("down group 1 to sodium") << "Command1" << false << "DDD"
                                            << "Image12";
    QTest::newRow("group 13 starts at boron, under the gap") << "Command13" << false << "D"
                                                             << "Image25";
    QTest::newRow("boron left over the gap to beryllium") << "Command13" << false << "DL"
                                                          << "Image7";
    QTest::newRow("nothing above boron") << "Command13" << false << "DU"
                                         << "Image25";
    QTest::newRow("period 4 right onto potassium") << "Command22" << false << "R"
                                                   << "Image3";
    QTest::newRow("period 1 from hydrogen over the gap to helium") << "Command19" << false << "RR"
                                                                   << "Image30";
    QTest::newRow("helium at the right edge stays") << "Command19" << false << "RRR"
                                                    << "Image30";
    QTest::newRow("group 3 down to the lanthanide toggle") << "Command3" << false << "DDD"
                                                           << "Image75";
    QTest::newRow("group 3 down to the actinide toggle") << "Command3" << false << "DDDD"
                                                         << "Image74";
    QTest::newRow("hidden series rows are passed over") << "Command3" << false << "DDDDD"
                                                        << "Image74";
    QTest::newRow("shown lanthanides lie under group 3") << "Command3" << true << "DDDDD"
                                                         << "Image76";
    QTest::newRow("shown actinides under them") << "Command3" << true << "DDDDDD"
                                                << "Image91";
    QTest::newRow("series row right onto its first tile") << "Picture1" << true << "R"
                                                          << "Image76";
    QTest::newRow("across the series row") << "Picture1" << true << "RR"
                                           << "Image77";
    const QString toLutetiumThenUp = "R" + QString(14, u'R') + "U";
    QTest::newRow("lutetium up to astatine, over period 7's gap")
        << "Picture1" << true << toLutetiumThenUp << "Image61";
    QTest::newRow("actinium up to lanthanum") << "Picture2" << true << "RU"
                                              << "Image76";
    QTest::newRow("group 5 over period 7's gap to praseodymium") << "Command5" << true << "DDDD"
                                                                 << "Image78";
    QTest::newRow("group 1 not entered by Right") << "Command1" << false << "R"
                                                  << "Command2";
    QTest::newRow("Home from oxygen to lithium") << "Command16" << false << "DH"
                                                 << "Image2";
    QTest::newRow("End from lithium to neon") << "Command1" << false << "DDE"
                                              << "Image20";
    QTest::newRow("End of the lanthanides is lutetium") << "Picture1" << true << "RE"
                                                        << "Image90";
    QTest::newRow("Home in period 6 to caesium") << "Command5" << false << "DDDDH"
                                                 << "Image5";
}

void MainKeyboardTest::arrowsMoveAsOnAGrid()
{
    QFETCH(QString, from);
    QFETCH(bool, showSeries);
    QFETCH(QString, arrows);
    QFETCH(QString, focused);

    start(from, showSeries);
    if (QTest::currentTestFailed())
        return;
    pressArrows(program->mainWindow(), arrows);
    QCOMPARE(focusName(program->mainWindow()), focused);
}

void MainKeyboardTest::pressKeyAddsAsAClickDoes_data()
{
    QTest::addColumn<Qt::Key>("key");
    QTest::newRow("Space") << Qt::Key_Space;
    QTest::newRow("Return") << Qt::Key_Return;
    QTest::newRow("Enter") << Qt::Key_Enter;
}

void MainKeyboardTest::pressKeyAddsAsAClickDoes()
{
    QFETCH(Qt::Key, key);

    program->chooseMultiplier(QStringLiteral("Option2"));
    start(QStringLiteral("Command16"), false);
    pressArrows(program->mainWindow(), QStringLiteral("D"));
    QTest::keyClick(program->mainWindow()->focusWidget(), key);
    QCOMPARE(program->caption(), QStringLiteral(" O×2,"));
    QCOMPARE(program->text(QStringLiteral("genso")), QStringLiteral("O"));
    QCOMPARE(program->text(QStringLiteral("banngou")), QStringLiteral("8"));
    QCOMPARE(program->text(QStringLiteral("name1")), QStringLiteral("酸素"));
    QCOMPARE(program->text(QStringLiteral("Label3")), QStringLiteral("O"));
    QCOMPARE(program->text(QStringLiteral("atai")), QStringLiteral("16"));
    QCOMPARE(focusName(program->mainWindow()), QStringLiteral("Image16"));
}

void MainKeyboardTest::heldKeyAddsOnce()
{
    start(QStringLiteral("Command1"), false);
    pressArrows(program->mainWindow(), QStringLiteral("D"));
    QWidget* hydrogen = program->mainWindow()->focusWidget();
    QTest::keyPress(hydrogen, Qt::Key_Space);
    QKeyEvent repeat(QEvent::KeyPress, Qt::Key_Space, Qt::NoModifier, QStringLiteral(" "), true);
    QCoreApplication::sendEvent(hydrogen, &repeat);
    QTest::keyRelease(hydrogen, Qt::Key_Space);
    QCOMPARE(program->caption(), QStringLiteral(" H×0,"));
}

void MainKeyboardTest::seriesToggleByKey()
{
    start(QStringLiteral("Command3"), false);
    pressArrows(program->mainWindow(), QStringLiteral("DDD"));
    QTest::keyClick(program->mainWindow()->focusWidget(), Qt::Key_Space);
    REQUIRE_FOUND(lanthanides, program->control(QStringLiteral("Picture1")));
    QVERIFY(lanthanides->isVisible());
    QCOMPARE(program->caption(), QStringLiteral("ハカリドン"));
    pressArrows(program->mainWindow(), QStringLiteral("DD"));
    QCOMPARE(focusName(program->mainWindow()), QStringLiteral("Image76"));
}

void MainKeyboardTest::leavingTheTable_data()
{
    QTest::addColumn<QString>("from");
    QTest::addColumn<QString>("arrows");
    QTest::addColumn<Qt::Key>("key");
    QTest::addColumn<Qt::KeyboardModifiers>("modifiers");
    QTest::addColumn<QString>("focused");

    const Qt::KeyboardModifiers none;
    QTest::newRow("Escape back to the group button")
        << "Command16"
        << "DD" << Qt::Key_Escape << none << "Command16";
    QTest::newRow("Escape back to the period button")
        << "Command20"
        << "RR" << Qt::Key_Escape << none << "Command20";
    QTest::newRow("Tab on after the group button") << "Command16"
                                                   << "DDR" << Qt::Key_Tab << none << "Command17";
    QTest::newRow("Shift+Tab back before the group button")
        << "Command16"
        << "D" << Qt::Key_Tab << Qt::KeyboardModifiers(Qt::ShiftModifier) << "Command15";
    QTest::newRow("Tab on after the last period button") << "Command25"
                                                         << "R" << Qt::Key_Tab << none << "Option1";
}

void MainKeyboardTest::leavingTheTable()
{
    QFETCH(QString, from);
    QFETCH(QString, arrows);
    QFETCH(Qt::Key, key);
    QFETCH(Qt::KeyboardModifiers, modifiers);
    QFETCH(QString, focused);

    start(from, false);
    pressArrows(program->mainWindow(), arrows);
    QVERIFY(focusName(program->mainWindow()).startsWith(u"Image"));
    QTest::keyClick(program->mainWindow()->focusWidget(), key, modifiers);
    QCOMPARE(focusName(program->mainWindow()), focused);
    QCOMPARE(program->caption(), QStringLiteral("ハカリドン"));
}

void MainKeyboardTest::focusedTileIsMarked()
{
    QWidget* main = program->mainWindow();
    QVERIFY(QTest::qWaitForWindowActive(main));
    REQUIRE_FOUND(oxygen, program->control(QStringLiteral("Image16")));
    const QImage plain = oxygen->grab().toImage();
    start(QStringLiteral("Command16"), false);
    pressArrows(main, QStringLiteral("D"));
    QTRY_VERIFY(oxygen->hasFocus());
    QVERIFY2(oxygen->grab().toImage() != plain, "the focused tile looks as it did");
    pressArrows(main, QStringLiteral("D"));
    QCOMPARE(oxygen->grab().toImage(), plain);
}

void MainKeyboardTest::clickGivesNoFocusMark()
{
    QWidget* main = program->mainWindow();
    QVERIFY(QTest::qWaitForWindowActive(main));
    REQUIRE_FOUND(oxygen, program->control(QStringLiteral("Image16")));
    const QImage plain = oxygen->grab().toImage();
    program->clickWhere(QStringLiteral("Image16"));
    QCOMPARE(program->caption(), QStringLiteral(" O×0,"));
    QCOMPARE(focusName(main), QStringLiteral("Command1"));
    QCOMPARE(oxygen->grab().toImage(), plain);
}

void MainKeyboardTest::focusMarkIsWhole_data()
{
    QTest::addColumn<QString>("from");
    QTest::addColumn<bool>("showSeries");
    QTest::addColumn<QString>("arrows");
    QTest::addColumn<qreal>("ratio"); // the pixel ratio the window is drawn at

    struct Row {
        const char* name;
        const char* from;
        bool showSeries;
        const char* arrows;
    };
    const Row rows[] = {
        {"oxygen, under fluorine's left edge and sulphur's top", "Command16", false, "D"},
        {"francium, with nothing below", "Command1", false, "DDDDDDD"},
        {"the lanthanide toggle, over the shown row", "Command3", true, "DDD"},
        {"lanthanum, cut by its row's border", "Picture1", true, "R"},
        {"lutetium, at the row's end", "Picture1", true, "RE"},
    };
    for (const Row& row : rows)
        for (const qreal ratio : {1.0, 2.0})
            QTest::addRow("%s at %gx", row.name, ratio)
                << row.from << row.showSeries << row.arrows << ratio;
}

// The mark's four sides are seen in the window, where the tiles overlap their neighbours.
void MainKeyboardTest::focusMarkIsWhole()
{
    QFETCH(QString, from);
    QFETCH(bool, showSeries);
    QFETCH(QString, arrows);
    QFETCH(qreal, ratio);

    QWidget* main = program->mainWindow();
    QVERIFY(QTest::qWaitForWindowActive(main));
    start(from, showSeries);
    pressArrows(main, arrows);
    QWidget* tile = main->focusWidget();
    QVERIFY(tile && tile->objectName().startsWith(u"Image"));
    const QRect place(tile->mapTo(main, QPoint(0, 0)), tile->size());
    QImage seen(place.size() * ratio, QImage::Format_ARGB32_Premultiplied);
    seen.setDevicePixelRatio(ratio);
    seen.fill(Qt::transparent);
    main->render(&seen, QPoint(), QRegion(place));

    // The red pixels' bounds, then each side of them red from end to end but for the corners,
    // which the mark's joins bevel, as wide as its line.
    const QRgb red = qRgb(255, 0, 0);
    QRect bounds;
    for (int y = 0; y < seen.height(); ++y)
        for (int x = 0; x < seen.width(); ++x)
            if (seen.pixel(x, y) == red)
                bounds |= QRect(x, y, 1, 1);
    QVERIFY2(!bounds.isEmpty(), "no mark");
    const int corner = qRound(2 * ratio);
    QStringList broken;
    for (int x = bounds.left() + corner; x <= bounds.right() - corner; ++x) {
        if (seen.pixel(x, bounds.top()) != red)
            broken << QStringLiteral("top at %1").arg(x);
        if (seen.pixel(x, bounds.bottom()) != red)
            broken << QStringLiteral("bottom at %1").arg(x);
    }
    for (int y = bounds.top() + corner; y <= bounds.bottom() - corner; ++y) {
        if (seen.pixel(bounds.left(), y) != red)
            broken << QStringLiteral("left at %1").arg(y);
        if (seen.pixel(bounds.right(), y) != red)
            broken << QStringLiteral("right at %1").arg(y);
    }
    QVERIFY2(broken.isEmpty(), qPrintable(broken.join(u", ")));
}

void MainKeyboardTest::tileIsFocusableToAScreenReader()
{
    QAccessible::setActive(true);
    REQUIRE_FOUND(oxygen, program->control(QStringLiteral("Image16")));
    QAccessibleInterface* tile = QAccessible::queryAccessibleInterface(oxygen);
    QVERIFY(tile);
    QVERIFY(tile->state().focusable);
    QCOMPARE(tile->role(), QAccessible::Button);
}

void MainKeyboardTest::headingButtonsToldApart_data()
{
    QTest::addColumn<QString>("button");
    QTest::addColumn<QString>("description");
    QTest::newRow("group 1") << "Command1"
                             << "1族";
    QTest::newRow("group 18") << "Command18"
                              << "18族";
    QTest::newRow("period 1") << "Command19"
                              << "1周期";
    QTest::newRow("period 7") << "Command25"
                              << "7周期";
    QTest::newRow("a command has none") << "Command26" << QString();
}

void MainKeyboardTest::headingButtonsToldApart()
{
    QFETCH(QString, button);
    QFETCH(QString, description);
    QAccessible::setActive(true);
    REQUIRE_FOUND(control, program->control(button));
    QAccessibleInterface* heard = QAccessible::queryAccessibleInterface(control);
    QVERIFY(heard);
    QCOMPARE(heard->text(QAccessible::Description), description);
}

QTEST_MAIN(MainKeyboardTest)
#include "test_main_keyboard.moc"
