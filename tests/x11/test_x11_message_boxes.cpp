// SPDX-FileCopyrightText: 2026 ハカリドン制作室
// SPDX-License-Identifier: MIT
// Message boxes as the window manager frames them: every title shows whole in the title bar
// and every text whole in the box, at every opening, and a box never reaches beyond the
// screen's available area, however long its text.
#include "x11_desktop.h"

#include "app/start_up.h"
#include "support/calculation_state.h"
#include "support/modal.h"
#include "support/resizes.h"
#include "ui/common/message_text.h"
#include "ui/common/window_shell.h"

#include <QAbstractScrollArea>
#include <QGuiApplication>
#include <QHash>
#include <QPushButton>
#include <QScreen>
#include <QScrollBar>
#include <QtTest>

#include <memory>
#include <numeric>

namespace {

// The window manager's title bar of a framed window, as the screen shows it.
QImage titleBar(const QWidget& window)
{
    const QMargins frame = x11test::frameExtents(window).value_or(QMargins());
    const qreal ratio = window.devicePixelRatioF();
    const QRect client = window.geometry();
    return x11test::screenPixels(QRect(
        client.left() - qRound(frame.left() / ratio), client.top() - qRound(frame.top() / ratio),
        client.width() + qRound((frame.left() + frame.right()) / ratio),
        qRound(frame.top() / ratio)));
}

// The pixels of the title's letters and of the buttons' marks, which are the same in every
// message box, counted by column: those that differ from their row's most common colour, the
// title bar's own (window managers shade title bars from top to bottom, not across).
QList<int> inkByColumn(const QImage& image)
{
    QList<int> columns(image.width(), 0);
    for (int y = 0; y < image.height(); ++y) {
        QHash<QRgb, int> colours;
        for (int x = 0; x < image.width(); ++x)
            ++colours[image.pixel(x, y)];
        const QRgb background = std::max_element(colours.cbegin(), colours.cend()).key();
        for (int x = 0; x < image.width(); ++x)
            columns[x] += image.pixel(x, y) != background ? 1 : 0;
    }
    return columns;
}

int inkPixels(const QImage& image)
{
    const QList<int> columns = inkByColumn(image);
    return std::accumulate(columns.cbegin(), columns.cend(), 0);
}

// Where the ink lies, as runs of inked columns with their pixels ("5-19:196 218-285:673"):
// a title cut short shows as a shorter run in the middle.
QString inkRuns(const QImage& image)
{
    QStringList runs;
    const QList<int> columns = inkByColumn(image);
    for (qsizetype x = 0; x < columns.size();) {
        if (columns[x] == 0) {
            ++x;
            continue;
        }
        const qsizetype start = x;
        int pixels = 0;
        for (; x < columns.size() && columns[x] > 0; ++x)
            pixels += columns[x];
        runs << QStringLiteral("%1-%2:%3").arg(start).arg(x - 1).arg(pixels);
    }
    return runs.join(u' ');
}

// The title bar once the window manager has drawn it as the active window's and left it so:
// the same picture at samePictures looks in a row, with its buttons' marks; a null image when
// that never came. A window manager draws a new frame more than once (inactive, then active),
// and a busy machine can hold one of those drawings for longer than two looks apart.
QImage settledTitleBar(const QWidget& window, int samePictures)
{
    QImage settled;
    int same = 0;
    const bool seen = QTest::qWaitFor(
        [&] {
            QImage now = titleBar(window);
            same = !now.isNull() && now == settled ? same + 1 : 1;
            settled = std::move(now);
            return same >= samePictures && inkPixels(settled) > 0;
        },
        5000);
    return seen ? settled : QImage();
}

// The program's message texts with their titles.
void addMessages()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("title");
    const QString phrases = QStringLiteral("周期表早覚え");
    QTest::newRow("水兵") << QStringLiteral("水兵") << phrases;
    QTest::newRow("ありません") << QStringLiteral("ありません") << phrases;
    QTest::newRow("満点くれ") << QStringLiteral("満点くれ") << phrases;
    QTest::newRow("ＣｏｒＨいる？") << QStringLiteral("ＣｏｒＨいる？") << phrases;
    QTest::newRow("END") << QStringLiteral("終了します") << QStringLiteral("END");
    QTest::newRow("終了ボタン") << QStringLiteral("終了します。") << QStringLiteral("終了ボタン");
    QTest::newRow("総質量") << QStringLiteral(" = 0 と出ました") << QStringLiteral("総質量");
    QTest::newRow("Caution") << QStringLiteral("数字を入力してください")
                             << QStringLiteral("Caution");
    QTest::newRow("HELP")
        << QStringLiteral(
               "ここを押すと倍率設定ウインドウが出ます。（入力は数字だけでおねがいします）")
        << QStringLiteral("HELP");
}

} // namespace

class X11MessageBoxTest : public QObject {
    Q_OBJECT
private slots:
    void initTestCase();
    void wholeAtEveryOpening_data();
    void wholeAtEveryOpening();
    void longTotalFitsTheScreen();

private:
    // The title bar of the box the shell shows for text and title, as it stays once drawn.
    QImage shownTitleBar(const QString& text, const QString& title);

    std::unique_ptr<widgets::WindowShell> shell_;
};

namespace {

// The box framed, and active, so that its title bar is in the colours of the active window.
bool framedAndActive(QWidget& box)
{
    box.activateWindow();
    return x11test::waitUntilFramed(box) &&
           QTest::qWaitFor([&box] { return box.isActiveWindow(); });
}

// Looked at for about a fifth of a second.
constexpr int longLook = 20;

} // namespace

void X11MessageBoxTest::initTestCase()
{
    shell_ = app::startProgram();
    QVERIFY(x11test::waitUntilFramed(*shell_->window(widgets::WindowId::Main)));
}

QImage X11MessageBoxTest::shownTitleBar(const QString& text, const QString& title)
{
    QImage shown;
    testsupport::duringModal([&] { shell_->showMessage(text, title); },
                             [&](QWidget* box) {
                                 if (framedAndActive(*box))
                                     shown = settledTitleBar(*box, longLook);
                                 testsupport::pressOk(box);
                             });
    return shown;
}

void X11MessageBoxTest::wholeAtEveryOpening_data()
{
    addMessages();
}

void X11MessageBoxTest::wholeAtEveryOpening()
{
    QFETCH(QString, text);
    QFETCH(QString, title);
    // A box as wide as a long text makes shows the whole title: its letters are what the
    // short box must show as well.
    const QImage wholeTitle = shownTitleBar(QString(80, u'あ'), title);
    QVERIFY2(!wholeTitle.isNull(), "no title bar seen");
    const int wholeInk = inkPixels(wholeTitle);
    // A box framed at its own size once may be framed at another the next time, when its
    // sizing races with the window manager's first configure or a later layout.
    constexpr int openings = 20;
    QStringList faults;
    for (int opening = 1; opening <= openings; ++opening)
        testsupport::duringModal(
            [&] { shell_->showMessage(text, title); },
            [&](QWidget* box) {
                const testsupport::Resizes resizes(box);
                const QSize sized = box->minimumSize();
                if (!framedAndActive(*box))
                    faults << QStringLiteral("opening %1: never framed").arg(opening);
                // The window manager's frame is drawn by now, and with it any configure of
                // its own. A title bar that differs is looked at longer before it counts:
                // the window manager may still be drawing it anew.
                QImage titleBar = settledTitleBar(*box, 2);
                if (inkPixels(titleBar) != wholeInk)
                    titleBar = settledTitleBar(*box, longLook);
                auto* lines = box->findChild<widgets::MessageText*>();
                const QRect shown = lines ? lines->visibleRegion().boundingRect() : QRect();
                if (resizes.count > 0 || box->size() != sized)
                    faults << QStringLiteral("opening %1: sized %2 x %3, shown %4 x %5")
                                  .arg(opening)
                                  .arg(sized.width())
                                  .arg(sized.height())
                                  .arg(box->width())
                                  .arg(box->height());
                else if (!lines || shown.width() < lines->sizeHint().width() ||
                         shown.height() < lines->sizeHint().height())
                    faults << QStringLiteral("opening %1: text cut").arg(opening);
                else if (inkPixels(titleBar) != wholeInk)
                    faults << QStringLiteral("opening %1: title ink %2, whole %3")
                                  .arg(opening)
                                  .arg(inkRuns(titleBar), inkRuns(wholeTitle));
                testsupport::pressOk(box);
            });
    QVERIFY2(faults.isEmpty(), qPrintable(faults.join(QStringLiteral("; "))));
}

void X11MessageBoxTest::longTotalFitsTheScreen()
{
    QWidget* form1 = shell_->window(widgets::WindowId::Main);
    auto* hydrogen = form1->findChild<QWidget*>(QStringLiteral("Image1"));
    QVERIFY(hydrogen);
    for (int entry = 0; entry < 2000; ++entry)
        QTest::mouseClick(hydrogen, Qt::LeftButton);
    const QString total =
        QString::fromStdString(testsupport::calculationState(*shell_).totalMessage());
    QVERIFY(total.size() > 10000);

    bool seen = false;
    testsupport::duringModal(
        [&] {
            QTest::mouseClick(form1->findChild<QWidget*>(QStringLiteral("Command26")),
                              Qt::LeftButton);
        },
        [&](QWidget* widget) {
            auto* box = qobject_cast<widgets::MessageBox*>(widget);
            QVERIFY(box);
            seen = true;
            QVERIFY(x11test::waitUntilFramed(*box));
            QCOMPARE(box->text(), total);
            const QMargins frame = *x11test::frameExtents(*box) / box->devicePixelRatioF();
            const QRect available = box->screen()->availableGeometry();
            QVERIFY2(available.contains(box->geometry().marginsAdded(frame)),
                     qPrintable(QStringLiteral("the box and its frame reach %1 x %2, the screen "
                                               "has %3 x %4")
                                    .arg(box->geometry().marginsAdded(frame).width())
                                    .arg(box->geometry().marginsAdded(frame).height())
                                    .arg(available.width())
                                    .arg(available.height())));
            QPushButton* ok = box->okButton();
            QVERIFY(ok && ok->isVisible());
            QVERIFY(available.contains(QRect(ok->mapToGlobal(QPoint()), ok->size())));
            // The rest of the text is a scroll away.
            auto* scroller = box->findChild<QAbstractScrollArea*>();
            QVERIFY2(scroller, "the text does not scroll");
            QVERIFY(scroller->verticalScrollBar()->maximum() > 0);
            testsupport::pressOk(box);
        });
    QVERIFY2(seen, "no total box");
}

QTEST_MAIN(X11MessageBoxTest)
#include "test_x11_message_boxes.moc"
