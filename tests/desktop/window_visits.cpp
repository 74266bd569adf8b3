#include "window_visits.h"

#include "app/window_registry.h"
#include "support/modal.h"
#include "ui/common/fonts.h"

#include <QTest>
#include <QWidget>

#include <memory>

namespace desktoptest {

std::unique_ptr<WindowShell> startProgram()
{
    fonts::registerFontSubstitutes();
    auto shell = std::make_unique<WindowShell>();
    registerWindows(*shell);
    shell->start();
    return shell;
}

void addAuxiliaryWindowRows()
{
    QTest::addColumn<WindowId>("id");
    for (int id = int(WindowId::Form2); id < windowCount; ++id)
        QTest::newRow(qPrintable(windowName(WindowId(id)))) << WindowId(id);
}

QString windowName(WindowId id)
{
    return QStringLiteral("Form%1").arg(int(id) + 1);
}

bool visitAuxiliaryWindow(WindowShell& shell, WindowId id,
                          const std::function<void(QWidget*)>& inspect)
{
    // When the window does not open, the waiting handler outlives this call and may meet a
    // later modal widget; it must then leave it alone.
    struct Visit {
        std::function<void(QWidget*)> inspect;
        WindowShell* shell;
        bool opened = false;
    };
    auto visit = std::make_shared<Visit>(Visit{inspect, &shell});
    testsupport::onNextModal([visit](QWidget* window) {
        if (!visit->shell)
            return;
        visit->opened = true;
        visit->inspect(window);
        visit->shell->closeWindow(window);
    });
    shell.showModal(id);
    visit->shell = nullptr;
    return visit->opened;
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
