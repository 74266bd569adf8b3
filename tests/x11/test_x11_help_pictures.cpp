// SPDX-FileCopyrightText: 2026 ハカリドン制作室
// SPDX-License-Identifier: MIT
// The help windows' pictures of the main window as the screen shows them: every pixel one
// of the 16 standard colours, read back from the X server, not from the picture in memory.
#include "x11_desktop.h"

#include "app/start_up.h"
#include "desktop/window_visits.h"
#include "support/standard_colours.h"
#include "ui/common/picture_control.h"
#include "ui/common/window_shell.h"

#include <QPainter>
#include <QtTest>

#include <memory>

namespace {

// What the screen shows of a picture control: where the window cuts it off or another control
// that draws something (a label's text) lies over it, the pixels are left out (transparent).
// Click areas draw nothing and leave the picture showing.
QImage shownOnScreen(const widgets::PictureControl& picture)
{
    const QRect place(picture.mapToGlobal(QPoint()), picture.size());
    QImage shown = x11test::screenPixels(place).convertToFormat(QImage::Format_ARGB32);
    shown.setDevicePixelRatio(shown.width() / qreal(place.width()));
    QPainter painter(&shown);
    painter.translate(-place.topLeft());
    painter.setCompositionMode(QPainter::CompositionMode_Source);
    QWidget* window = picture.window();
    QRegion hidden = QRegion(place) - QRegion(QRect(window->mapToGlobal(QPoint()), window->size()));
    for (QWidget* other : window->findChildren<QWidget*>()) {
        auto* area = qobject_cast<widgets::PictureControl*>(other);
        if (other == &picture || other->isAncestorOf(&picture) || !other->isVisible() ||
            (area && !area->hasDrawing()) || !other->findChildren<QWidget*>().isEmpty())
            continue;
        hidden += QRect(other->mapToGlobal(QPoint()), other->size());
    }
    for (const QRect& rect : hidden)
        painter.fillRect(rect, Qt::transparent);
    return shown;
}

} // namespace

class X11HelpPicturesTest : public QObject {
    Q_OBJECT
private slots:
    void initTestCase();
    void pictureShowsOnlyStandardColours_data();
    void pictureShowsOnlyStandardColours();

private:
    std::unique_ptr<widgets::WindowShell> shell_;
};

void X11HelpPicturesTest::initTestCase()
{
    shell_ = app::startProgram();
    QVERIFY(x11test::waitUntilFramed(*shell_->window(widgets::WindowId::Main)));
}

void X11HelpPicturesTest::pictureShowsOnlyStandardColours_data()
{
    using widgets::WindowId;
    QTest::addColumn<WindowId>("window");
    QTest::addColumn<QString>("picture");
    QTest::newRow("About, miniature") << WindowId::About << "Image1";
    QTest::newRow("help index, miniature") << WindowId::HelpIndex << "Image1";
    QTest::newRow("usage guide, information frame") << WindowId::UsageGuide << "Image1";
    QTest::newRow("usage guide, multiplier frame") << WindowId::UsageGuide << "Image2";
    QTest::newRow("usage guide, display window") << WindowId::UsageGuide << "Image3";
    QTest::newRow("screen guide, whole window") << WindowId::ScreenGuide << "Image1";
}

void X11HelpPicturesTest::pictureShowsOnlyStandardColours()
{
    QFETCH(widgets::WindowId, window);
    QFETCH(QString, picture);
    QImage shown;
    const bool opened = desktoptest::visitAuxiliaryWindow(*shell_, window, [&](QWidget* opened) {
        auto* control = opened->findChild<widgets::PictureControl*>(picture);
        if (!control || !x11test::waitUntilFramed(*opened))
            return;
        shown = shownOnScreen(*control);
    });
    QVERIFY2(opened, "the window did not open");
    QVERIFY2(!shown.isNull(), "the picture was not seen on the screen");
    const QString foreign = testsupport::foreignColours(shown);
    QVERIFY2(foreign.isEmpty(), qPrintable(foreign));
}

QTEST_MAIN(X11HelpPicturesTest)
#include "test_x11_help_pictures.moc"
