// SPDX-FileCopyrightText: 2026 ハカリドン制作室
// SPDX-License-Identifier: MIT
// Whether the fontconfig in use still ignores the <selectfont> rules of a configuration loaded
// from memory: the program's four faces asked for from the system's font cache, with every
// other face rejected. Where it ignores them, the cache gives more faces than files, and the
// program's configuration must then be made of the files themselves.
#include "assets/font_configuration.h"
#include "support/fault_finding.h"

#include <QtTest>

#include <fontconfig/fontconfig.h>

namespace {

QString fontconfigVersion()
{
    const int version = FcGetVersion();
    return QStringLiteral("fontconfig %1.%2.%3")
        .arg(version / 10000)
        .arg(version / 100 % 100)
        .arg(version % 100);
}

// Whether the current configuration holds exactly these files, read from the files themselves.
bool madeOfTheFiles(std::span<const char* const> files)
{
    const FcFontSet* faces = FcConfigGetFonts(FcConfigGetCurrent(), FcSetApplication);
    return faces && faces->nfont == int(files.size());
}

} // namespace

class SelectFontTest : public QObject {
    Q_OBJECT
private slots:
    void faultAndFixGoTogether();
};

void SelectFontTest::faultAndFixGoTogether()
{
    const auto files = pictures::fonts::faceFiles();
    const int faces = pictures::fonts::facesFromCacheFor(files);
    QVERIFY2(faces >= int(files.size()),
             qPrintable(QStringLiteral("the font cache gave %1 faces for %2 installed files")
                            .arg(faces)
                            .arg(files.size())));
    QVERIFY(pictures::fonts::usePrivateConfiguration(files));
    faultwatch::settle({fontconfigVersion(),
                        QStringLiteral("ignores <selectfont> in a configuration from memory"),
                        QStringLiteral("the configuration read from the font files"),
                        faces > int(files.size()), madeOfTheFiles(files), true});
}

QTEST_GUILESS_MAIN(SelectFontTest)
#include "test_fontconfig_fault_selectfont.moc"
