#include "form1.h"

#include "command_buttons.h"
#include "main_menu.h"
#include "mnemonic_phrases.h"

#include "app/window_shell.h"
#include "ui/common/picture_control.h"

#include <QAction>
#include <QLabel>
#include <QPushButton>
#include <QTimer>

namespace {

QString commandName(int number)
{
    return QStringLiteral("Command%1").arg(number);
}

} // namespace

void Form1::wireCommands(const mainwindow::MainMenu& menu)
{
    using namespace mainwindow;
    connect(control<QPushButton>(commandName(totalButton)), &QPushButton::clicked, this, [this] {
        shell_.showMessage(QString::fromStdString(shell_.state().totalMessage()),
                           QStringLiteral("総質量"));
    });
    connect(control<QPushButton>(commandName(clearButton)), &QPushButton::clicked, this, [this] {
        shell_.state().clearFormula();
        showCaption();
    });
    connect(control<QPushButton>(commandName(undoButton)), &QPushButton::clicked, this, [this] {
        shell_.state().undoLastChange();
        showCaption();
    });
    for (const char* minimise : {"Image107", "Image108"})
        connect(control<PictureControl>(minimise), &PictureControl::clicked, this,
                &QWidget::showMinimized);
    connect(control<PictureControl>("Image110"), &PictureControl::clicked, this, [this] {
        shell_.showMessage(QStringLiteral("終了します"), QStringLiteral("END"));
        shell_.endProgram();
    });
    connect(menu.end, &QAction::triggered, this, [this] { shell_.endProgram(); });

    const auto openMultiplierInput = [this] { shell_.showModal(WindowId::Form7); };
    connect(menu.multiplierInput, &QAction::triggered, this, openMultiplierInput);
    connect(control<PictureControl>("Image113"), &PictureControl::clicked, this,
            openMultiplierInput);
    connect(menu.help, &QAction::triggered, this, [this] { shell_.showModal(WindowId::Form3); });
    connect(menu.version, &QAction::triggered, this, [this] { shell_.showModal(WindowId::Form2); });

    // Exactly one of the two minimise pictures is shown at start, so they take turns.
    connect(timer2_, &QTimer::timeout, this, [this] {
        for (const char* name : {"Image107", "Image108"}) {
            QWidget* picture = control<QWidget>(name);
            picture->setVisible(picture->isHidden());
        }
    });
    connect(timer1_, &QTimer::timeout, this, [this] { control<QLabel>("Label3")->clear(); });
}

void Form1::wirePhrases()
{
    for (const mainwindow::MnemonicPhrase& phrase : mainwindow::mnemonicPhrases())
        connect(control<QPushButton>(commandName(phrase.buttonNumber)), &QPushButton::clicked, this,
                [this, &phrase] {
                    shell_.showMessage(QString::fromUtf8(phrase.text),
                                       QString::fromUtf8(mainwindow::mnemonicTitle));
                });
}

// The timers run from the first showing to the end of the program; restoring the window
// from its icon does not restart them.
void Form1::startTimers()
{
    for (QTimer* timer : {timer1_, timer2_})
        if (!timer->isActive() && !shell_.hasEnded())
            timer->start();
}
