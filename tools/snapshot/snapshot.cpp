// SPDX-FileCopyrightText: 2026 ハカリドン制作室
// SPDX-License-Identifier: MIT
// Renders the main window headless to PNG files in docs/: as it opens and with both series
// rows shown, at scale 1 and 2. It takes nothing from its command line, so the pictures
// always show the same thing.
#include "app/start_up.h"
#include "ui/common/window_shell.h"

#include <QApplication>
#include <QDir>
#include <QTest>
#include <QWidget>

#include <sys/wait.h>
#include <unistd.h>

#include <cstdio>

namespace {

struct Scale {
    const char* factor;
    const char* suffix;
};
constexpr Scale scales[] = {{"1", ""}, {"2", "@2x"}};

bool save(QWidget* window, const QString& name, const Scale& scale)
{
    const QString file = QDir(QStringLiteral(SNAPSHOT_FOLDER))
                             .filePath(name + QString::fromLatin1(scale.suffix) + ".png");
    QApplication::processEvents();
    if (!window->grab().save(file, "PNG")) {
        std::fprintf(stderr, "cannot write %s\n", qPrintable(file));
        return false;
    }
    std::printf("%s\n", qPrintable(file));
    return true;
}

QWidget* child(QWidget* window, const char* name)
{
    return window->findChild<QWidget*>(QString::fromLatin1(name));
}

int renderAt(const Scale& scale, char* program)
{
    qputenv("QT_QPA_PLATFORM", "offscreen");
    qputenv("QT_SCALE_FACTOR", scale.factor);
    int argc = 1;
    char* argv[] = {program, nullptr};
    app::useProgramFonts();
    QApplication application(argc, argv);
    const auto shell = app::startProgram();
    QWidget* form1 = shell->window(widgets::WindowId::Main);
    if (!save(form1, QStringLiteral("form1"), scale))
        return 1;

    for (const char* blankCell : {"Image75", "Image74"}) {
        QWidget* cell = child(form1, blankCell);
        if (!cell) {
            std::fprintf(stderr, "the main window has no %s\n", blankCell);
            return 1;
        }
        QTest::mouseClick(cell, Qt::LeftButton);
    }
    return save(form1, QStringLiteral("form1-series"), scale) ? 0 : 1;
}

} // namespace

int main(int, char* argv[])
{
    if (!QDir().mkpath(QStringLiteral(SNAPSHOT_FOLDER))) {
        std::fprintf(stderr, "cannot create %s\n", SNAPSHOT_FOLDER);
        return 1;
    }
    // The scale factor is read once, when QApplication starts, so each scale is rendered
    // in a process of its own.
    for (const Scale& scale : scales) {
        const pid_t child = fork();
        if (child < 0)
            return 1;
        if (child == 0)
            return renderAt(scale, argv[0]);
        int status = 0;
        if (waitpid(child, &status, 0) != child || !WIFEXITED(status) || WEXITSTATUS(status))
            return 1;
    }
    return 0;
}
