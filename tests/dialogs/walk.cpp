#include "walk.h"

#include "support/modal.h"
#include "ui/common/window_shell.h"

#include <QAction>
#include <QApplication>
#include <QMessageBox>
#include <QPointer>
#include <QTest>
#include <QTimer>

namespace walk {

void activate(QWidget* window, const QString& control, QPoint at)
{
    if (control == QLatin1String("close")) {
        window->close();
        return;
    }
    if (auto* entry = window->findChild<QAction*>(control)) {
        entry->trigger();
        return;
    }
    auto* target = window->findChild<QWidget*>(control);
    QVERIFY2(target, qPrintable(window->objectName() + " has no " + control));
    if (at.isNull())
        at = target->mapTo(window, target->rect().center());
    QWidget* hit = window->childAt(at);
    QVERIFY2(hit, qPrintable(control + ": nothing lies there"));
    QTest::mouseClick(hit, Qt::LeftButton, {}, hit->mapFrom(window, at));
}

namespace {

void onward(widgets::WindowShell& shell, QWidget* window, const QStringList& path, int step,
            const std::function<void(QWidget*)>& atTop)
{
    if (step == path.size()) {
        atTop(window);
        return;
    }
    const bool opened = testsupport::duringModal(
        [&] { activate(window, path[step]); },
        [&](QWidget* next) { onward(shell, next, path, step + 1, atTop); });
    QVERIFY2(opened, qPrintable(path[step] + " opened no window"));
    QVERIFY2(shell.topWindow() == window,
             qPrintable("not back to " + window->objectName() + " after " + path[step]));
}

} // namespace

void through(widgets::WindowShell& shell, const QStringList& path,
             const std::function<void(QWidget*)>& atTop)
{
    onward(shell, shell.window(widgets::WindowId::Main), path, 0, atTop);
}

QString opens(const QString& window, const QString& over, int depth)
{
    return QStringLiteral("opens %1 over %2 at depth %3, back to %2").arg(window, over).arg(depth);
}

QString message(const QString& text, const QString& title)
{
    return QStringLiteral("message \"%1\" titled \"%2\"").arg(text, title);
}

QString outcomeOf(widgets::WindowShell& shell, QWidget* window, const QString& control, QPoint at)
{
    const QPointer<QWidget> watched = window;
    const QString name = window->objectName();
    QStringList seen;
    QString openedName;
    int depth = 0;
    testsupport::duringModal(
        [&] { activate(window, control, at); },
        [&](QWidget* modal) {
            if (auto* box = qobject_cast<QMessageBox*>(modal)) {
                seen << message(box->text(), box->windowTitle()) +
                            (box->icon() == QMessageBox::NoIcon ? "" : " with an icon");
                testsupport::pressOk(box);
            } else {
                openedName = modal->objectName();
                depth = shell.openAuxiliaryCount();
                if (modal->parentWidget() != window)
                    seen << "opens over another window than " + name;
                modal->close();
            }
        });
    if (!openedName.isEmpty()) {
        const QString backTo = shell.topWindow() ? shell.topWindow()->objectName() : "none";
        seen << QStringLiteral("opens %1 over %2 at depth %3, back to %4")
                    .arg(openedName, name)
                    .arg(depth)
                    .arg(backTo);
    }
    if (!watched || !watched->isVisible())
        seen << closes;
    return seen.isEmpty() ? nothing : seen.join(QStringLiteral("; "));
}

} // namespace walk
