// SPDX-FileCopyrightText: 2026 ハカリドン制作室
// SPDX-License-Identifier: MIT
#include "window_visits.h"

#include "app/start_up.h"
#include "support/modal.h"

#include <QTest>
#include <QWidget>

#include <memory>

namespace desktoptest {

void addAuxiliaryWindowRows()
{
    QTest::addColumn<widgets::WindowId>("id");
    for (int id = int(widgets::WindowId::About); id < widgets::windowCount; ++id)
        QTest::newRow(qPrintable(widgets::windowObjectName(widgets::WindowId(id))))
            << widgets::WindowId(id);
}

bool visitAuxiliaryWindow(widgets::WindowShell& shell, widgets::WindowId id,
                          const std::function<void(QWidget*)>& inspect)
{
    return testsupport::duringModal([&] { shell.showModal(id); },
                                    [&](QWidget* window) {
                                        inspect(window);
                                        shell.closeWindow(window);
                                    });
}

void addMainWindowRows()
{
    QTest::addColumn<bool>("withSeriesRows");
    QTest::newRow("at start") << false;
    QTest::newRow("with both series rows") << true;
}

void showSeriesRowsIfAsked(QWidget* form1)
{
    QFETCH(bool, withSeriesRows);
    if (!withSeriesRows)
        return;
    for (const char* blankCell : {"Image75", "Image74"})
        if (auto* cell = form1->findChild<QWidget*>(QLatin1String(blankCell)))
            QTest::mouseClick(cell, Qt::LeftButton);
}

} // namespace desktoptest
