// SPDX-FileCopyrightText: 2026 ハカリドン制作室
// SPDX-License-Identifier: MIT
// The program as a screen reader, or any other process of the session, meets it on the
// accessibility bus: no call, however malformed, ends it, and an action that opens a window
// is answered at once, before the window is closed.
#include "accessibility_bus.h"

#include <QDBusVariant>
#include <QFile>
#include <QXmlStreamReader>
#include <QtTest>

using x11test::rootPath;

namespace {

const QString properties = QStringLiteral("org.freedesktop.DBus.Properties");
const QString accessible = QStringLiteral("org.a11y.atspi.Accessible");
const QString action = QStringLiteral("org.a11y.atspi.Action");
const QString text = QStringLiteral("org.a11y.atspi.Text");
const QString application = QStringLiteral("org.a11y.atspi.Application");
const QString editableText = QStringLiteral("org.a11y.atspi.EditableText");

// The resident size of a process in KiB, as the kernel counts it, or -1.
qint64 residentKib(qint64 processId)
{
    QFile status(QStringLiteral("/proc/%1/status").arg(processId));
    if (!status.open(QIODevice::ReadOnly))
        return -1;
    for (const QByteArray& line : status.readAll().split('\n'))
        if (line.startsWith("VmRSS:"))
            return line.mid(6).trimmed().split(' ').value(0).toLongLong();
    return -1;
}

} // namespace

class X11AccessibilityBusTest : public QObject {
    Q_OBJECT
private slots:
    void init();
    void malformedCallAnswered_data();
    void malformedCallAnswered();
    void openingActionAnsweredAtOnce_data();
    void openingActionAnsweredAtOnce();
    void describedCallAnswered_data();
    void describedCallAnswered();
    void everyDescribedCallAnswered();
    void textCallHeldToTheText_data();
    void textCallHeldToTheText();

private:
    // As a screen reader opens it, with the action of the main window's control.
    void openMultiplierInput();

    x11test::ProgramOnAccessibilityBus program_;
};

// Each case meets a program of its own, with no window left open by the one before.
void X11AccessibilityBusTest::init()
{
    program_.stop();
    const QString failure = program_.start(QStringLiteral(HAKARIDON_PROGRAM));
    QVERIFY2(failure.isEmpty(), qPrintable(failure));
}

void X11AccessibilityBusTest::openMultiplierInput()
{
    const auto opener =
        program_.find(QStringLiteral("倍率入力ウインドゥを開く"), program_.mainWindowPath());
    QVERIFY(opener);
    const int windowsBefore = program_.childCount(rootPath);
    program_.call(*opener, action, QStringLiteral("DoAction"), {0});
    QTRY_VERIFY_WITH_TIMEOUT(program_.childCount(rootPath) > windowsBefore, 5000);
}

void X11AccessibilityBusTest::malformedCallAnswered_data()
{
    QTest::addColumn<bool>("onMainWindow"); // else on the accessibility root
    QTest::addColumn<QString>("interface");
    QTest::addColumn<QString>("member");
    QTest::addColumn<QVariantList>("arguments");

    const QString component = QStringLiteral("org.a11y.atspi.Component");
    struct Row {
        const char* name;
        bool onMainWindow;
        QString interface;
        const char* member;
        QVariantList arguments;
    };
    const Row rows[] = {
        {"GetAll of Accessible on the root", false, properties, "GetAll", {accessible}},
        {"GetAll of Application on the root", false, properties, "GetAll", {application}},
        {"GetAll of no interface on the root", false, properties, "GetAll", {QString()}},
        {"GetAll on the main window", true, properties, "GetAll", {accessible}},
        {"GetAll of any name on the main window", true, properties, "GetAll", {"x"}},
        {"Get without the property", true, properties, "Get", {accessible}},
        {"Get without anything", false, properties, "Get", {}},
        {"Get of a method's name", true, properties, "Get", {component, "AccessibleAtPoint"}},
        {"Set of a method's name",
         true,
         properties,
         "Set",
         {component, "Extents", QVariant::fromValue(QDBusVariant(1))}},
        {"GetChildAtIndex without its index", true, accessible, "GetChildAtIndex", {}},
        {"GetChildAtIndex far out", true, accessible, "GetChildAtIndex", {2147483647}},
        {"GetExtents without its kind", true, component, "GetExtents", {}},
        {"GetAccessibleAtPoint with two of three", true, component, "GetAccessibleAtPoint", {1, 2}},
        {"DoAction without its index", true, action, "DoAction", {}},
        {"DoAction of no action", true, action, "DoAction", {-1}},
        {"GetName of Action without its index", true, action, "GetName", {}},
    };
    for (const Row& row : rows)
        QTest::newRow(row.name) << row.onMainWindow
                                << row.interface << QString::fromLatin1(row.member)
                                << row.arguments;
}

void X11AccessibilityBusTest::malformedCallAnswered()
{
    QFETCH(bool, onMainWindow);
    QFETCH(QString, interface);
    QFETCH(QString, member);
    QFETCH(QVariantList, arguments);

    const QString path = onMainWindow ? program_.mainWindowPath() : rootPath;
    QVERIFY(!path.isEmpty());
    const QDBusMessage answer = program_.call(path, interface, member, arguments);
    QVERIFY2(answer.type() == QDBusMessage::ReplyMessage ||
                 answer.type() == QDBusMessage::ErrorMessage,
             "no answer");
    QVERIFY2(answer.errorName() != QLatin1String("org.freedesktop.DBus.Error.NoReply"),
             qPrintable(answer.errorMessage()));
    // Still there, and still answering.
    QVERIFY(program_.running());
    QVERIFY(program_.childCount(rootPath) > 0);
}

void X11AccessibilityBusTest::openingActionAnsweredAtOnce_data()
{
    QTest::addColumn<QString>("control"); // its accessible name

    // The menu entries, the buttons that show a message, the pictures that open a window or
    // show a message, each pressed as a screen reader presses it.
    for (const char* name : {"倍率設定(V)", "HELP(H)", "バージョン情報(V)", "計算", "1",
                             "倍率入力ウインドゥを開く", "終了"})
        QTest::newRow(name) << QString::fromUtf8(name);
}

// A screen reader waits for the answer to DoAction: it must come before the window it
// opened is closed, within a second, and the window opens afterwards.
void X11AccessibilityBusTest::openingActionAnsweredAtOnce()
{
    QFETCH(QString, control);

    const std::optional<QString> path = program_.find(control, program_.mainWindowPath());
    QVERIFY2(path, qPrintable(control + " is not in the accessibility tree"));
    const QDBusMessage count = program_.call(*path, properties, QStringLiteral("Get"),
                                             {action, QStringLiteral("NActions")});
    QVERIFY2(count.arguments().value(0).value<QDBusVariant>().variant().toInt() > 0,
             qPrintable(control + " offers no action"));

    const int windowsBefore = program_.childCount(rootPath);
    const QDBusMessage answer = program_.call(*path, action, QStringLiteral("DoAction"), {0}, 1000);
    QVERIFY2(answer.type() == QDBusMessage::ReplyMessage, qPrintable(answer.errorMessage()));
    QTRY_VERIFY_WITH_TIMEOUT(program_.childCount(rootPath) > windowsBefore, 5000);
}

void X11AccessibilityBusTest::describedCallAnswered_data()
{
    QTest::addColumn<QString>("object"); // its accessible name, in the multiplier input window
    QTest::addColumn<QString>("interface");
    QTest::addColumn<QString>("member");
    QTest::addColumn<QVariantList>("arguments");
    QTest::addColumn<bool>("refused");

    const QString box = QStringLiteral("倍率");
    QTest::newRow("Set of the application's Id")
        << QString() << properties << "Set"
        << QVariantList{application, "Id", QVariant::fromValue(QDBusVariant(7))} << false;
    QTest::newRow("Set of the application's Version, read-only")
        << QString() << properties << "Set"
        << QVariantList{application, "Version", QVariant::fromValue(QDBusVariant(7))} << true;
    QTest::newRow("SetCaretOffset") << box << text << "SetCaretOffset" << QVariantList{0} << false;
    QTest::newRow("GetBoundedRanges")
        << box << text << "GetBoundedRanges" << QVariantList{0, 0, 100, 100, 0u, 0u, 0u} << true;
}

// Every call the bridge describes is answered at once: by the bridge, or with an error where
// the bridge would leave it unanswered.
void X11AccessibilityBusTest::describedCallAnswered()
{
    QFETCH(QString, object);
    QFETCH(QString, interface);
    QFETCH(QString, member);
    QFETCH(QVariantList, arguments);
    QFETCH(bool, refused);

    QString path = rootPath;
    if (!object.isEmpty()) {
        openMultiplierInput();
        QTRY_VERIFY_WITH_TIMEOUT(program_.find(object, rootPath).has_value(), 5000);
        path = *program_.find(object, rootPath);
    }
    const QDBusMessage answer = program_.call(path, interface, member, arguments, 2000);
    QVERIFY2(answer.type() == (refused ? QDBusMessage::ErrorMessage : QDBusMessage::ReplyMessage),
             qPrintable(answer.errorName() + u' ' + answer.errorMessage()));
    QVERIFY2(answer.errorName() != QLatin1String("org.freedesktop.DBus.Error.NoReply"),
             "no answer");
}

namespace {

// A described call with the plainest arguments its signature takes.
struct DescribedCall {
    QString interface;
    QString member;
    QVariantList arguments;
};

QVariant plainArgument(QChar type)
{
    switch (type.unicode()) {
    case 'i':
        return 0;
    case 'u':
        return 0u;
    case 'n':
        return QVariant::fromValue(short(0));
    case 'd':
        return 0.0;
    case 'b':
        return false;
    case 's':
        return QString();
    default:
        return QVariant::fromValue(QDBusVariant(0));
    }
}

// Every method an object's description names, and a Get of every property.
QList<DescribedCall> describedCalls(const QString& introspection)
{
    QList<DescribedCall> calls;
    QXmlStreamReader xml(introspection);
    QString interface;
    while (!xml.atEnd()) {
        if (xml.readNext() != QXmlStreamReader::StartElement)
            continue;
        const auto name = xml.attributes().value(QLatin1String("name")).toString();
        if (xml.name() == u"interface")
            interface = name;
        else if (xml.name() == u"method")
            calls.append({interface, name, {}});
        else if (xml.name() == u"property")
            calls.append({properties, QStringLiteral("Get"), {interface, name}});
        else if (xml.name() == u"arg" &&
                 xml.attributes().value(QLatin1String("direction")) != u"out")
            calls.last().arguments.append(
                plainArgument(xml.attributes().value(QLatin1String("type")).at(0)));
    }
    return calls;
}

} // namespace

// A screen reader may make any call that the bridge describes, on any object of the main
// window and of the multiplier input window with its text box: each is answered, by the
// bridge or with an error. The actions are left out: they press the buttons.
void X11AccessibilityBusTest::everyDescribedCallAnswered()
{
    openMultiplierInput();
    // One object of each kind: objects with the same interfaces share one description.
    QHash<QString, QString> objectOfKind;
    QStringList waiting{rootPath};
    while (!waiting.isEmpty()) {
        const QString path = waiting.takeFirst();
        const QDBusMessage description =
            program_.call(path, QStringLiteral("org.freedesktop.DBus.Introspectable"),
                          QStringLiteral("Introspect"));
        objectOfKind.insert(description.arguments().value(0).toString(), path);
        waiting += program_.children(path);
    }
    QStringList unanswered;
    int calls = 0;
    for (auto kind = objectOfKind.cbegin(); kind != objectOfKind.cend(); ++kind) {
        for (const DescribedCall& call : describedCalls(kind.key())) {
            if (call.interface == action && call.member == u"DoAction")
                continue;
            ++calls;
            const QDBusMessage answer =
                program_.call(kind.value(), call.interface, call.member, call.arguments, 2000);
            if (answer.errorName() == u"org.freedesktop.DBus.Error.NoReply")
                unanswered << call.interface + u'.' + call.member +
                                  (call.member == u"Get" ? u' ' + call.arguments.value(1).toString()
                                                         : QString());
        }
    }
    QVERIFY2(unanswered.isEmpty(), qPrintable(unanswered.join(u", ")));
    QVERIFY(calls > 50);
    QVERIFY(program_.running());
}

void X11AccessibilityBusTest::textCallHeldToTheText_data()
{
    QTest::addColumn<QString>("interface");
    QTest::addColumn<QString>("member");
    QTest::addColumn<QVariantList>("arguments");

    // The box is empty: a position of 1 is its length plus one.
    const int most = 2147483647;
    const QString one = QStringLiteral("1");
    for (const auto& [name, position] : {std::pair{"2^31 - 1", most}, {"-1", -1}, {"1", 1}}) {
        const auto row = [&, name = name](const QString& interface, const char* member,
                                          const QVariantList& arguments) {
            QTest::addRow("%s at %s", member, name) << interface << member << arguments;
        };
        row(editableText, "InsertText", {position, one, 1});
        row(editableText, "PasteText", {position});
        row(editableText, "DeleteText", {0, position == -1 ? most : position});
        row(editableText, "CutText", {position, position});
        row(editableText, "CopyText", {0, position == -1 ? most : position});
        row(text, "GetText", {position, position});
        row(text, "GetTextAtOffset", {position, 0u});
        row(text, "GetCharacterExtents", {position, 0u});
        row(text, "SetSelection", {0, position, position});
    }
    QTest::newRow("InsertText padded to 2^31 - 1")
        << editableText << "InsertText" << QVariantList{0, one, most};
    QTest::newRow("InsertText at 100,000,000")
        << editableText << "InsertText" << QVariantList{100000000, one, 1};
    QTest::newRow("SetTextContents longer than the box takes")
        << editableText << "SetTextContents" << QVariantList{QString(32768, u'1')};
}

// A position, offset or length outside the multiplier input window's text box is answered with
// an error, and neither the box nor the program's memory grows.
void X11AccessibilityBusTest::textCallHeldToTheText()
{
    QFETCH(QString, interface);
    QFETCH(QString, member);
    QFETCH(QVariantList, arguments);

    openMultiplierInput();
    QTRY_VERIFY_WITH_TIMEOUT(program_.find(QStringLiteral("倍率"), rootPath).has_value(), 5000);
    const QString box = *program_.find(QStringLiteral("倍率"), rootPath);
    const auto boxText = [&] {
        return program_.call(box, text, QStringLiteral("GetText"), {0, -1}).arguments().value(0);
    };
    QCOMPARE(boxText().toString(), QString());
    const qint64 before = residentKib(program_.processId());
    QVERIFY(before > 0);

    const QDBusMessage answer = program_.call(box, interface, member, arguments, 10000);
    QVERIFY2(answer.type() == QDBusMessage::ErrorMessage,
             qPrintable(QStringLiteral("answered %1 %2")
                            .arg(answer.errorName(), answer.arguments().value(0).toString())));
    QCOMPARE(answer.errorName(), QStringLiteral("org.freedesktop.DBus.Error.InvalidArgs"));
    QVERIFY(program_.running());
    QCOMPARE(boxText().toString(), QString());
    const qint64 after = residentKib(program_.processId());
    QVERIFY2(after - before < 1024,
             qPrintable(
                 QStringLiteral("the program grew from %1 KiB to %2 KiB").arg(before).arg(after)));
}

QTEST_MAIN(X11AccessibilityBusTest)
#include "test_x11_accessibility_bus.moc"
