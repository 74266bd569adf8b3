// Whether the fontconfig in use still ignores the <selectfont> rules of a configuration loaded
// from memory: the program's four faces asked for from the system's font cache, with every
// other face rejected. Where it ignores them, the cache gives more faces than files, and the
// program's fix for it must be in force; where it does not, the fix can go.
#include "assets/font_configuration.h"
#include "assets/selectfont_fault_fix.h"

#include <QtTest>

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
    const bool rulesIgnored = faces > int(files.size());
    if (rulesIgnored != pictures::fonts::fontconfigIgnoresSelectFont())
        QFAIL(rulesIgnored ? "this fontconfig ignores <selectfont>: the fix must apply to it too"
                           : "this fontconfig applies <selectfont>: the fix for it need not "
                             "apply here");
}

QTEST_GUILESS_MAIN(SelectFontTest)
#include "test_fontconfig_fault_selectfont.moc"
