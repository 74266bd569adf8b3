// SPDX-FileCopyrightText: 2026 ハカリドン制作室
// SPDX-License-Identifier: MIT
#include "fonts.h"

#include <QFontDatabase>
#include <QGuiApplication>
#include <QStringList>

#include <cmath>
#include <string_view>

namespace pictures::fonts {
namespace {

const QStringList& substitutesFor(const char16_t* family)
{
    static const QStringList gothicFaces{QStringLiteral("IPAGothic"), QStringLiteral("IPAexGothic"),
                                         QStringLiteral("Noto Sans CJK JP"),
                                         QStringLiteral("VL Gothic"),
                                         QStringLiteral("Droid Sans Fallback")};
    static const QStringList minchoFaces{QStringLiteral("IPAMincho"), QStringLiteral("IPAexMincho"),
                                         QStringLiteral("Noto Serif CJK JP"),
                                         QStringLiteral("IPAGothic")};
    static const QStringList none;
    const std::u16string_view name(family);
    if (name == gothic || name == standardGothic)
        return gothicFaces;
    if (name == mincho || name == standardMincho)
        return minchoFaces;
    return none;
}

// A named face the system lacks is requested as its first installed substitute: Qt would
// reach that too, but only after sorting every installed face into a fallback list for it.
QString installedFamily(const char16_t* family)
{
    // Read once: asking the font database about each family would match it through
    // fontconfig every time.
    static const QStringList installed = QFontDatabase::families();
    const QString named = QString::fromUtf16(family);
    if (installed.contains(named, Qt::CaseInsensitive))
        return named;
    for (const QString& substitute : substitutesFor(family))
        if (installed.contains(substitute, Qt::CaseInsensitive))
            return substitute;
    return named;
}

} // namespace

void registerFontSubstitutes()
{
    for (const char16_t* family : {gothic, standardGothic, mincho, standardMincho})
        QFont::insertSubstitutions(QString::fromUtf16(family), substitutesFor(family));
}

void useGothicForControls()
{
    // Japanese programs show their captions in a gothic face; a Latin default face would reach
    // one anyway, through a fallback list built for every caption.
    QGuiApplication::setFont(face(gothic, 9));
}

QFont face(const char16_t* family, double points, bool bold)
{
    QFont font(installedFamily(family));
    font.setPixelSize(int(std::lround(points * 96.0 / 72.0)));
    font.setBold(bold);
    return font;
}

} // namespace pictures::fonts
