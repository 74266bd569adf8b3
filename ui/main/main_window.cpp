// SPDX-FileCopyrightText: 2026 ハカリドン制作室
// SPDX-License-Identifier: MIT
#include "main_window.h"

#include "drawn_pictures.h"
#include "main_menu.h"
#include "main_window_layout.h"

#include "assets/app_icon.h"
#include "assets/standard_colours.h"
#include "ui/common/spoken_notice.h"
#include "ui/common/twips.h"
#include "ui/common/untitled_accessible_name_fix.h"
#include "ui/common/untold_title_fix.h"
#include "ui/common/window_caption.h"

#include <QCloseEvent>
#include <QMenuBar>
#include <QTimer>

namespace mainwindow {
namespace {

QTimer* addTimer(QObject* parent, const char* name, int intervalMs)
{
    auto* timer = new QTimer(parent);
    timer->setObjectName(QString::fromUtf8(name));
    timer->setInterval(intervalMs);
    return timer;
}

} // namespace

MainWindow::MainWindow(widgets::WindowShell& shell)
    : shell_(shell)
    , symbolClearTimer_(addTimer(this, "Timer1", 10000))
    , blinkTimer_(addTimer(this, "Timer2", 800))
{
    static const bool nameless = (widgets::keepUntitledWindowsNameless<MainWindow>(), true);
    Q_UNUSED(nameless);
    setObjectName(widgets::windowObjectName(widgets::WindowId::Main));
    setWindowIcon(pictures::appIcon(drawnIconSizes()));
    QPalette grey = palette();
    grey.setColor(QPalette::Window, pictures::colours::lightGrey);
    grey.setColor(QPalette::Button, pictures::colours::lightGrey);
    setPalette(grey);

    QWidget* client = buildClientArea(this);
    setCentralWidget(client);
    controls_ = widgets::NamedControls(*client);
    // Two notices, so that the element is read before the formula is said in the other one;
    // the first also tells what else changes out of the focus's sight.
    notice_ = new widgets::SpokenNotice(client);
    formulaNotice_ = new widgets::SpokenNotice(client);
    const MainMenu menu = buildMainMenu(menuBar());

    wireTiles();
    wireMultipliers(menu);
    wireCommands(menu);
    wirePhrases();
    applyTabOrder(controls_);
    showCaption();
    connect(&shell_, &widgets::WindowShell::programEnded, this, &MainWindow::stopTimers);

    // The stored place is that of the client area, which lies below the menu bar; the
    // window never changes size.
    const int menuHeight = menuBar()->sizeHint().height();
    setGeometry(widgets::twips::rect(2940, 1800, 9480, 3540).adjusted(0, -menuHeight, 0, 0));
    setFixedSize(size());
}

void MainWindow::showCaption()
{
    widgets::setCaption(*this, QString::fromStdString(state_.caption()));
}

void MainWindow::showChangedFormula()
{
    showCaption();
    QString spoken = windowTitle();
    if (!spoken.isEmpty() && !widgets::qtLeavesTitlesUntold)
        return; // Qt has the new caption spoken
    // An Undo back to the start leaves the caption empty, which a screen reader would not
    // speak at all: it hears the program's title, as after Clear.
    if (spoken.isEmpty())
        spoken = QString::fromUtf8(chem::programTitle.data(), qsizetype(chem::programTitle.size()));
    formulaNotice_->say(spoken);
}

void MainWindow::closeEvent(QCloseEvent* event)
{
    event->accept();
    shell_.endProgram();
}

void MainWindow::showEvent(QShowEvent* event)
{
    QMainWindow::showEvent(event);
    startTimers();
}

// The timers run from the first showing to the end of the program; restoring the window
// from its icon does not restart them.
void MainWindow::startTimers()
{
    for (QTimer* timer : {symbolClearTimer_, blinkTimer_})
        if (!timer->isActive() && !shell_.hasEnded())
            timer->start();
}

void MainWindow::stopTimers()
{
    symbolClearTimer_->stop();
    blinkTimer_->stop();
}

} // namespace mainwindow
