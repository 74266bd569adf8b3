// SPDX-FileCopyrightText: 2026 ハカリドン制作室
// SPDX-License-Identifier: MIT
// Whether the Qt in use still loads every image-format plugin to read a PNG file, on bare Qt:
// a PNG read from a file of its own, then the process's mappings looked at. Where it does, the
// program's fix for it must be in force.
#include "support/fault_finding.h"
#include "ui/common/image_plugins_fix.h"

#include <QFile>
#include <QGuiApplication>
#include <QImage>
#include <QTemporaryDir>
#include <QtTest>

namespace {

// A PNG of one black pixel, made by hand: writing one through Qt would ask the plugins too.
constexpr unsigned char onePixel[] = {
    0x89, 0x50, 0x4e, 0x47, 0x0d, 0x0a, 0x1a, 0x0a, 0x00, 0x00, 0x00, 0x0d, 0x49, 0x48,
    0x44, 0x52, 0x00, 0x00, 0x00, 0x01, 0x00, 0x00, 0x00, 0x01, 0x08, 0x00, 0x00, 0x00,
    0x00, 0x3a, 0x7e, 0x9b, 0x55, 0x00, 0x00, 0x00, 0x0a, 0x49, 0x44, 0x41, 0x54, 0x78,
    0x9c, 0x63, 0x60, 0x00, 0x00, 0x00, 0x02, 0x00, 0x01, 0x48, 0xaf, 0xa4, 0x71, 0x00,
    0x00, 0x00, 0x00, 0x49, 0x45, 0x4e, 0x44, 0xae, 0x42, 0x60, 0x82};

bool imageFormatPluginLoaded()
{
    QFile maps(QStringLiteral("/proc/self/maps"));
    return maps.open(QIODevice::ReadOnly) && maps.readAll().contains("/imageformats/");
}

} // namespace

class ImagePluginsTest : public QObject {
    Q_OBJECT
private slots:
    void faultAndFixGoTogether();
};

void ImagePluginsTest::faultAndFixGoTogether()
{
    QTemporaryDir folder;
    QFile file(folder.filePath(QStringLiteral("pixel.png")));
    QVERIFY(file.open(QIODevice::WriteOnly));
    file.write(reinterpret_cast<const char*>(onePixel), sizeof onePixel);
    file.close();
    QVERIFY(!imageFormatPluginLoaded());
    const QImage image(file.fileName());
    QCOMPARE(image.size(), QSize(1, 1));
    faultwatch::settle({QStringLiteral("Qt " QT_VERSION_STR),
                        QStringLiteral("loads the image-format plugins to read a PNG"),
                        QStringLiteral("the menu bar's deferred extension icon"),
                        imageFormatPluginLoaded(), widgets::imageReaderLoadsEveryPlugin,
                        faultwatch::qtVersionVerified()});
}

QTEST_MAIN(ImagePluginsTest)
#include "test_qt_fault_image_plugins.moc"
