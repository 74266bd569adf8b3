#include "form1.h"

#include "app/window_shell.h"
#include "ui/common/twips.h"

#include <QCloseEvent>
#include <QMenuBar>

Form1::Form1(WindowShell& shell, QWidget* parent)
    : QMainWindow(parent)
    , shell_(shell)
{
    setObjectName(QStringLiteral("Form1"));
    auto* client = new QWidget(this);
    client->setFixedSize(twips::size(9480, 3540));
    setCentralWidget(client);
    showCaption();
    // The client area keeps its size below the menu bar; the window never resizes.
    const QSize clientSize = client->size();
    setFixedSize(clientSize.width(), clientSize.height() + menuBar()->sizeHint().height());
    move(twips::point(2940, 1800));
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

void Form1::setCustomMultiplierCaption(const QString&)
{
}
