// SPDX-FileCopyrightText: 2026 ハカリドン制作室
// SPDX-License-Identifier: MIT
#include "text_call_bounds.h"

#include <QHash>

namespace app {
namespace {

// What a call's arguments say of the text, from the first that does: one position, a range
// (a start and an end), a text inserted with its length, a paste of the clipboard at a
// position, or a text that replaces the whole.
enum class Bounds { Position, Range, Insertion, Paste, Contents };

struct BoundedCall {
    Bounds bounds;
    int first; // the index of the first argument that speaks of the text
};

const QHash<QString, BoundedCall>& boundedCalls()
{
    static const QHash<QString, BoundedCall> calls{
        {QStringLiteral("org.a11y.atspi.Text.AddSelection"), {Bounds::Range, 0}},
        {QStringLiteral("org.a11y.atspi.Text.GetAttributeRun"), {Bounds::Position, 0}},
        {QStringLiteral("org.a11y.atspi.Text.GetAttributeValue"), {Bounds::Position, 0}},
        {QStringLiteral("org.a11y.atspi.Text.GetAttributes"), {Bounds::Position, 0}},
        {QStringLiteral("org.a11y.atspi.Text.GetCharacterAtOffset"), {Bounds::Position, 0}},
        {QStringLiteral("org.a11y.atspi.Text.GetCharacterExtents"), {Bounds::Position, 0}},
        {QStringLiteral("org.a11y.atspi.Text.GetRangeExtents"), {Bounds::Range, 0}},
        {QStringLiteral("org.a11y.atspi.Text.GetText"), {Bounds::Range, 0}},
        {QStringLiteral("org.a11y.atspi.Text.GetTextAfterOffset"), {Bounds::Position, 0}},
        {QStringLiteral("org.a11y.atspi.Text.GetTextAtOffset"), {Bounds::Position, 0}},
        {QStringLiteral("org.a11y.atspi.Text.GetTextBeforeOffset"), {Bounds::Position, 0}},
        {QStringLiteral("org.a11y.atspi.Text.SetCaretOffset"), {Bounds::Position, 0}},
        {QStringLiteral("org.a11y.atspi.Text.SetSelection"), {Bounds::Range, 1}},
        {QStringLiteral("org.a11y.atspi.EditableText.CopyText"), {Bounds::Range, 0}},
        {QStringLiteral("org.a11y.atspi.EditableText.CutText"), {Bounds::Range, 0}},
        {QStringLiteral("org.a11y.atspi.EditableText.DeleteText"), {Bounds::Range, 0}},
        {QStringLiteral("org.a11y.atspi.EditableText.InsertText"), {Bounds::Insertion, 0}},
        {QStringLiteral("org.a11y.atspi.EditableText.PasteText"), {Bounds::Paste, 0}},
        {QStringLiteral("org.a11y.atspi.EditableText.SetTextContents"), {Bounds::Contents, 0}},
    };
    return calls;
}

std::optional<Refusal> positionRefusal(int position, int count)
{
    if (position < 0 || position > count)
        return invalidArguments(
            QStringLiteral("the position %1 lies outside the text of %2 characters")
                .arg(position)
                .arg(count));
    return std::nullopt;
}

std::optional<Refusal> rangeRefusal(int start, int end, int count)
{
    if (end == -1)
        end = count;
    if (start < 0 || start > end || end > count)
        return invalidArguments(
            QStringLiteral("the range %1 to %2 lies outside the text of %3 characters")
                .arg(start)
                .arg(end)
                .arg(count));
    return std::nullopt;
}

std::optional<Refusal> growthRefusal(qsizetype added, int count)
{
    if (added > longestEditableText - count)
        return invalidArguments(
            QStringLiteral("%1 more characters do not fit a text of %2 characters: "
                           "a text box holds %3")
                .arg(added)
                .arg(count)
                .arg(longestEditableText));
    return std::nullopt;
}

std::optional<Refusal> insertionRefusal(const BridgeCall& call, int count)
{
    const qsizetype given = call.arguments.at(1).toString().size();
    const int length = call.arguments.at(2).toInt();
    if (length < 0 || length > given)
        return invalidArguments(
            QStringLiteral("the length %1 does not lie within the text given, of %2")
                .arg(length)
                .arg(given));
    if (auto refusal = positionRefusal(call.arguments.at(0).toInt(), count))
        return refusal;
    return growthRefusal(length, count);
}

} // namespace

std::optional<Refusal> textBoundsRefusal(const BridgeCall& call)
{
    const auto found = boundedCalls().constFind(call.interface + u'.' + call.member);
    if (found == boundedCalls().cend())
        return std::nullopt;
    const QVariantList& arguments = call.arguments;
    const int first = found->first;
    const int count = call.characterCount();
    switch (found->bounds) {
    case Bounds::Position:
        return positionRefusal(arguments.at(first).toInt(), count);
    case Bounds::Range:
        return rangeRefusal(arguments.at(first).toInt(), arguments.at(first + 1).toInt(), count);
    case Bounds::Insertion:
        return insertionRefusal(call, count);
    case Bounds::Paste:
        if (auto refusal = positionRefusal(arguments.at(first).toInt(), count))
            return refusal;
        return growthRefusal(call.clipboardLength(), count);
    case Bounds::Contents:
        return growthRefusal(arguments.at(first).toString().size(), 0);
    }
    return std::nullopt;
}

} // namespace app
