// SPDX-FileCopyrightText: 2026 ハカリドン制作室
// SPDX-License-Identifier: MIT
// What start-up loads beside what the first frame of the main window needs: no image-format
// plugin, since every picture is drawn in code; and the menu bar's extension icon, made only
// when it is drawn, is the one Qt's style would have given.
#include "app/start_up.h"
#include "ui/common/window_shell.h"

#include <QApplication>
#include <QFile>
#include <QStyle>
#include <QStyleFactory>
#include <QtTest>

#include <memory>

namespace {

QStringList mappedImageFormatPlugins()
{
    QFile maps(QStringLiteral("/proc/self/maps"));
    if (!maps.open(QIODevice::ReadOnly))
        return {QStringLiteral("/proc/self/maps unreadable")};
    QStringList plugins;
    for (const QByteArray& line : maps.readAll().split('\n'))
        if (const qsizetype path = line.indexOf("/imageformats/"); path >= 0)
            plugins.append(QString::fromLocal8Bit(line.mid(line.indexOf('/'))));
    plugins.removeDuplicates();
    return plugins;
}

} // namespace

class StartUpLoadsTest : public QObject {
    Q_OBJECT
private slots:
    void noImagePluginUpToTheFirstFrame();
    void extensionIconIsQtsOwn();

private:
    std::unique_ptr<widgets::WindowShell> shell_;
};

void StartUpLoadsTest::noImagePluginUpToTheFirstFrame()
{
    shell_ = app::startProgram();
    QWidget* form1 = shell_->window(widgets::WindowId::Main);
    QVERIFY(QTest::qWaitForWindowExposed(form1));
    form1->repaint();
    const QStringList plugins = mappedImageFormatPlugins();
    QVERIFY2(plugins.isEmpty(), qPrintable(plugins.join(QStringLiteral(", "))));
}

void StartUpLoadsTest::extensionIconIsQtsOwn()
{
    const std::unique_ptr<QStyle> qts(QStyleFactory::create(QStringLiteral("Fusion")));
    for (const int size : {16, 32})
        for (const qreal ratio : {1.0, 2.0}) {
            const QSize pixels(size, size);
            const QImage own = QApplication::style()
                                   ->standardIcon(QStyle::SP_ToolBarHorizontalExtensionButton)
                                   .pixmap(pixels, ratio)
                                   .toImage();
            QVERIFY(!own.isNull());
            QCOMPARE(own, qts->standardIcon(QStyle::SP_ToolBarHorizontalExtensionButton)
                              .pixmap(pixels, ratio)
                              .toImage());
        }
}

QTEST_MAIN(StartUpLoadsTest)
#include "test_start_up_loads.moc"
