// Which calls of the accessibility bus the guard lets through to Qt's AT-SPI bridge: every
// call the bridge would read past the end of its arguments is refused, and so are the
// values that would keep it busy or make it allocate without bound.
#include "app/bridge_calls.h"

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
  </interface>
  <interface name="org.a11y.atspi.Value">
    <property access="readwrite" type="d" name="CurrentValue"/>
    <method name="SetCurrentValue"><arg direction="in" type="d" name="value"/></method>
  </interface>
)xml");

const QString textLength = QStringLiteral("four");

} // namespace

class BridgeCallsTest : public QObject {
    Q_OBJECT
private slots:
    void refusal_data();
    void refusal();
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

    const BridgeCalls calls(description);
    const auto refusal = calls.refusal(
        {interface, member, signature, arguments, [] { return int(textLength.size()); }});
    if (!error) {
        QVERIFY2(!refusal, qPrintable(refusal ? refusal->text : QString()));
        return;
    }
    QVERIFY2(refusal, "the call was let through");
    QCOMPARE(QDBusError::errorString(refusal->error), QDBusError::errorString(*error));
}

QTEST_APPLESS_MAIN(BridgeCallsTest)
#include "test_bridge_calls.moc"
