// SPDX-FileCopyrightText: 2026 ハカリドン制作室
// SPDX-License-Identifier: MIT
// What a screen reader hears through Qt's accessibility bridge: every visible control of
// every window, and every message box, has a name; each tile says its element.
#include "chem/element_catalogue.h"
#include "support/modal.h"
#include "ui/common/picture_control.h"
#include "ui/common/window_shell.h"
#include "window_visits.h"

#include "app/start_up.h"

#include <QAccessible>
#include <QLabel>
#include <QMenu>
#include <QSet>
#include <QtTest>

#include <functional>

namespace {

// Widgets that only hold other controls: a screen reader announces what they hold.
bool onlyHoldsOthers(QAccessible::Role role)
{
    switch (role) {
    case QAccessible::Client:
    case QAccessible::Pane:
    case QAccessible::Grouping:
    case QAccessible::MenuBar:
    case QAccessible::Separator:
        return true;
    default:
        return false;
    }
}

bool needsName(QAccessibleInterface* control)
{
    // A picture or click area carries no text of its own, so it must be given a name.
    if (qobject_cast<widgets::PictureControl*>(control->object()))
        return true;
    if (control->state().focusable)
        return true;
    // An empty display label shows nothing and has nothing to say.
    if (auto* label = qobject_cast<QLabel*>(control->object()))
        if (label->text().isEmpty() && label->pixmap().isNull())
            return false;
    return !onlyHoldsOthers(control->role());
}

QString describe(QAccessibleInterface* control)
{
    const QString name = control->object() ? control->object()->objectName() : QString();
    const QString role =
        QString::fromLatin1(QMetaEnum::fromType<QAccessible::Role>().valueToKey(control->role()));
    return name.isEmpty() ? role : name + u'(' + role + u')';
}

// Calls visit with every visible control under root, and its path from root.
void walkVisible(QAccessibleInterface* root, const QString& path,
                 const std::function<void(QAccessibleInterface*, const QString&)>& visit)
{
    for (int i = 0; i < root->childCount(); ++i) {
        QAccessibleInterface* child = root->child(i);
        if (!child || !child->isValid() || child->state().invisible)
            continue;
        const QString here = path + u'/' + describe(child);
        visit(child, here);
        walkVisible(child, here, visit);
    }
}

// The paths of the visible controls under window, the window included, that have no name.
QStringList unnamedControls(QWidget* window)
{
    QAccessibleInterface* root = QAccessible::queryAccessibleInterface(window);
    if (!root)
        return {window->objectName() + " has no accessibility interface"};
    QStringList unnamed;
    if (root->text(QAccessible::Name).trimmed().isEmpty())
        unnamed << describe(root);
    walkVisible(root, describe(root), [&](QAccessibleInterface* control, const QString& path) {
        if (needsName(control) && control->text(QAccessible::Name).trimmed().isEmpty())
            unnamed << path;
    });
    return unnamed;
}

QString spokenName(QWidget* widget)
{
    QAccessibleInterface* control = QAccessible::queryAccessibleInterface(widget);
    return control ? control->text(QAccessible::Name) : QString();
}

} // namespace

class AccessibilityTest : public QObject {
    Q_OBJECT
private slots:
    void initTestCase();
    void mainWindowControlsHaveNames_data();
    void mainWindowControlsHaveNames();
    void menuEntriesHaveNames();
    void tileSaysItsElement_data();
    void tileSaysItsElement();
    void everyElementHasItsTile();
    void auxiliaryWindowControlsHaveNames_data();
    void auxiliaryWindowControlsHaveNames();
    void messageBoxReadsItsText_data();
    void messageBoxReadsItsText();
    void optionsAreRadioButtonsFollowingTheChoice();
    void picturesThatActArePushButtons_data();
    void picturesThatActArePushButtons();
    void pressingATileAddsItsElementAsAClickDoes_data();
    void pressingATileAddsItsElementAsAClickDoes();
    void pressDoesNothingWhileAModalWindowIsOpen();

private:
    QWidget* form1() const { return shell_->window(widgets::WindowId::Main); }

    std::unique_ptr<widgets::WindowShell> shell_;
};

void AccessibilityTest::initTestCase()
{
    QAccessible::setActive(true);
    shell_ = app::startProgram();
    QVERIFY(QTest::qWaitForWindowExposed(form1()));
}

void AccessibilityTest::mainWindowControlsHaveNames_data()
{
    desktoptest::addMainWindowRows();
}

void AccessibilityTest::mainWindowControlsHaveNames()
{
    desktoptest::showSeriesRowsIfAsked(form1());
    const QStringList unnamed = unnamedControls(form1());
    QVERIFY2(unnamed.isEmpty(), qPrintable("without a name: " + unnamed.join(", ")));
}

void AccessibilityTest::menuEntriesHaveNames()
{
    // The menus are closed, so the walk over the visible window does not reach them.
    const QList<QMenu*> menus = form1()->findChildren<QMenu*>();
    QVERIFY(!menus.isEmpty());
    QStringList unnamed;
    for (QMenu* menu : menus) {
        QAccessibleInterface* entries = QAccessible::queryAccessibleInterface(menu);
        QVERIFY2(entries && entries->childCount() > 0, qPrintable(menu->objectName()));
        for (int i = 0; i < entries->childCount(); ++i) {
            QAccessibleInterface* entry = entries->child(i);
            if (entry->role() != QAccessible::Separator &&
                entry->text(QAccessible::Name).trimmed().isEmpty())
                unnamed << menu->objectName() + u'/' + QString::number(i);
        }
    }
    QVERIFY2(unnamed.isEmpty(), qPrintable("without a name: " + unnamed.join(", ")));
}

void AccessibilityTest::tileSaysItsElement_data()
{
    QTest::addColumn<QString>("tile");
    QTest::addColumn<QString>("name");
    QTest::newRow("oxygen") << "Image16"
                            << "O 酸素";
    QTest::newRow("hydrogen") << "Image1"
                              << "H 水素";
    QTest::newRow("sodium") << "Image12"
                            << "Na ナトリウム";
    QTest::newRow("lanthanum, first of its series") << "Image76"
                                                    << "La ランタン";
    QTest::newRow("lawrencium, last tile") << "Image105"
                                           << "Lr ローレンシウム";
}

void AccessibilityTest::tileSaysItsElement()
{
    QFETCH(QString, tile);
    QFETCH(QString, name);
    auto* control = form1()->findChild<widgets::PictureControl*>(tile);
    QVERIFY2(control, qPrintable("no tile " + tile));
    QCOMPARE(spokenName(control), name);
}

void AccessibilityTest::everyElementHasItsTile()
{
    QSet<QString> expected;
    for (const chem::ElementEntry& element : chem::elementCatalogue())
        expected.insert(
            QString::fromUtf8(element.symbol.data(), element.symbol.size()) + u' ' +
            QString::fromUtf8(element.japaneseName.data(), element.japaneseName.size()));
    QSet<QString> spoken;
    for (int number = 1; number <= 105; ++number) {
        const QString tile = QStringLiteral("Image%1").arg(number);
        auto* control = form1()->findChild<widgets::PictureControl*>(tile);
        QVERIFY2(control, qPrintable("no tile " + tile));
        const QString name = spokenName(control);
        if (number == 74 || number == 75) {
            QVERIFY2(!name.isEmpty() && !expected.contains(name),
                     qPrintable(tile + " is the blank cell of a series, not '" + name + "'"));
            continue;
        }
        QVERIFY2(expected.contains(name),
                 qPrintable(tile + " says '" + name + "', not a symbol and Japanese name"));
        QVERIFY2(!spoken.contains(name), qPrintable(tile + " repeats '" + name + "'"));
        spoken.insert(name);
    }
    QCOMPARE(spoken.size(), chem::elementCount);
}

void AccessibilityTest::auxiliaryWindowControlsHaveNames_data()
{
    desktoptest::addAuxiliaryWindowRows();
}

void AccessibilityTest::auxiliaryWindowControlsHaveNames()
{
    QFETCH(widgets::WindowId, id);
    QStringList unnamed;
    const bool opened = desktoptest::visitAuxiliaryWindow(
        *shell_, id, [&](QWidget* window) { unnamed = unnamedControls(window); });
    QVERIFY2(opened, qPrintable(widgets::windowObjectName(id) + " did not open"));
    QVERIFY2(unnamed.isEmpty(), qPrintable("without a name: " + unnamed.join(", ")));
}

void AccessibilityTest::messageBoxReadsItsText_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("title");
    QTest::addColumn<widgets::MessageIcon>("icon");
    QTest::newRow("notice without an icon") << "終了します"
                                            << "END" << widgets::MessageIcon::None;
    QTest::newRow("caution with the information icon")
        << "数字を入力してください"
        << "Caution" << widgets::MessageIcon::Information;
}

void AccessibilityTest::messageBoxReadsItsText()
{
    QFETCH(QString, text);
    QFETCH(QString, title);
    QFETCH(widgets::MessageIcon, icon);
    QStringList unnamed;
    QStringList spoken;
    QAccessible::Role role = QAccessible::NoRole;
    QString value;
    testsupport::duringModal(
        [&] { shell_->showMessage(text, title, icon); },
        [&](QWidget* box) {
            unnamed = unnamedControls(box);
            QAccessibleInterface* root = QAccessible::queryAccessibleInterface(box);
            role = root->role();
            value = root->text(QAccessible::Value);
            spoken << root->text(QAccessible::Name) << root->text(QAccessible::Description);
            walkVisible(root, {}, [&](QAccessibleInterface* control, const QString&) {
                spoken << control->text(QAccessible::Name);
            });
            testsupport::pressOk(box);
        });
    QVERIFY2(spoken.contains(title), qPrintable("heard: " + spoken.join(" | ")));
    QVERIFY2(spoken.contains(text), qPrintable("heard: " + spoken.join(" | ")));
    QVERIFY2(unnamed.isEmpty(), qPrintable("without a name: " + unnamed.join(", ")));
    // Read as an alert whose value is its text, as screen readers read Qt's own message box.
    QCOMPARE(role, QAccessible::AlertMessage);
    QCOMPARE(value, text);
}

namespace {

QAccessibleInterface* interfaceOf(QWidget* parent, const QString& name)
{
    auto* control = parent->findChild<QWidget*>(name);
    return control ? QAccessible::queryAccessibleInterface(control) : nullptr;
}

void press(QAccessibleInterface* control)
{
    control->actionInterface()->doAction(QAccessibleActionInterface::pressAction());
}

// What the main window shows of the calculation: the caption and the element display.
QStringList shownState(QWidget* form1)
{
    QStringList shown{form1->windowTitle()};
    for (const char* name : {"genso", "banngou", "name1", "atai", "Label3"})
        shown << form1->findChild<QLabel*>(QLatin1String(name))->text();
    return shown;
}

} // namespace

void AccessibilityTest::optionsAreRadioButtonsFollowingTheChoice()
{
    const QStringList options{"Option1", "Option2", "Option3", "Option4",
                              "Option6", "Option5", "Option8", "Option7"};
    const auto checkedOptions = [&] {
        QStringList checked;
        for (const QString& name : options) {
            QAccessibleInterface* option = interfaceOf(form1(), name);
            if (!option || option->role() != QAccessible::RadioButton || !option->state().checkable)
                return QStringList{name + " is not announced as a radio button"};
            if (option->state().checked)
                checked << name;
        }
        return checked;
    };
    QCOMPARE(checkedOptions(), QStringList{});
    QTest::mouseClick(form1()->findChild<QWidget*>("Option2"), Qt::LeftButton);
    QCOMPARE(checkedOptions(), QStringList{"Option2"});
    QTest::mouseClick(form1()->findChild<QWidget*>("Option6"), Qt::LeftButton);
    QCOMPARE(checkedOptions(), QStringList{"Option6"});
    QCOMPARE(interfaceOf(form1(), "Option6")->text(QAccessible::Name), QStringLiteral("×6"));
}

void AccessibilityTest::picturesThatActArePushButtons_data()
{
    QTest::addColumn<QString>("picture");
    QTest::newRow("oxygen tile") << "Image16";
    QTest::newRow("lawrencium tile, in a hidden row") << "Image105";
    QTest::newRow("blank cell that shows the lanthanides") << "Image75";
    QTest::newRow("click area that opens the multiplier input") << "Image113";
    QTest::newRow("exit lamp") << "Image110";
    QTest::newRow("minimise picture") << "Image108";
}

void AccessibilityTest::picturesThatActArePushButtons()
{
    QFETCH(QString, picture);
    QAccessibleInterface* control = interfaceOf(form1(), picture);
    QVERIFY(control);
    QCOMPARE(control->role(), QAccessible::Button);
    QVERIFY(control->actionInterface());
    QVERIFY(control->actionInterface()->actionNames().contains(
        QAccessibleActionInterface::pressAction()));
}

void AccessibilityTest::pressingATileAddsItsElementAsAClickDoes_data()
{
    QTest::addColumn<QString>("tile");
    QTest::newRow("oxygen") << "Image16";
    QTest::newRow("hydrogen") << "Image1";
}

void AccessibilityTest::pressingATileAddsItsElementAsAClickDoes()
{
    QFETCH(QString, tile);
    auto* picture = form1()->findChild<widgets::PictureControl*>(tile);
    QVERIFY(picture);
    // A click on the tile after a clear, then a press after a clear: the clear leaves the
    // element display as it was, so another element is shown before the press.
    const auto click = [this](const char* name) {
        QTest::mouseClick(form1()->findChild<QWidget*>(QLatin1String(name)), Qt::LeftButton);
    };
    click("Command27");
    QTest::mouseClick(picture, Qt::LeftButton);
    const QStringList clicked = shownState(form1());
    click("Image2");
    click("Command27");
    QVERIFY(shownState(form1()) != clicked);
    press(QAccessible::queryAccessibleInterface(picture));
    QTRY_COMPARE(shownState(form1()), clicked);
}

void AccessibilityTest::pressDoesNothingWhileAModalWindowIsOpen()
{
    // A mouse cannot reach the main window past a message box; a screen reader must not
    // either.
    const QStringList before = shownState(form1());
    QStringList during;
    testsupport::duringModal([&] { shell_->showMessage(QStringLiteral("終了します"), "END"); },
                             [&](QWidget* box) {
                                 press(interfaceOf(form1(), "Image1"));
                                 QTest::qWait(50);
                                 during = shownState(form1());
                                 testsupport::pressOk(box);
                             });
    QCOMPARE(during, before);
    QCOMPARE(shownState(form1()), before);
}

QTEST_MAIN(AccessibilityTest)
#include "test_accessibility.moc"
