// SPDX-FileCopyrightText: 2026 ハカリドン制作室
// SPDX-License-Identifier: MIT
// A Qt Widgets program with nothing of the program's own: a main window with a text box whose
// text becomes the window's title as it is typed, after which a label shows the same text.
#include <QApplication>
#include <QLabel>
#include <QLineEdit>
#include <QMainWindow>
#include <QVBoxLayout>

int main(int argc, char* argv[])
{
    QApplication application(argc, argv);
    QMainWindow window;
    window.setWindowTitle(QStringLiteral("untitled"));
    auto* client = new QWidget(&window);
    auto* box = new QLineEdit(client);
    auto* label = new QLabel(client);
    auto* layout = new QVBoxLayout(client);
    layout->addWidget(box);
    layout->addWidget(label);
    window.setCentralWidget(client);
    QObject::connect(box, &QLineEdit::textChanged, &window, [&window, label](const QString& text) {
        window.setWindowTitle(text);
        label->setText(text);
    });
    window.show();
    return application.exec();
}
