#include "fonts.h"

#include <QGuiApplication>
#include <QStringList>

#include <cmath>

namespace fonts {

void registerFontSubstitutes()
{
    const QStringList gothicFaces{QStringLiteral("IPAGothic"), QStringLiteral("IPAexGothic"),
                                  QStringLiteral("Noto Sans CJK JP"), QStringLiteral("VL Gothic"),
                                  QStringLiteral("Droid Sans Fallback")};
    const QStringList minchoFaces{QStringLiteral("IPAMincho"), QStringLiteral("IPAexMincho"),
                                  QStringLiteral("Noto Serif CJK JP"), QStringLiteral("IPAGothic")};
    QFont::insertSubstitutions(QString::fromUtf16(gothic), gothicFaces);
    QFont::insertSubstitutions(QString::fromUtf16(standardGothic), gothicFaces);
    QFont::insertSubstitutions(QString::fromUtf16(mincho), minchoFaces);
    QFont::insertSubstitutions(QString::fromUtf16(standardMincho), minchoFaces);
}

void useGothicForControls()
{
    // Japanese programs show their captions in a gothic face; a Latin default face would reach
    // one anyway, through a fallback list built for every caption.
    QGuiApplication::setFont(face(gothic, 9));
}

QFont face(const char16_t* family, double points, bool bold)
{
    QFont font(QString::fromUtf16(family));
    font.setPixelSize(int(std::lround(points * 96.0 / 72.0)));
    font.setBold(bold);
    return font;
}

} // namespace fonts
