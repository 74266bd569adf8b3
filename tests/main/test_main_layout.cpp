// SPDX-FileCopyrightText: 2026 ハカリドン制作室
// SPDX-License-Identifier: MIT
#include "running_program.h"

#include "assets/fonts.h"
#include "support/spoken_name.h"

#include <QAccessible>
#include <QAction>
#include <QApplication>
#include <QFontMetrics>
#include <QLabel>
#include <QMainWindow>
#include <QMenu>
#include <QMenuBar>
#include <QRadioButton>
#include <QTimer>
#include <QtTest>

#include <memory>

namespace {

// The nearest ancestor with a name: the window's client area, a frame or a series row.
QString containerOf(QWidget* widget)
{
    for (QWidget* parent = widget->parentWidget(); parent; parent = parent->parentWidget())
        if (!parent->objectName().isEmpty())
            return parent->objectName();
    return {};
}

QStringList names(const QList<QAction*>& actions)
{
    QStringList result;
    for (QAction* action : actions)
        result << (action->menu() ? action->menu()->objectName() : action->objectName()) + u'=' +
                      action->text();
    return result;
}

// The entries of a menu of the main window; a missing menu fails the test and has none.
QStringList entriesOf(const RunningProgram& program, const char* menu)
{
    auto* found = program.control<QMenu>(menu);
    return found ? names(found->actions()) : QStringList();
}

} // namespace

class MainLayoutTest : public MainWindowTest {
    Q_OBJECT
private slots:
    void windowPlaceAndSize();
    void controlGeometry_data();
    void controlGeometry();
    void stacking_data();
    void stacking();
    void startState();
    void tabOrder();
    void pointers();
    void accessibleNames();
    void displaysSayWhatTheyShow();
    void fontsAndColours_data();
    void fontsAndColours();
    void framesLightGrey_data();
    void framesLightGrey();
    void menuBar();
};

void MainLayoutTest::windowPlaceAndSize()
{
    auto* main = static_cast<QMainWindow*>(program->mainWindow());
    QWidget* client = main->centralWidget();
    QCOMPARE(client->size(), QSize(632, 236));
    QCOMPARE(client->mapToGlobal(QPoint(0, 0)), QPoint(196, 120));
    QCOMPARE(client->y(), main->menuBar()->height());
    QCOMPARE(main->minimumSize(), main->maximumSize());
    QCOMPARE(main->size(), QSize(632, 236 + main->menuBar()->height()));
    QVERIFY(!main->windowIcon().isNull());
    QCOMPARE(main->palette().color(QPalette::Window), QColor(192, 192, 192));
}

void MainLayoutTest::controlGeometry_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("container");
    QTest::addColumn<QRect>("rect");

    const auto row = [](const char* name, const char* container, QRect rect) {
        QTest::newRow(name) << QString::fromUtf8(name) << QString::fromUtf8(container) << rect;
    };
    // Group and period buttons.
    row("Command1", "client", {40, 8, 25, 18});
    row("Command6", "client", {160, 8, 25, 18});
    row("Command18", "client", {448, 8, 25, 18});
    row("Command19", "client", {8, 32, 25, 18});
    row("Command25", "client", {8, 128, 25, 18});
    // A tile in every period, both blank cells and both ends of each series row.
    row("Image1", "client", {40, 32, 25, 18});
    row("Image30", "client", {448, 32, 25, 18});
    row("Image16", "client", {400, 48, 25, 18});
    row("Image36", "client", {352, 64, 25, 18});
    row("Image9", "client", {64, 80, 25, 18});
    row("Image45", "client", {352, 96, 25, 18});
    row("Image69", "client", {328, 112, 25, 18});
    row("Image13", "client", {64, 128, 25, 18});
    row("Image75", "client", {88, 112, 25, 18});
    row("Image74", "client", {88, 128, 25, 18});
    row("Image76", "Picture1", {0, 0, 25, 18});
    row("Image90", "Picture1", {336, 0, 25, 18});
    row("Image91", "Picture2", {0, 0, 25, 18});
    row("Image105", "Picture2", {336, 0, 25, 18});
    // The series rows and their captions.
    row("Picture1", "client", {88, 152, 361, 17});
    row("Picture2", "client", {88, 168, 361, 17});
    row("Label1", "client", {24, 152, 65, 17});
    row("Label2", "client", {24, 168, 65, 17});
    // The bottom strip.
    row("Image106", "client", {0, 192, 481, 44});
    row("Image110", "client", {16, 200, 42, 13});
    row("Image109", "client", {16, 200, 42, 13});
    row("Image108", "client", {16, 216, 42, 13});
    row("Image107", "client", {16, 216, 42, 13});
    row("Label3", "client", {120, 200, 33, 25});
    row("Label4", "client", {152, 200, 25, 25});
    row("kakeru", "client", {176, 200, 33, 25});
    row("Command28", "client", {288, 208, 73, 18});
    row("Command27", "client", {360, 208, 73, 18});
    row("Command26", "client", {432, 208, 41, 18});
    // The right panel, its frames and what they hold.
    row("Image111", "client", {488, 0, 144, 237});
    row("Image113", "client", {504, 0, 121, 17});
    row("Frame2", "client", {504, 16, 121, 97});
    row("Frame1", "client", {504, 120, 121, 105});
    row("Option1", "Frame2", {8, 24, 41, 18});
    row("Option4", "Frame2", {8, 72, 41, 18});
    row("Option6", "Frame2", {56, 24, 41, 18});
    row("Option5", "Frame2", {56, 40, 41, 18});
    row("Option8", "Frame2", {56, 56, 49, 18});
    row("Option7", "Frame2", {56, 72, 49, 18});
    row("genso", "Frame1", {48, 8, 73, 73});
    row("banngou", "Frame1", {8, 40, 33, 25});
    row("name1", "Frame1", {0, 64, 121, 17});
    row("atai", "Frame1", {8, 80, 105, 17});
}

void MainLayoutTest::controlGeometry()
{
    QFETCH(QString, name);
    QFETCH(QString, container);
    QFETCH(QRect, rect);
    REQUIRE_FOUND(widget, program->control(name));
    QCOMPARE(containerOf(widget), container);
    QCOMPARE(widget->geometry(), rect);
}

void MainLayoutTest::stacking_data()
{
    QTest::addColumn<QPoint>("point");
    QTest::addColumn<bool>("seriesShown");
    QTest::addColumn<QString>("onTop");

    const auto row = [](const char* what, QPoint point, bool seriesShown, const char* onTop) {
        QTest::newRow(what) << point << seriesShown << QString::fromUtf8(onTop);
    };
    row("Li|Be: the higher number across", {64, 55}, false, "Image7");
    row("Li/Na: the higher number below", {50, 64}, false, "Image12");
    row("He/Ne: the higher number above", {450, 48}, false, "Image30");
    row("group buttons 1|2", {64, 12}, false, "Command2");
    row("period buttons 1/2", {12, 48}, false, "Command20");
    row("undo|clear", {360, 215}, false, "Command27");
    row("clear|total", {432, 215}, false, "Command26");
    row("button over the strip", {450, 215}, false, "Command26");
    row("display label over the strip", {190, 210}, false, "kakeru");
    row("lit lamp over the unlit one", {20, 205}, false, "Image110");
    row("click area over the panel picture", {560, 8}, false, "Image113");
    row("frame over the click area", {560, 16}, false, "Frame2");
    row("frame over the panel picture", {506, 222}, false, "Frame1");
    row("series panel over its caption", {88, 160}, true, "Picture1");
    row("actinides over lanthanides", {200, 168}, true, "Picture2");
    row("series tile over the panel", {100, 160}, true, "Image76");
    row("hidden series row", {100, 160}, false, "client");
}

void MainLayoutTest::stacking()
{
    QFETCH(QPoint, point);
    QFETCH(bool, seriesShown);
    QFETCH(QString, onTop);
    if (seriesShown) {
        program->clickWhere(QStringLiteral("Image75"));
        program->clickWhere(QStringLiteral("Image74"));
    }
    QWidget* hit = program->hitAt(point);
    // A hit on a frame's caption or a button's inside reports the control itself.
    while (hit && hit->objectName().isEmpty())
        hit = hit->parentWidget();
    QCOMPARE(hit ? hit->objectName() : QStringLiteral("client"), onTop);
}

void MainLayoutTest::startState()
{
    QCOMPARE(program->caption(), QStringLiteral("ハカリドン"));
    for (const char* hidden : {"Picture1", "Picture2", "Label1", "Label2", "Image107"}) {
        REQUIRE_FOUND(control, program->control(hidden));
        QVERIFY2(control->isHidden(), hidden);
    }
    for (const char* shown : {"Image108", "Image110", "Image109", "Image106", "Image111",
                              "Image113", "Frame1", "Frame2", "Image75", "Image74"}) {
        REQUIRE_FOUND(control, program->control(shown));
        QVERIFY2(control->isVisible(), shown);
    }
    for (const char* empty : {"genso", "banngou", "name1", "atai", "Label3", "kakeru"})
        QVERIFY2(program->text(empty).isEmpty(), empty);
    QCOMPARE(program->text("Label4"), QStringLiteral("×"));
    QCOMPARE(program->text("Label1"), QStringLiteral("ランタノイド"));
    QCOMPARE(program->text("Label2"), QStringLiteral("アクチノイド"));

    REQUIRE_FOUND(frame2, program->control("Frame2"));
    const auto options = frame2->findChildren<QRadioButton*>();
    QCOMPARE(options.size(), 8);
    for (QRadioButton* option : options)
        QVERIFY2(!option->isChecked(), qPrintable(option->objectName()));
    REQUIRE_FOUND(option7, program->control<QRadioButton>("Option7"));
    QCOMPARE(option7->text(), QStringLiteral("設定"));
    REQUIRE_FOUND(command1, program->control("Command1"));
    QCOMPARE(program->mainWindow()->focusWidget(), command1);

    REQUIRE_FOUND(timer1, program->control<QTimer>("Timer1"));
    REQUIRE_FOUND(timer2, program->control<QTimer>("Timer2"));
    QVERIFY(timer1->isActive() && timer2->isActive());
    QCOMPARE(timer1->interval(), 10000);
    QCOMPARE(timer2->interval(), 800);
}

void MainLayoutTest::tabOrder()
{
    QStringList expected;
    for (int n : {1, 2, 3, 4, 5, 7, 8, 9, 10, 11, 12, 13, 14, 15, 16, 17, 18, 6})
        expected << QStringLiteral("Command%1").arg(n);
    for (int n = 19; n <= 25; ++n)
        expected << QStringLiteral("Command%1").arg(n);
    const QStringList rest{"Option1",   "Option2",   "Option3",   "Option4", "Option5", "Option6",
                           "Command28", "Command27", "Command26", "Option7", "Option8"};

    REQUIRE_FOUND(command1, program->control("Command1"));
    const auto walk = [this, command1](int steps) {
        QWidget* main = program->mainWindow();
        command1->setFocus();
        QStringList seen{main->focusWidget()->objectName()};
        for (int i = 1; i < steps; ++i) {
            QTest::keyClick(main->focusWidget(), Qt::Key_Tab);
            seen << main->focusWidget()->objectName();
        }
        return seen;
    };
    // The series rows take part only while they are shown.
    QCOMPARE(walk(int(expected.size() + rest.size())), expected + rest);
    program->clickWhere(QStringLiteral("Image75"));
    program->clickWhere(QStringLiteral("Image74"));
    const QStringList withRows = expected + QStringList{"Picture1", "Picture2"} + rest;
    QCOMPARE(walk(int(withRows.size())), withRows);
}

void MainLayoutTest::pointers()
{
    for (int n = 1; n <= 25; ++n) {
        const QString name = QStringLiteral("Command%1").arg(n);
        const Qt::CursorShape expected = n <= 21 ? Qt::UpArrowCursor : Qt::ArrowCursor;
        REQUIRE_FOUND(control, program->control(name));
        QVERIFY2(control->cursor().shape() == expected, qPrintable(name));
    }
    for (const char* up : {"Image74", "Image75", "Image113"}) {
        REQUIRE_FOUND(control, program->control(up));
        QVERIFY2(control->cursor().shape() == Qt::UpArrowCursor, up);
    }
    for (const char* plain : {"Image1", "Image16", "Image76", "Image105", "Image106", "Image110",
                              "Image108", "Image111", "Command26", "Option1", "Frame1", "genso"}) {
        REQUIRE_FOUND(control, program->control(plain));
        QVERIFY2(control->cursor().shape() == Qt::ArrowCursor, plain);
    }
}

void MainLayoutTest::accessibleNames()
{
    const std::pair<const char*, const char*> tiles[] = {
        {"Image16", "O 酸素"}, {"Image1", "H 水素"}, {"Image105", "Lr ローレンシウム"}};
    for (const auto& [tile, name] : tiles) {
        REQUIRE_FOUND(control, program->control(tile));
        QCOMPARE(testsupport::spokenName(control), QString::fromUtf8(name));
    }
    for (const char* picture :
         {"Image74", "Image75", "Image106", "Image107", "Image108", "Image109", "Image110",
          "Image111", "Image113", "Picture1", "Picture2"}) {
        REQUIRE_FOUND(control, program->control(picture));
        QVERIFY2(!testsupport::spokenName(control).isEmpty(), picture);
    }
    // Controls with a text of their own are announced by it.
    for (const char* texted :
         {"Command1", "Command26", "Option1", "Option7", "genso", "kakeru", "Label1", "Frame1"}) {
        REQUIRE_FOUND(control, program->control(texted));
        QVERIFY2(control->accessibleName().isEmpty(), texted);
    }
}

// Heard, in a flat review too, with what each figure is; the labels show the figures alone.
void MainLayoutTest::displaysSayWhatTheyShow()
{
    program->clickWhere(QStringLiteral("Image16"));
    const std::pair<const char*, const char*> labels[] = {
        {"genso", "元素記号 O"}, {"banngou", "原子番号 8"},  {"name1", "元素名 酸素"},
        {"atai", "原子量 16"},   {"Label3", "選んだ元素 O"}, {"kakeru", ""},
        {"Label4", "×"}};
    for (const auto& [name, heard] : labels) {
        REQUIRE_FOUND(label, program->control<QLabel>(QString::fromLatin1(name)));
        QAccessibleInterface* interface = QAccessible::queryAccessibleInterface(label);
        QVERIFY2(interface, name);
        QCOMPARE(interface->text(QAccessible::Name), QString::fromUtf8(heard));
        QCOMPARE(interface->role(), QAccessible::StaticText);
    }
    REQUIRE_FOUND(number, program->control<QLabel>(QStringLiteral("banngou")));
    QCOMPARE(number->text(), QStringLiteral("8"));
}

void MainLayoutTest::fontsAndColours_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("family");
    QTest::addColumn<int>("pixelSize");
    QTest::addColumn<bool>("bold");
    QTest::addColumn<int>("alignment");
    QTest::addColumn<bool>("green");

    // The named face, or the substitute that this system draws instead.
    const QString gothic = pictures::fonts::face(pictures::fonts::gothic, 9).family();
    const QString mincho = pictures::fonts::face(pictures::fonts::mincho, 9).family();
    const QString standardMincho =
        pictures::fonts::face(pictures::fonts::standardMincho, 9).family();
    const int top = Qt::AlignTop;
    QTest::newRow("Label3") << "Label3" << gothic << 24 << false << (top | Qt::AlignRight) << true;
    QTest::newRow("Label4") << "Label4" << gothic << 24 << false << (top | Qt::AlignLeft) << true;
    QTest::newRow("kakeru") << "kakeru" << gothic << 24 << false << (top | Qt::AlignHCenter)
                            << true;
    QTest::newRow("genso") << "genso" << mincho << 53 << true << (top | Qt::AlignLeft) << false;
    QTest::newRow("banngou") << "banngou" << gothic << 24 << false << (top | Qt::AlignRight)
                             << false;
    QTest::newRow("name1") << "name1" << gothic << 16 << false << (top | Qt::AlignHCenter) << false;
    QTest::newRow("Label1") << "Label1" << standardMincho << 11 << false << int(Qt::AlignLeft)
                            << false;
    QTest::newRow("Label2") << "Label2" << standardMincho << 11 << false << int(Qt::AlignLeft)
                            << false;
}

void MainLayoutTest::fontsAndColours()
{
    QFETCH(QString, name);
    QFETCH(QString, family);
    QFETCH(int, pixelSize);
    QFETCH(bool, bold);
    QFETCH(int, alignment);
    QFETCH(bool, green);
    // The series captions, hidden at start, are fitted when their rows are first shown.
    for (const char* blankCell : {"Image75", "Image74"})
        program->clickWhere(QLatin1String(blankCell));
    REQUIRE_FOUND(label, program->control<QLabel>(name));
    QVERIFY(label->isVisible());
    QCOMPARE(label->font().family(), family);
    // Set a pixel or two smaller only where the substitute face would cut the text off.
    QVERIFY2(label->font().pixelSize() <= pixelSize && label->font().pixelSize() >= pixelSize - 2,
             qPrintable(QString::number(label->font().pixelSize())));
    QVERIFY(QFontMetrics(label->font()).horizontalAdvance(label->text()) <=
            label->contentsRect().width());
    QCOMPARE(label->font().bold(), bold);
    QCOMPARE(int(label->alignment()), alignment);
    QCOMPARE(label->palette().color(QPalette::WindowText) == QColor(0, 128, 0), green);
    QVERIFY(!label->autoFillBackground());
}

void MainLayoutTest::framesLightGrey_data()
{
    QTest::addColumn<QString>("name");
    QTest::newRow("Frame1") << "Frame1";
    QTest::newRow("Frame2") << "Frame2";
}

// Inside its line and below its caption a frame shows the window's light grey, unshaded,
// wherever none of its controls lies.
void MainLayoutTest::framesLightGrey()
{
    QFETCH(QString, name);
    REQUIRE_FOUND(frame, program->control(name));
    const QImage window = program->mainWindow()->grab().toImage();
    const QPoint origin = frame->mapTo(program->mainWindow(), QPoint());
    const QRect inside = frame->rect().adjusted(4, frame->fontMetrics().height() + 2, -4, -4);
    int seen = 0;
    for (int y = inside.top(); y <= inside.bottom(); ++y)
        for (int x = inside.left(); x <= inside.right(); ++x) {
            if (frame->childAt(x, y))
                continue;
            const QColor colour = window.pixelColor(origin + QPoint(x, y));
            QVERIFY2(colour == QColor(192, 192, 192),
                     qPrintable(QStringLiteral("%1 at %2,%3").arg(colour.name()).arg(x).arg(y)));
            ++seen;
        }
    QVERIFY(seen > 100);
}

void MainLayoutTest::menuBar()
{
    auto* bar = static_cast<QMainWindow*>(program->mainWindow())->menuBar();
    QCOMPARE(names(bar->actions()), QStringList({"THING=MAIN(&M)", "HELP=HELP(&H)"}));
    QCOMPARE(entriesOf(*program, "THING"),
             QStringList({"komo=OPTION(&O)", "sep=", "END=終了(&E)"}));
    QCOMPARE(entriesOf(*program, "komo"),
             QStringList({"ICHI=×１", "NI=×２", "SANN=×３", "YONN=×４", "GO=×５", "ROKU=×６",
                          "NANA=×７", "HACHI=×８", "QUE=×９", "JYU=×１０", "ICHIIHCH=×１１",
                          "ICHINI=×１２", "sep1=", "bai=倍率設定(&V)"}));
    QCOMPARE(entriesOf(*program, "HELP"),
             QStringList({"HELPR=HELP(&H)", "verr=バージョン情報(&V)"}));
    REQUIRE_FOUND(sep, program->menuEntry("sep"));
    REQUIRE_FOUND(sep1, program->menuEntry("sep1"));
    QVERIFY(sep->isSeparator() && sep1->isSeparator());
}

QTEST_MAIN(MainLayoutTest)
#include "test_main_layout.moc"
