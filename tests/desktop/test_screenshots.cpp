// SPDX-FileCopyrightText: 2026 ハカリドン制作室
// SPDX-License-Identifier: MIT
// The pictures of the main window in docs/ (the README's, the software centres' screenshots)
// are what the program shows, pixel for pixel, at the scale they were made at: a change to
// the windows that leaves them behind fails here until the snapshot tool has made them anew.
// Under the private font configuration the pixels are the same on every Debian release the
// program is built for.
#include "app/start_up.h"
#include "ui/common/window_shell.h"

#include <QApplication>
#include <QImage>
#include <QtTest>

namespace {

const QString suffix = QStringLiteral(SCALE_SUFFIX);

QImage shown(QWidget* window)
{
    QApplication::processEvents();
    return window->grab().toImage().convertToFormat(QImage::Format_RGB32);
}

QImage committed(const QString& name)
{
    return QImage(QStringLiteral(DOCS_FOLDER "/") + name + suffix + QStringLiteral(".png"))
        .convertToFormat(QImage::Format_RGB32);
}

// Where the pictures differ, for the failure message.
QString difference(const QImage& shown, const QImage& expected)
{
    if (shown.size() != expected.size())
        return QStringLiteral("%1 x %2 shown, %3 x %4 in docs/")
            .arg(shown.width())
            .arg(shown.height())
            .arg(expected.width())
            .arg(expected.height());
    int differing = 0;
    QPoint first;
    for (int y = 0; y < shown.height(); ++y)
        for (int x = 0; x < shown.width(); ++x)
            if (shown.pixel(x, y) != expected.pixel(x, y) && differing++ == 0)
                first = {x, y};
    return QStringLiteral("%1 pixels differ, the first at (%2, %3)")
        .arg(differing)
        .arg(first.x())
        .arg(first.y());
}

} // namespace

class ScreenshotsTest : public QObject {
    Q_OBJECT
private slots:
    void docsShowTheMainWindow();
};

void ScreenshotsTest::docsShowTheMainWindow()
{
    const auto shell = app::startProgram();
    QWidget* form1 = shell->window(widgets::WindowId::Main);
    const auto compare = [](const QImage& image, const QString& name) {
        const QImage expected = committed(name);
        QVERIFY2(!expected.isNull(), qPrintable("docs/" + name + suffix + ".png is missing"));
        QVERIFY2(image == expected,
                 qPrintable("docs/" + name + suffix + ".png: " + difference(image, expected) +
                            "; make the pictures anew with the snapshot tool"));
    };
    compare(shown(form1), QStringLiteral("form1"));
    for (const char* blankCell : {"Image75", "Image74"})
        QTest::mouseClick(form1->findChild<QWidget*>(QLatin1String(blankCell)), Qt::LeftButton);
    compare(shown(form1), QStringLiteral("form1-series"));
}

int main(int argc, char* argv[])
{
    qputenv("QT_SCALE_FACTOR", SCALE_FACTOR);
    if (!app::useProgramFonts()) {
        std::fputs("the private font configuration is not in use: the pictures would differ\n",
                   stderr);
        return 1;
    }
    QApplication application(argc, argv);
    ScreenshotsTest test;
    return QTest::qExec(&test, argc, argv);
}

#include "test_screenshots.moc"
