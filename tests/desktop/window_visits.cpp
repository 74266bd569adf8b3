#include "window_visits.h"

#include "app/start_up.h"
#include "support/modal.h"

#include <QTest>
#include <QWidget>

#include <memory>

namespace desktoptest {

std::unique_ptr<WindowShell> startProgram()
{
    auto shell = std::make_unique<WindowShell>();
    startProgram(*shell);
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
