// SPDX-FileCopyrightText: 2026 ハカリドン制作室
// SPDX-License-Identifier: MIT
// Which calls of the accessibility bus the guard lets through to Qt's AT-SPI bridge: every
// call the bridge would read past the end of its arguments is refused, and so are the
// values that would keep it busy or make it allocate without bound.
#include "app/bridge_calls.h"
#include "app/text_call_bounds.h"

#include <QtTest>

#include <optional>

using app::BridgeCall;
using app::BridgeCalls;

Q_DECLARE_METATYPE(std::optional<QDBusError::ErrorType>)

namespace {

// An object described as the bridge describes one: interface elements in a row.
const QString description = QStringLiteral(R"xml(
  <interface name="org.a11y.atspi.Accessible">
    <property access="read" type="s" name="Name"/>
    <property access="read" type="i" name="ChildCount"/>
    <method name="GetChildAtIndex">
      <arg direction="in" type="i" name="index"/>
      <arg direction="out" type="(so)"/>
    </method>
    <method name="GetRole"><arg direction="out" type="u"/></method>
  </interface>
  <interface name="org.a11y.atspi.Application">
    <property access="read" type="s" name="Version"/>
    <property access="readwrite" type="i" name="Id"/>
  </interface>
  <interface name="org.a11y.atspi.Component">
    <method name="GetAccessibleAtPoint">
      <arg direction="in" type="i" name="x"/>
      <arg direction="in" type="i" name="y"/>
      <arg direction="in" type="u" name="coord_type"/>
      <arg direction="out" type="(so)"/>
    </method>
  </interface>
  <interface name="org.a11y.atspi.Text">
    <property access="read" type="i" name="CharacterCount"/>
    <property access="read" type="i" name="CaretOffset"/>
    <method name="SetCaretOffset">
      <arg direction="in" type="i" name="offset"/>
      <arg direction="out" type="b"/>
    </method>
    <method name="GetBoundedRanges">
      <arg direction="in" type="i" name="x"/>
      <arg direction="in" type="i" name="y"/>
      <arg direction="in" type="i" name="width"/>
      <arg direction="in" type="i" name="height"/>
      <arg direction="in" type="u" name="coordType"/>
      <arg direction="in" type="u" name="xClipType"/>
      <arg direction="in" type="u" name="yClipType"/>
      <arg direction="out" type="a(iisv)"/>
    </method>
    <method name="GetText">
      <arg direction="in" type="i" name="startOffset"/>
      <arg direction="in" type="i" name="endOffset"/>
      <arg direction="out" type="s"/>
    </method>
    <method name="GetTextAtOffset">
      <arg direction="in" type="i" name="offset"/>
      <arg direction="in" type="u" name="type"/>
      <arg direction="out" type="s"/>
      <arg direction="out" type="i" name="startOffset"/>
      <arg direction="out" type="i" name="endOffset"/>
    </method>
    <method name="GetCharacterExtents">
      <arg direction="in" type="i" name="offset"/>
      <arg direction="in" type="u" name="coordType"/>
      <arg direction="out" type="i"/>
    </method>
    <method name="GetAttributeValue">
      <arg direction="in" type="i" name="offset"/>
      <arg direction="in" type="s" name="attributeName"/>
      <arg direction="out" type="s"/>
    </method>
    <method name="AddSelection">
      <arg direction="in" type="i" name="startOffset"/>
      <arg direction="in" type="i" name="endOffset"/>
      <arg direction="out" type="b"/>
    </method>
    <method name="SetSelection">
      <arg direction="in" type="i" name="selectionNum"/>
      <arg direction="in" type="i" name="startOffset"/>
      <arg direction="in" type="i" name="endOffset"/>
      <arg direction="out" type="b"/>
    </method>
    <method name="GetSelection">
      <arg direction="in" type="i" name="selectionNum"/>
      <arg direction="out" type="i"/>
    </method>
    <method name="GetRangeExtents">
      <arg direction="in" type="i" name="startOffset"/>
      <arg direction="in" type="i" name="endOffset"/>
      <arg direction="in" type="u" name="coordType"/>
      <arg direction="out" type="(iiii)"/>
    </method>
  </interface>
  <interface name="org.a11y.atspi.EditableText">
    <method name="InsertText">
      <arg direction="in" type="i" name="position"/>
      <arg direction="in" type="s" name="text"/>
      <arg direction="in" type="i" name="length"/>
      <arg direction="out" type="b"/>
    </method>
    <method name="SetTextContents">
      <arg direction="in" type="s" name="newContents"/>
      <arg direction="out" type="b"/>
    </method>
    <method name="CopyText">
      <arg direction="in" type="i" name="startPos"/>
      <arg direction="in" type="i" name="endPos"/>
    </method>
    <method name="CutText">
      <arg direction="in" type="i" name="startPos"/>
      <arg direction="in" type="i" name="endPos"/>
      <arg direction="out" type="b"/>
    </method>
    <method name="DeleteText">
      <arg direction="in" type="i" name="startPos"/>
      <arg direction="in" type="i" name="endPos"/>
      <arg direction="out" type="b"/>
    </method>
    <method name="PasteText">
      <arg direction="in" type="i" name="position"/>
      <arg direction="out" type="b"/>
    </method>
  </interface>
  <interface name="org.a11y.atspi.Value">
    <property access="readwrite" type="d" name="CurrentValue"/>
    <method name="SetCurrentValue"><arg direction="in" type="d" name="value"/></method>
  </interface>
)xml");

const QString textLength = QStringLiteral("four");
constexpr int clipboardLength = 3;

// The call as the guard meets it, on an object whose text is textLength.
std::optional<app::Refusal> refusalOf(const QString& interface, const QString& member,
                                      const QString& signature, const QVariantList& arguments,
                                      qsizetype clipboard = clipboardLength)
{
    const BridgeCalls calls(description);
    return calls.refusal({interface, member, signature, arguments,
                          [] { return int(textLength.size()); },
                          [clipboard] { return clipboard; }});
}

} // namespace

class BridgeCallsTest : public QObject {
    Q_OBJECT
private slots:
    void refusal_data();
    void refusal();
    void textBounds_data();
    void textBounds();
};

void BridgeCallsTest::refusal_data()
{
    QTest::addColumn<QString>("interface");
    QTest::addColumn<QString>("member");
    QTest::addColumn<QString>("signature");
    QTest::addColumn<QVariantList>("arguments");
    QTest::addColumn<std::optional<QDBusError::ErrorType>>("error");

    const char* properties = "org.freedesktop.DBus.Properties";
    const char* accessible = "org.a11y.atspi.Accessible";
    const char* component = "org.a11y.atspi.Component";
    const char* text = "org.a11y.atspi.Text";
    const char* editable = "org.a11y.atspi.EditableText";
    const char* value = "org.a11y.atspi.Value";
    const char* table = "org.a11y.atspi.Table";
    const QString acc = QString::fromLatin1(accessible);
    const QString app = QStringLiteral("org.a11y.atspi.Application");
    const QString comp = QString::fromLatin1(component);
    const QString txt = QString::fromLatin1(text);
    const QString val = QString::fromLatin1(value);
    const std::optional<QDBusError::ErrorType> passes;
    const auto invalid = std::optional(QDBusError::InvalidArgs);
    const auto unknown = std::optional(QDBusError::UnknownMethod);
    const auto unsupported = std::optional(QDBusError::NotSupported);
    const auto noProperty = std::optional(QDBusError::UnknownProperty);
    const auto readOnly = std::optional(QDBusError::PropertyReadOnly);
    const int most = 2147483647;
    struct Row {
        const char* name;
        const char* interface;
        const char* member;
        const char* signature;
        QVariantList arguments;
        std::optional<QDBusError::ErrorType> error;
    };
    const Row rows[] = {
        {"GetAll, one argument of two read", properties, "GetAll", "s", {acc}, unsupported},
        {"GetAll of an unknown interface", properties, "GetAll", "s", {"x"}, unsupported},
        {"Get of a property", properties, "Get", "ss", {acc, "Name"}, passes},
        {"Get with the property missing", properties, "Get", "s", {acc}, invalid},
        {"Get with nothing", properties, "Get", "", {}, invalid},
        {"Get of a method", properties, "Get", "ss", {comp, "AccessibleAtPoint"}, noProperty},
        {"Set of a writable property", properties, "Set", "ssv", {app, "Id", 5}, passes},
        {"Set of a read-only one", properties, "Set", "ssv", {app, "Version", 5}, readOnly},
        {"Set with the value missing", properties, "Set", "ss", {app, "Id"}, invalid},
        {"a member Properties lacks", properties, "Delete", "ss", {app, "Id"}, unknown},
        {"a method with its argument", accessible, "GetChildAtIndex", "i", {0}, passes},
        {"the argument missing", accessible, "GetChildAtIndex", "", {}, invalid},
        {"an argument of another type", accessible, "GetChildAtIndex", "s", {"0"}, invalid},
        {"one argument too many", accessible, "GetChildAtIndex", "ii", {0, 1}, invalid},
        {"the last argument missing", component, "GetAccessibleAtPoint", "ii", {1, 2}, invalid},
        {"a method without arguments", accessible, "GetRole", "", {}, passes},
        {"a getter as a method", accessible, "GetName", "", {}, passes},
        {"a getter with an argument", accessible, "GetName", "i", {1}, unknown},
        {"GetInterfaces, not described", accessible, "GetInterfaces", "", {}, passes},
        {"the value's setter as a method", value, "SetCurrentValue", "d", {1.0}, unsupported},
        {"the value set as a property",
         properties,
         "Set",
         "ssv",
         {val, "CurrentValue", 1.0},
         passes},
        {"a method named as a setter", text, "SetCaretOffset", "i", {2}, passes},
        {"a read-only property set", properties, "Set", "ssv", {txt, "CaretOffset", 2}, readOnly},
        {"ranges within a box",
         text,
         "GetBoundedRanges",
         "iiiiuuu",
         {0, 0, 9, 9, 0u, 0u, 0u},
         unsupported},
        {"a method of another interface", accessible, "GetExtents", "u", {0u}, unknown},
        {"an interface it has not", table, "GetNRows", "", {}, unknown},
        {"no interface", "", "GetRole", "", {}, unknown},
        {"Introspect", "org.freedesktop.DBus.Introspectable", "Introspect", "", {}, passes},
        {"a range within the text", text, "GetRangeExtents", "iiu", {0, 4, 0u}, passes},
        {"a range to the text's end", text, "GetRangeExtents", "iiu", {1, -1, 0u}, passes},
        {"a range beyond the text", text, "GetRangeExtents", "iiu", {0, most, 0u}, invalid},
        {"a range before the text", text, "GetRangeExtents", "iiu", {-most, 4, 0u}, invalid},
        {"an insertion of its length", editable, "InsertText", "isi", {0, textLength, 4}, passes},
        {"an insertion padded", editable, "InsertText", "isi", {0, textLength, most}, invalid},
    };
    for (const Row& row : rows)
        QTest::newRow(row.name) << QString::fromLatin1(row.interface)
                                << QString::fromLatin1(row.member)
                                << QString::fromLatin1(row.signature) << row.arguments << row.error;
}

void BridgeCallsTest::refusal()
{
    QFETCH(QString, interface);
    QFETCH(QString, member);
    QFETCH(QString, signature);
    QFETCH(QVariantList, arguments);
    QFETCH(std::optional<QDBusError::ErrorType>, error);

    const auto refusal = refusalOf(interface, member, signature, arguments);
    if (!error) {
        QVERIFY2(!refusal, qPrintable(refusal ? refusal->text : QString()));
        return;
    }
    QVERIFY2(refusal, "the call was let through");
    QCOMPARE(QDBusError::errorString(refusal->error), QDBusError::errorString(*error));
}

void BridgeCallsTest::textBounds_data()
{
    QTest::addColumn<QString>("interface");
    QTest::addColumn<QString>("member");
    QTest::addColumn<QString>("signature");
    QTest::addColumn<QVariantList>("arguments");
    QTest::addColumn<qsizetype>("clipboard");
    QTest::addColumn<bool>("refused");

    // Every call that takes a position, with arguments that lie within the text, and which of
    // them are positions: each is tried at the text's end, past it, before it and far out.
    struct Call {
        const char* interface;
        const char* member;
        const char* signature;
        QVariantList arguments;
        QList<int> positions;
        int rangeEnd; // the argument that is a range's end, where -1 means the text's end
    };
    const char* text = "org.a11y.atspi.Text";
    const char* editable = "org.a11y.atspi.EditableText";
    const QString four = textLength;
    const Call calls[] = {
        {text, "GetText", "ii", {0, 2}, {0, 1}, 1},
        {text, "GetRangeExtents", "iiu", {1, 3, 0u}, {0, 1}, 1},
        {text, "GetTextAtOffset", "iu", {1, 0u}, {0}, -1},
        {text, "GetCharacterExtents", "iu", {2, 0u}, {0}, -1},
        {text, "GetAttributeValue", "is", {2, "size"}, {0}, -1},
        {text, "SetCaretOffset", "i", {2}, {0}, -1},
        {text, "AddSelection", "ii", {0, 2}, {0, 1}, 1},
        {text, "SetSelection", "iii", {0, 1, 2}, {1, 2}, 2},
        {editable, "InsertText", "isi", {1, four, 4}, {0}, -1},
        {editable, "PasteText", "i", {1}, {0}, -1},
        {editable, "CopyText", "ii", {0, 2}, {0, 1}, 1},
        {editable, "CutText", "ii", {1, 3}, {0, 1}, 1},
        {editable, "DeleteText", "ii", {0, 4}, {0, 1}, 1},
    };
    const int length = int(textLength.size());
    const int most = 2147483647;
    for (const Call& call : calls) {
        const auto row = [&](const char* what, const QVariantList& arguments, bool refused) {
            QTest::addRow("%s %s", call.member, what)
                << QString::fromLatin1(call.interface) << QString::fromLatin1(call.member)
                << QString::fromLatin1(call.signature) << arguments << qsizetype(clipboardLength)
                << refused;
        };
        row("within the text", call.arguments, false);
        for (int position : call.positions) {
            QVariantList arguments = call.arguments;
            for (const auto& [value, name] : {std::pair{length + 1, "length + 1"},
                                              {-1, "-1"},
                                              {most, "2^31 - 1"},
                                              {-most, "-2^31 + 1"}}) {
                // A range's start lies at or before its end.
                if (position + 1 == call.rangeEnd && value > length)
                    arguments[call.rangeEnd] = value;
                arguments[position] = value;
                const QByteArray what = QByteArray::number(position) + " at " + name;
                row(what.constData(), arguments, !(position == call.rangeEnd && value == -1));
                arguments = call.arguments;
            }
        }
    }
    const QString editableName = QString::fromLatin1(editable);
    const auto edit = [&](const char* name, const char* member, const char* signature,
                          const QVariantList& arguments, qsizetype clipboard, bool refused) {
        QTest::newRow(name) << editableName << QString::fromLatin1(member)
                            << QString::fromLatin1(signature) << arguments << clipboard << refused;
    };
    const qsizetype room = app::longestEditableText - length;
    const QString filling(room, u'1');
    edit("InsertText padded by 1", "InsertText", "isi", {0, four, length + 1}, 3, true);
    edit("InsertText of length -1", "InsertText", "isi", {0, four, -1}, 3, true);
    edit("InsertText that fills the box", "InsertText", "isi", {4, filling, int(room)}, 3, false);
    edit("InsertText one past the box", "InsertText", "isi", {4, filling + u'1', int(room + 1)}, 3,
         true);
    edit("PasteText that fills the box", "PasteText", "i", {4}, room, false);
    edit("PasteText one past the box", "PasteText", "i", {4}, room + 1, true);
    edit("SetTextContents that fills the box", "SetTextContents", "s",
         {QString(app::longestEditableText, u'1')}, 3, false);
    edit("SetTextContents one past the box", "SetTextContents", "s",
         {QString(app::longestEditableText + 1, u'1')}, 3, true);
    // A selection's number is no position.
    QTest::newRow("GetSelection far out")
        << QString::fromLatin1(text) << "GetSelection"
        << "i" << QVariantList{most} << qsizetype(clipboardLength) << false;
}

// Every position, range and length of the text calls lies within the text, and no edit leaves
// more than a text box takes; -1 as a range's end is the text's end.
void BridgeCallsTest::textBounds()
{
    QFETCH(QString, interface);
    QFETCH(QString, member);
    QFETCH(QString, signature);
    QFETCH(QVariantList, arguments);
    QFETCH(qsizetype, clipboard);
    QFETCH(bool, refused);

    const auto refusal = refusalOf(interface, member, signature, arguments, clipboard);
    if (!refused) {
        QVERIFY2(!refusal, qPrintable(refusal ? refusal->text : QString()));
        return;
    }
    QVERIFY2(refusal, "the call was let through");
    QCOMPARE(QDBusError::errorString(refusal->error),
             QDBusError::errorString(QDBusError::InvalidArgs));
}

QTEST_APPLESS_MAIN(BridgeCallsTest)
#include "test_bridge_calls.moc"
