// SPDX-FileCopyrightText: 2026 ハカリドン制作室
// SPDX-License-Identifier: MIT
#include "running_program.h"

#include "app/start_up.h"
#include "support/modal.h"

#include <QAction>
#include <QLabel>
#include <QLineEdit>
#include <QMainWindow>
#include <QRadioButton>

RunningProgram::RunningProgram()
    : shell_(app::startProgram())
{
    QWidget* main = mainWindow();
    main->activateWindow();
    if (!QTest::qWaitForWindowExposed(main))
        qWarning("the main window was not exposed");
}

QWidget* RunningProgram::client() const
{
    return static_cast<QMainWindow*>(mainWindow())->centralWidget();
}

QString RunningProgram::text(const QString& labelName) const
{
    QLabel* label = control<QLabel>(labelName);
    return label ? label->text() : QStringLiteral("<no label %1>").arg(labelName);
}

QAction* RunningProgram::menuEntry(const QString& name) const
{
    return control<QAction>(name);
}

std::optional<QPoint> RunningProgram::centreInWindow(const QString& name) const
{
    QWidget* widget = control(name);
    if (!widget)
        return std::nullopt;
    return widget->mapTo(mainWindow(), widget->rect().center());
}

void RunningProgram::clickWhere(const QString& name)
{
    if (const auto centre = centreInWindow(name))
        QTest::mouseClick(mainWindow()->windowHandle(), Qt::LeftButton, {}, *centre);
}

void RunningProgram::doubleClickWhere(const QString& name)
{
    if (const auto centre = centreInWindow(name))
        QTest::mouseDClick(mainWindow()->windowHandle(), Qt::LeftButton, {}, *centre);
}

void RunningProgram::pressAndLeave(const QString& name)
{
    REQUIRE_FOUND(widget, control(name));
    const QPoint inside = widget->mapTo(mainWindow(), widget->rect().center());
    const QPoint outside = inside + QPoint(widget->width(), widget->height());
    QTest::mousePress(mainWindow()->windowHandle(), Qt::LeftButton, {}, inside);
    QTest::mouseMove(mainWindow()->windowHandle(), outside);
    QTest::mouseRelease(mainWindow()->windowHandle(), Qt::LeftButton, {}, outside);
}

QWidget* RunningProgram::hitAt(QPoint clientPoint) const
{
    return client()->childAt(clientPoint);
}

void RunningProgram::chooseMultiplier(const QString& sourceName)
{
    if (auto* option = mainWindow()->findChild<QRadioButton*>(sourceName))
        QTest::mouseClick(option, Qt::LeftButton);
    else if (QAction* entry = menuEntry(sourceName))
        entry->trigger();
}

void RunningProgram::enterCustomMultiplier(const QString& typed)
{
    testsupport::through(*shell_, {"bai"}, [&](QWidget* window) {
        REQUIRE_FOUND(box, testsupport::child<QLineEdit>(window, QStringLiteral("Text1")));
        box->setText(typed);
        QCOMPARE(testsupport::outcomeOf(*shell_, window, QStringLiteral("Image3")),
                 testsupport::closes);
    });
}
