// SPDX-FileCopyrightText: 2026 ハカリドン制作室
// SPDX-License-Identifier: MIT
#include "element_display.h"

#include "display_labels.h"
#include "fitted_label.h"

#include "chem/element_catalogue.h"
#include "ui/common/named_controls.h"

namespace mainwindow {
namespace {

QString text(std::string_view utf8)
{
    return QString::fromUtf8(utf8.data(), qsizetype(utf8.size()));
}

FittedLabel* label(const widgets::NamedControls& controls, const char* name)
{
    auto* found = controls.find<FittedLabel>(name);
    Q_ASSERT_X(found, "ElementDisplay", name);
    return found;
}

} // namespace

ElementDisplay ElementDisplay::in(const widgets::NamedControls& controls)
{
    return {label(controls, symbolDisplay), label(controls, numberDisplay),
            label(controls, nameDisplay), label(controls, lastSymbolDisplay),
            label(controls, massDisplay)};
}

void ElementDisplay::show(const chem::ElementEntry& element) const
{
    symbol->setFittedText(text(element.symbol));
    number->setFittedText(QString::number(element.atomicNumber));
    name->setFittedText(text(element.japaneseName));
    lastSymbol->setFittedText(text(element.symbol));
    mass->setFittedText(QString::fromStdString(element.mass.text()));
}

QString ElementDisplay::spoken() const
{
    QString text = symbol->text() + u' ' + name->text();
    for (const FittedLabel* figure : {number, mass})
        text += QStringLiteral("、") + figure->meaning() + u' ' + figure->text();
    return text;
}

} // namespace mainwindow
