// SPDX-FileCopyrightText: 2026 ハカリドン制作室
// SPDX-License-Identifier: MIT
// Whether the Qt in use still keeps the names of the pictures its cache drops, on bare Qt:
// names inserted into a small cache, which drops them at once, then cleared. Where it does,
// the heap keeps them, and the program's fix for it must be in force.
#include "support/fault_finding.h"
#include "ui/common/dropped_pixmap_names_fix.h"

#include <QGuiApplication>
#include <QPixmap>
#include <QPixmapCache>
#include <QtTest>

#if defined(__SANITIZE_ADDRESS__)
// AddressSanitizer's runtime has it; GCC installs no header that declares it.
extern "C" size_t __sanitizer_get_current_allocated_bytes();
#else
#include <malloc.h>
#endif

namespace {

// Under AddressSanitizer the C library's allocator is not the one in use.
size_t heapInUse()
{
#if defined(__SANITIZE_ADDRESS__)
    return __sanitizer_get_current_allocated_bytes();
#else
    return mallinfo2().uordblks;
#endif
}

} // namespace

class DroppedPixmapNamesTest : public QObject {
    Q_OBJECT
private slots:
    void faultAndFixGoTogether();
};

void DroppedPixmapNamesTest::faultAndFixGoTogether()
{
    constexpr int names = 100'000;
    QPixmapCache::setCacheLimit(64);
    QPixmap picture(16, 16);
    picture.fill(Qt::red);
    const size_t before = heapInUse();
    for (int i = 0; i < names; ++i)
        QPixmapCache::insert(QStringLiteral("a-picture-named-as-a-style-names-it-%1").arg(i),
                             picture);
    QPixmapCache::clear();
    // Tens of bytes a name where Qt keeps them (17 MB on Qt 6.4.2), a few KB where it does not.
    const bool namesKept = heapInUse() > before + 10 * size_t(names);
    faultwatch::settle({QStringLiteral("Qt " QT_VERSION_STR),
                        QStringLiteral("keeps the names of dropped pictures"),
                        QStringLiteral("the shared palettes of the program's style"), namesKept,
                        widgets::pixmapCacheKeepsDroppedNames, faultwatch::qtVersionVerified()});
}

QTEST_MAIN(DroppedPixmapNamesTest)
#include "test_qt_fault_dropped_pixmap_names.moc"
