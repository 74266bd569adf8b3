// SPDX-FileCopyrightText: 2026 ハカリドン制作室
// SPDX-License-Identifier: MIT
// The help windows draw their pictures of the main window from the main window's tables: the
// first openings of a program, which draw them, build no main window besides the one shown.
#include "app/start_up.h"
#include "support/modal.h"
#include "ui/common/picture_control.h"
#include "ui/common/window_shell.h"

#include <QApplication>
#include <QMainWindow>
#include <QtTest>

#include <memory>

Q_DECLARE_METATYPE(widgets::WindowId)

namespace {

// Records every main window, other than the one given, that receives an event while it lives.
class OtherMainWindows : public QObject {
public:
    explicit OtherMainWindows(const QWidget* shown)
        : shown_(shown)
    {
        qApp->installEventFilter(this);
    }
    ~OtherMainWindows() override { qApp->removeEventFilter(this); }

    int count() const { return int(seen_.size()); }

protected:
    bool eventFilter(QObject* watched, QEvent*) override
    {
        if (watched != shown_ && qobject_cast<QMainWindow*>(watched))
            seen_.insert(watched);
        return false;
    }

private:
    const QWidget* shown_;
    QSet<QObject*> seen_;
};

} // namespace

class HelpPicturesTest : public QObject {
    Q_OBJECT
private slots:
    void initTestCase() { shell_ = app::startProgram(); }
    void cleanupTestCase() { shell_.reset(); }
    void firstOpeningsBuildNoSecondMainWindow_data();
    void firstOpeningsBuildNoSecondMainWindow();

private:
    std::unique_ptr<widgets::WindowShell> shell_;
};

void HelpPicturesTest::firstOpeningsBuildNoSecondMainWindow_data()
{
    QTest::addColumn<widgets::WindowId>("id");
    QTest::newRow("Form5") << widgets::WindowId::ScreenGuide;
    QTest::newRow("Form4") << widgets::WindowId::UsageGuide;
    QTest::newRow("Form2") << widgets::WindowId::About;
}

void HelpPicturesTest::firstOpeningsBuildNoSecondMainWindow()
{
    QFETCH(widgets::WindowId, id);
    const OtherMainWindows others(shell_->window(widgets::WindowId::Main));
    int pictures = 0;
    const bool opened = testsupport::duringModal(
        [&] { shell_->showModal(id); },
        [&](QWidget* window) {
            for (auto* picture : window->findChildren<widgets::PictureControl*>())
                pictures += !picture->picture().isNull();
        });
    QVERIFY2(opened, "the window did not open");
    QVERIFY2(pictures > 0, "the window showed no picture");
    QCOMPARE(others.count(), 0);
}

QTEST_MAIN(HelpPicturesTest)
#include "test_help_pictures.moc"
