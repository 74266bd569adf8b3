// SPDX-FileCopyrightText: 2026 ハカリドン制作室
// SPDX-License-Identifier: MIT
#include "app/start_up.h"
#include "support/calculation_state.h"
#include "support/found.h"
#include "support/modal.h"
#include "ui/common/picture_control.h"
#include "ui/common/twips.h"
#include "ui/common/window_shell.h"

#include <QAbstractButton>
#include <QAccessible>
#include <QGroupBox>
#include <QLabel>
#include <QtTest>

#include <memory>
#include <optional>

Q_DECLARE_METATYPE(widgets::WindowId)
Q_DECLARE_METATYPE(std::optional<QColor>)

namespace {

QString textOf(QWidget* control)
{
    if (auto* label = qobject_cast<QLabel*>(control))
        return label->text();
    if (auto* button = qobject_cast<QAbstractButton*>(control))
        return button->text();
    if (auto* frame = qobject_cast<QGroupBox*>(control))
        return frame->title();
    return QStringLiteral("(no text)");
}

const QList<widgets::WindowId> auxiliaryWindows{
    widgets::WindowId::About,      widgets::WindowId::HelpIndex,
    widgets::WindowId::UsageGuide, widgets::WindowId::ScreenGuide,
    widgets::WindowId::Legend,     widgets::WindowId::MultiplierInput};

} // namespace

// How the help windows and the input window look when they open, and the few controls that
// change something inside their own window.
class HelpWindowsTest : public QObject {
    Q_OBJECT
private slots:
    void init();
    void cleanup() { shell_.reset(); }

    void window_data();
    void window();
    void texts_data();
    void texts();
    void pointers_data();
    void pointers();
    void picturesAndAreasHaveNamesTextsDoNot_data();
    void picturesAndAreasHaveNamesTextsDoNot();
    void picturesOfTheMainWindowDescribed_data();
    void picturesOfTheMainWindowDescribed();
    void guideStatusLine();
    void usageClickAreaOnlyExplains();
    void guidePictureShowsTheMainWindow();

private:
    // Opens the window over the main window and runs inWindow while it is open.
    void withWindow(widgets::WindowId id, const std::function<void(QWidget*)>& inWindow);

    std::unique_ptr<widgets::WindowShell> shell_;
};

void HelpWindowsTest::init()
{
    shell_ = app::startProgram();
}

void HelpWindowsTest::withWindow(widgets::WindowId id,
                                 const std::function<void(QWidget*)>& inWindow)
{
    const bool opened = testsupport::duringModal([&] { shell_->showModal(id); }, inWindow);
    QVERIFY2(opened, "the window did not open");
}

void HelpWindowsTest::window_data()
{
    QTest::addColumn<widgets::WindowId>("id");
    QTest::addColumn<QString>("caption");
    QTest::addColumn<QRect>("client"); // place on the screen and size, in twips
    QTest::addColumn<std::optional<QColor>>("background");

    const std::optional<QColor> lightGrey = QColor(192, 192, 192);
    QTest::newRow("Form2") << widgets::WindowId::About << "バージョン情報"
                           << QRect(5100, 2670, 4200, 2310) << lightGrey;
    QTest::newRow("Form3") << widgets::WindowId::HelpIndex << "HELP"
                           << QRect(3780, 2190, 5880, 2430)
                           << std::optional<QColor>(QColor(128, 255, 128));
    QTest::newRow("Form4") << widgets::WindowId::UsageGuide << "Form4"
                           << QRect(3420, 1710, 7200, 4950) << lightGrey;
    QTest::newRow("Form5") << widgets::WindowId::ScreenGuide << "画面の見方"
                           << QRect(1770, 1530, 9480, 4125) << std::optional<QColor>();
    QTest::newRow("Form6") << widgets::WindowId::Legend << "アイコンの説明"
                           << QRect(3420, 1710, 3960, 4110) << lightGrey;
    QTest::newRow("Form7") << widgets::WindowId::MultiplierInput << "倍数入力ウインドゥ"
                           << QRect(3780, 2310, 4680, 2310) << std::optional<QColor>();
}

void HelpWindowsTest::window()
{
    QFETCH(widgets::WindowId, id);
    QFETCH(QString, caption);
    QFETCH(QRect, client);
    QFETCH(std::optional<QColor>, background);

    withWindow(id, [&](QWidget* window) {
        QCOMPARE(window->objectName(), QString(QTest::currentDataTag()));
        QCOMPARE(window->windowTitle(), caption);
        QVERIFY(window->isWindow());
        QCOMPARE(window->parentWidget(), shell_->window(widgets::WindowId::Main));
        QCOMPARE(window->geometry(), widgets::twips::rect(client.left(), client.top(),
                                                          client.width(), client.height()));
        QCOMPARE(window->minimumSize(), window->maximumSize());
        // No icon of its own, and not the main window's either.
        QVERIFY(window->windowIcon().isNull());
        if (background) {
            QVERIFY(window->autoFillBackground());
            QCOMPARE(window->palette().color(QPalette::Window), *background);
        }
    });
}

void HelpWindowsTest::texts_data()
{
    QTest::addColumn<widgets::WindowId>("id");
    QTest::addColumn<QString>("control");
    QTest::addColumn<QString>("text");

    const auto row = [](widgets::WindowId id, const char* control, const QString& text) {
        QTest::addRow("Form%d %s", int(id) + 1, control) << id << QString(control) << text;
    };
    row(widgets::WindowId::About, "Frame1", "バージョン情報");
    row(widgets::WindowId::About, "Command1", "OK");
    row(widgets::WindowId::About, "Label4", "ハカリドン");
    row(widgets::WindowId::About, "Label3", "Version 2.0");
    row(widgets::WindowId::About, "Label2", "1995.11.19    By ハカリドン制作室  ");
    row(widgets::WindowId::About, "Label1", "化学を学ぶ人へ");

    row(widgets::WindowId::HelpIndex, "Command1", "OK");
    row(widgets::WindowId::HelpIndex, "Label5", "バージョン情報");
    row(widgets::WindowId::HelpIndex, "Label4", "このソフトの使い方");
    row(widgets::WindowId::HelpIndex, "Label3", "画面の見方");
    row(widgets::WindowId::HelpIndex, "Label2", "を求めるツールです。");
    row(widgets::WindowId::HelpIndex, "Label1", "このソフトはアンモニアなどの多数の原子の総質量");

    row(widgets::WindowId::UsageGuide, "Command1", "OK");
    row(widgets::WindowId::UsageGuide, "Label9", "←倍率を設定する時はここを押してください");
    row(widgets::WindowId::UsageGuide, "Label8", "2");
    row(widgets::WindowId::UsageGuide, "Label7",
        "原子量を計算する時の倍率設定 ウインドウです。例えば、O   "
        "なら、×2 をクリックしてOのボタンをクリックすれば良いわけです。");
    row(widgets::WindowId::UsageGuide, "Label6", "原子量");
    row(widgets::WindowId::UsageGuide, "Label5", "元素名");
    row(widgets::WindowId::UsageGuide, "Label4", "原子番号");
    row(widgets::WindowId::UsageGuide, "Label3", "元素記号");
    row(widgets::WindowId::UsageGuide, "Label2", "現在選択している元素の情報です。");
    row(widgets::WindowId::UsageGuide, "Label1", "現在選択している元素とその倍率を表示します。");

    row(widgets::WindowId::ScreenGuide, "Label1", "");

    row(widgets::WindowId::Legend, "Command1", "Ok");
    row(widgets::WindowId::Legend, "Label1", "単体は室温で固体");
    row(widgets::WindowId::Legend, "Label2", "単体は室温で気体");
    row(widgets::WindowId::Legend, "Label3", "単体は室温で液体");
    row(widgets::WindowId::Legend, "Label5", "金属元素（他は非金属元素）");
    row(widgets::WindowId::Legend, "Label6", "単体は室温で液体");
    row(widgets::WindowId::Legend, "Label9", "ランタノイドとアクチノイドが格納されています");
    row(widgets::WindowId::Legend, "Label10", "ソフトを終了します");
    row(widgets::WindowId::Legend, "Label11", "アイコン化します");
}

void HelpWindowsTest::texts()
{
    QFETCH(widgets::WindowId, id);
    QFETCH(QString, control);
    QFETCH(QString, text);

    withWindow(id, [&](QWidget* window) {
        auto* widget = window->findChild<QWidget*>(control);
        QVERIFY(widget);
        QCOMPARE(textOf(widget), text);
    });
}

void HelpWindowsTest::pointers_data()
{
    QTest::addColumn<widgets::WindowId>("id");
    QTest::addColumn<QStringList>("withUpArrow");

    QTest::newRow("Form2") << widgets::WindowId::About << QStringList();
    QTest::newRow("Form3") << widgets::WindowId::HelpIndex
                           << QStringList{"Image1", "Label3", "Label4"};
    QTest::newRow("Form4") << widgets::WindowId::UsageGuide << QStringList{"Image4"};
    QTest::newRow("Form5") << widgets::WindowId::ScreenGuide
                           << QStringList{"Image1", "Image11", "Image2", "Image3", "Image4",
                                          "Image5", "Image6",  "Image7", "Image8", "Image9"};
    QTest::newRow("Form6") << widgets::WindowId::Legend << QStringList();
    QTest::newRow("Form7") << widgets::WindowId::MultiplierInput << QStringList();
}

void HelpWindowsTest::pointers()
{
    QFETCH(widgets::WindowId, id);
    QFETCH(QStringList, withUpArrow);

    withWindow(id, [&](QWidget* window) {
        QStringList seen;
        for (QWidget* control : window->findChildren<QWidget*>())
            if (control->testAttribute(Qt::WA_SetCursor) &&
                control->cursor().shape() == Qt::UpArrowCursor)
                seen << control->objectName();
        seen.sort();
        QCOMPARE(seen, withUpArrow);
    });
}

void HelpWindowsTest::picturesAndAreasHaveNamesTextsDoNot_data()
{
    QTest::addColumn<widgets::WindowId>("id");
    for (widgets::WindowId id : auxiliaryWindows)
        QTest::addRow("Form%d", int(id) + 1) << id;
}

void HelpWindowsTest::picturesAndAreasHaveNamesTextsDoNot()
{
    QFETCH(widgets::WindowId, id);

    withWindow(id, [&](QWidget* window) {
        QStringList wrong;
        for (widgets::PictureControl* picture : window->findChildren<widgets::PictureControl*>())
            if (picture->accessibleName().isEmpty())
                wrong << picture->objectName() + " has no name";
        for (QWidget* control : window->findChildren<QWidget*>())
            if ((qobject_cast<QLabel*>(control) || qobject_cast<QAbstractButton*>(control)) &&
                !control->accessibleName().isEmpty())
                wrong << control->objectName() + " is named besides its text";
        QVERIFY2(wrong.isEmpty(), qPrintable(wrong.join(", ")));
    });
}

void HelpWindowsTest::picturesOfTheMainWindowDescribed_data()
{
    QTest::addColumn<widgets::WindowId>("id");
    QTest::addColumn<QString>("picture");
    QTest::addColumn<QString>("description"); // what a screen reader reads after its name

    using widgets::WindowId;
    QTest::newRow("About's miniature") << WindowId::About << "Image1"
                                       << "";
    QTest::newRow("the help index's miniature") << WindowId::HelpIndex << "Image1"
                                                << "メインウインドウの縮図";
    QTest::newRow("the screen guide's window") << WindowId::ScreenGuide << "Image1"
                                               << "メニューと窓枠も含めたメインウインドウ全体の図";
    QTest::newRow("the display window")
        << WindowId::UsageGuide << "Image3"
        << "メインウインドウの表示窓。カルシウムを倍率 12 で選んだところ";
    QTest::newRow("the multiplier frame")
        << WindowId::UsageGuide << "Image2"
        << "メインウインドウの右の倍率設定。緑の帯と、×1 から ×12 までの倍率のボタン";
    QTest::newRow("the information frame")
        << WindowId::UsageGuide << "Image1"
        << "メインウインドウの情報ウインドウ。カルシウムの元素記号、原子番号、元素名と原子量";
}

// Seen by nobody: the pictures look as before.
void HelpWindowsTest::picturesOfTheMainWindowDescribed()
{
    QFETCH(widgets::WindowId, id);
    QFETCH(QString, picture);
    QFETCH(QString, description);

    withWindow(id, [&](QWidget* window) {
        REQUIRE_FOUND(control, testsupport::child<widgets::PictureControl>(window, picture));
        QCOMPARE(QAccessible::queryAccessibleInterface(control)->text(QAccessible::Description),
                 description);
    });
}

void HelpWindowsTest::guideStatusLine()
{
    withWindow(widgets::WindowId::ScreenGuide, [&](QWidget* guide) {
        REQUIRE_FOUND(statusLine, testsupport::child<QLabel>(guide, QStringLiteral("Label1")));
        QVERIFY(statusLine->text().isEmpty());
        for (int click = 1; click <= 2; ++click) {
            QCOMPARE(testsupport::outcomeOf(*shell_, guide, QStringLiteral("Image6")),
                     testsupport::nothing);
            QCOMPARE(statusLine->text(), QStringLiteral("アイコン化します"));
        }
        // The status line lies over the picture, so a click on it does not close the guide.
        QCOMPARE(testsupport::outcomeOf(*shell_, guide, QStringLiteral("Label1")),
                 testsupport::nothing);
        QCOMPARE(statusLine->text(), QStringLiteral("アイコン化します"));
        QVERIFY(!shell_->window(widgets::WindowId::Main)->isMinimized());
    });
    // Built afresh: the status line is empty again.
    withWindow(widgets::WindowId::ScreenGuide, [](QWidget* guide) {
        REQUIRE_FOUND(statusLine, testsupport::child<QLabel>(guide, QStringLiteral("Label1")));
        QVERIFY(statusLine->text().isEmpty());
    });
}

void HelpWindowsTest::usageClickAreaOnlyExplains()
{
    REQUIRE_FOUND(indicatorLabel,
                  testsupport::child<QLabel>(shell_->window(widgets::WindowId::Main),
                                             QStringLiteral("kakeru")));
    const QString indicator = indicatorLabel->text();
    withWindow(widgets::WindowId::UsageGuide, [&](QWidget* usage) {
        QCOMPARE(
            testsupport::outcomeOf(*shell_, usage, QStringLiteral("Image4")),
            testsupport::message("ここを押すと倍率設定ウインドウが出ます。（入力は数字だけでおねが"
                                 "いします）",
                                 "HELP"));
        QVERIFY(usage->isVisible());
        QCOMPARE(shell_->openAuxiliaryCount(), 1);
    });
    QCOMPARE(testsupport::calculationState(*shell_).customMultiplier().units(), qint64(0));
    QCOMPARE(testsupport::calculationState(*shell_).multiplier(), std::int16_t(0));
    QCOMPARE(indicatorLabel->text(), indicator);
}

void HelpWindowsTest::guidePictureShowsTheMainWindow()
{
    withWindow(widgets::WindowId::ScreenGuide, [&](QWidget* guide) {
        REQUIRE_FOUND(picture,
                      testsupport::child<widgets::PictureControl>(guide, QStringLiteral("Image1")));
        const QImage image = picture->picture().toImage();
        QCOMPARE(image.size(), QSize(634, 276) * picture->devicePixelRatioF());
        // The pictured title bar is dark, the empty band above the strip light grey.
        QVERIFY(qGray(image.pixel(300, 8)) < 64);
        QCOMPARE(QColor(image.pixel(300, 185)), QColor(192, 192, 192));
    });
    for (widgets::WindowId id : {widgets::WindowId::About, widgets::WindowId::HelpIndex}) {
        withWindow(id, [&](QWidget* window) {
            REQUIRE_FOUND(miniature, testsupport::child<widgets::PictureControl>(
                                         window, QStringLiteral("Image1")));
            const QImage image = miniature->picture().toImage();
            QCOMPARE(image.size(), QSize(120, 70) * miniature->devicePixelRatioF());
            QVERIFY2(image.pixel(2, 2) != image.pixel(60, 50), "the miniature is one colour");
        });
    }
}

QTEST_MAIN(HelpWindowsTest)
#include "test_help_windows.moc"
