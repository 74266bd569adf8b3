#include "element_display.h"

#include "display_labels.h"
#include "fitted_label.h"

#include "chem/element_catalogue.h"

namespace mainwindow {
namespace {

QString text(std::string_view utf8)
{
    return QString::fromUtf8(utf8.data(), qsizetype(utf8.size()));
}

FittedLabel* label(const QWidget& client, const char* name)
{
    auto* found = client.findChild<FittedLabel*>(QString::fromUtf8(name));
    Q_ASSERT_X(found, "ElementDisplay", name);
    return found;
}

} // namespace

ElementDisplay ElementDisplay::in(const QWidget& client)
{
    return {label(client, symbolDisplay), label(client, numberDisplay), label(client, nameDisplay),
            label(client, lastSymbolDisplay), label(client, massDisplay)};
}

void ElementDisplay::show(const chem::ElementEntry& element) const
{
    symbol->setFittedText(text(element.symbol));
    number->setFittedText(QString::number(element.atomicNumber));
    name->setFittedText(text(element.japaneseName));
    lastSymbol->setFittedText(text(element.symbol));
    mass->setFittedText(QString::fromStdString(element.mass.text()));
}

} // namespace mainwindow
