#include "form1.h"

#include "form1_layout.h"
#include "main_menu.h"

#include "app/window_shell.h"
#include "assets/app_icon.h"
#include "ui/common/twips.h"

#include <QCloseEvent>
#include <QMenuBar>
#include <QTimer>

namespace {

const QColor lightGrey(192, 192, 192);

QTimer* addTimer(QObject* parent, const char* name, int intervalMs)
{
    auto* timer = new QTimer(parent);
    timer->setObjectName(QString::fromUtf8(name));
    timer->setInterval(intervalMs);
    return timer;
}

} // namespace

Form1::Form1(WindowShell& shell, QWidget* parent)
    : QMainWindow(parent)
    , shell_(shell)
    , timer1_(addTimer(this, "Timer1", 10000))
    , timer2_(addTimer(this, "Timer2", 800))
{
    setObjectName(QStringLiteral("Form1"));
    setWindowIcon(pictures::appIcon());
    QPalette grey = palette();
    grey.setColor(QPalette::Window, lightGrey);
    grey.setColor(QPalette::Button, lightGrey);
    setPalette(grey);

    auto* client = new QWidget(this);
    client->setObjectName(QStringLiteral("client"));
    client->setFixedSize(twips::size(9480, 3540));
    setCentralWidget(client);
    mainwindow::buildControls(client);
    const mainwindow::MainMenu menu = mainwindow::buildMainMenu(menuBar());

    wireTiles();
    wireMultipliers(menu);
    wireCommands(menu);
    wirePhrases();
    mainwindow::applyTabOrder(client);
    showCaption();

    // The stored place is that of the client area, which lies below the menu bar; the
    // window never changes size.
    const int menuHeight = menuBar()->sizeHint().height();
    setGeometry(twips::rect(2940, 1800, 9480, 3540).adjusted(0, -menuHeight, 0, 0));
    setFixedSize(size());
}

void Form1::showCaption()
{
    setWindowTitle(QString::fromStdString(shell_.state().caption()));
}

void Form1::closeEvent(QCloseEvent* event)
{
    event->accept();
    shell_.endProgram();
}

void Form1::showEvent(QShowEvent* event)
{
    QMainWindow::showEvent(event);
    startTimers();
}
