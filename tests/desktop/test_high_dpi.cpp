// SPDX-FileCopyrightText: 2026 ハカリドン制作室
// SPDX-License-Identifier: MIT
// The windows at the scale factor this test program is built for: the layout keeps its
// sizes in device-independent pixels and every picture is drawn for the screen's pixels,
// not blown up from a smaller picture.
#include "ui/common/picture_control.h"
#include "ui/common/window_shell.h"
#include "window_visits.h"

#include "app/start_up.h"

#include <QApplication>
#include <QMainWindow>
#include <QPainter>
#include <QtTest>

namespace {

const qreal scaleFactor = QByteArray(SCALE_FACTOR).toDouble();

// The pictures in window, each by name and size, that are not rendered for the window's
// pixel ratio.
QStringList unsharpPictures(QWidget* window)
{
    QStringList unsharp;
    const qreal ratio = window->devicePixelRatioF();
    for (widgets::PictureControl* control : window->findChildren<widgets::PictureControl*>()) {
        if (!control->hasDrawing() || !control->isVisible())
            continue;
        const QPixmap picture = control->picture();
        const QSize pixels = control->size() * ratio;
        if (picture.devicePixelRatio() != ratio || picture.size() != pixels)
            unsharp << QStringLiteral("%1 (%2 x %3 pixels at ratio %4, wanted %5 x %6)")
                           .arg(control->objectName())
                           .arg(picture.width())
                           .arg(picture.height())
                           .arg(picture.devicePixelRatio())
                           .arg(pixels.width())
                           .arg(pixels.height());
    }
    return unsharp;
}

} // namespace

class HighDpiTest : public QObject {
    Q_OBJECT
private slots:
    void initTestCase();
    void screenHasTheScaleFactor();
    void mainWindowKeepsItsClientArea();
    void tileHasItsPixelsAtTheScale();
    void tileIsPaintedAsDrawn();
    void mainWindowPicturesAreSharp_data();
    void mainWindowPicturesAreSharp();
    void auxiliaryWindowIsFixedAndSharp_data();
    void auxiliaryWindowIsFixedAndSharp();

private:
    QMainWindow* form1() const
    {
        return qobject_cast<QMainWindow*>(shell_->window(widgets::WindowId::Main));
    }
    widgets::PictureControl* oxygenTile() const
    {
        return form1()->findChild<widgets::PictureControl*>("Image16");
    }

    std::unique_ptr<widgets::WindowShell> shell_;
};

void HighDpiTest::initTestCase()
{
    shell_ = app::startProgram();
    QVERIFY(form1());
    QVERIFY(QTest::qWaitForWindowExposed(form1()));
}

void HighDpiTest::screenHasTheScaleFactor()
{
    QCOMPARE(form1()->devicePixelRatioF(), scaleFactor);
}

void HighDpiTest::mainWindowKeepsItsClientArea()
{
    QCOMPARE(form1()->centralWidget()->size(), QSize(632, 236));
    QCOMPARE(form1()->minimumSize(), form1()->maximumSize());
    QCOMPARE(form1()->size(), form1()->minimumSize());
}

void HighDpiTest::tileHasItsPixelsAtTheScale()
{
    widgets::PictureControl* tile = oxygenTile();
    QVERIFY2(tile, "no tile Image16");
    QCOMPARE(tile->size(), QSize(25, 18));
    const QPixmap picture = tile->picture();
    QCOMPARE(picture.size(), QSize(25, 18) * scaleFactor);
    QCOMPARE(picture.devicePixelRatio(), scaleFactor);
}

void HighDpiTest::tileIsPaintedAsDrawn()
{
    // What reaches the screen is the picture itself, pixel for pixel, not a rescaled copy;
    // where the plate leaves its corners transparent, the background shows.
    widgets::PictureControl* tile = oxygenTile();
    QVERIFY2(tile, "no tile Image16");
    const QPixmap picture = tile->picture();
    QImage expected(picture.size(), QImage::Format_ARGB32);
    expected.setDevicePixelRatio(picture.devicePixelRatio());
    expected.fill(tile->palette().color(tile->backgroundRole()));
    QPainter(&expected).drawPixmap(0, 0, picture);
    QCOMPARE(tile->grab().toImage().convertToFormat(QImage::Format_ARGB32), expected);
}

void HighDpiTest::mainWindowPicturesAreSharp_data()
{
    desktoptest::addMainWindowRows();
}

void HighDpiTest::mainWindowPicturesAreSharp()
{
    desktoptest::showSeriesRowsIfAsked(form1());
    const QStringList unsharp = unsharpPictures(form1());
    QVERIFY2(unsharp.isEmpty(), qPrintable("not drawn at the scale: " + unsharp.join(", ")));
}

void HighDpiTest::auxiliaryWindowIsFixedAndSharp_data()
{
    desktoptest::addAuxiliaryWindowRows();
}

void HighDpiTest::auxiliaryWindowIsFixedAndSharp()
{
    QFETCH(widgets::WindowId, id);
    QSize minimum, maximum;
    QStringList unsharp;
    const bool opened = desktoptest::visitAuxiliaryWindow(*shell_, id, [&](QWidget* window) {
        minimum = window->minimumSize();
        maximum = window->maximumSize();
        unsharp = unsharpPictures(window);
    });
    QVERIFY2(opened, qPrintable(widgets::windowObjectName(id) + " did not open"));
    QCOMPARE(minimum, maximum);
    QVERIFY2(unsharp.isEmpty(), qPrintable("not drawn at the scale: " + unsharp.join(", ")));
}

// The scale factor is read once, when QApplication starts, so it is set before.
int main(int argc, char* argv[])
{
    qputenv("QT_SCALE_FACTOR", SCALE_FACTOR);
    QApplication application(argc, argv);
    application.setAttribute(Qt::AA_Use96Dpi, true);
    HighDpiTest test;
    return QTest::qExec(&test, argc, argv);
}

#include "test_high_dpi.moc"
