// Message boxes as the window manager frames them: every title shows whole in the title bar,
// every text whole in the box at every opening, and a box never reaches beyond the screen's
// available area, however long its text.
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
// message box: those that differ from their row's most common colour, the title bar's own
// (window managers shade title bars from top to bottom, not across).
int inkPixels(const QImage& image)
{
    int count = 0;
    for (int y = 0; y < image.height(); ++y) {
        QHash<QRgb, int> colours;
        for (int x = 0; x < image.width(); ++x)
            ++colours[image.pixel(x, y)];
        int background = 0;
        for (const int pixels : std::as_const(colours))
            background = std::max(background, pixels);
        count += image.width() - background;
    }
    return count;
}

// The ink of the title bar once the window manager has drawn it as the active window's: the
// same picture twice in a row, with its buttons' marks. -1 when that never came.
int drawnTitlePixels(const QWidget& window)
{
    QImage last;
    QImage now;
    const bool drawn = QTest::qWaitFor(
        [&] {
            last = std::exchange(now, titleBar(window));
            return !now.isNull() && now == last && inkPixels(now) > 0;
        },
        5000);
    return drawn ? inkPixels(now) : -1;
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
#ifndef SIZES_ONLY
    void titleShowsWhole_data();
    void titleShowsWhole();
#endif
    void textShowsWholeAtEveryOpening_data();
    void textShowsWholeAtEveryOpening();
    void longTotalFitsTheScreen();

private:
    // The title bar's ink in the box the shell shows for text and title.
    int titlePixels(const QString& text, const QString& title);

    std::unique_ptr<widgets::WindowShell> shell_;
};

void X11MessageBoxTest::initTestCase()
{
    shell_ = app::startProgram();
    QVERIFY(x11test::waitUntilFramed(*shell_->window(widgets::WindowId::Main)));
}

int X11MessageBoxTest::titlePixels(const QString& text, const QString& title)
{
    int pixels = -1;
    testsupport::duringModal([&] { shell_->showMessage(text, title); },
                             [&](QWidget* box) {
                                 // Its title bar in the colours of the active window.
                                 box->activateWindow();
                                 if (x11test::waitUntilFramed(*box) &&
                                     QTest::qWaitFor([box] { return box->isActiveWindow(); }))
                                     pixels = drawnTitlePixels(*box);
                                 testsupport::pressOk(box);
                             });
    return pixels;
}

#ifndef SIZES_ONLY
void X11MessageBoxTest::titleShowsWhole_data()
{
    addMessages();
}

void X11MessageBoxTest::titleShowsWhole()
{
    QFETCH(QString, text);
    QFETCH(QString, title);
    // A box as wide as a long text makes shows the whole title: its letters are what the
    // short box must show as well.
    const int whole = titlePixels(QString(80, u'あ'), title);
    const int shown = titlePixels(text, title);
    QVERIFY2(whole > 0, "no title bar seen");
    QCOMPARE(shown, whole);
}
#endif

void X11MessageBoxTest::textShowsWholeAtEveryOpening()
{
    QFETCH(QString, text);
    QFETCH(QString, title);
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
                if (!x11test::waitUntilFramed(*box))
                    faults << QStringLiteral("opening %1: never framed").arg(opening);
                // The window manager's frame is drawn by now, and with it any configure of
                // its own.
                (void)drawnTitlePixels(*box);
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

void X11MessageBoxTest::textShowsWholeAtEveryOpening_data()
{
    addMessages();
}

QTEST_MAIN(X11MessageBoxTest)
#include "test_x11_message_boxes.moc"
