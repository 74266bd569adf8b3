#pragma once

#include <QPoint>
#include <QString>
#include <QStringList>

#include <functional>

class QWidget;
namespace widgets {
class WindowShell;
}

// Helpers to drive the real windows of the program as a user would.
namespace walk {

// Clicks the window where the named control lies (at its centre, or at `at` in the window's
// coordinates), so that the click lands on whatever lies on top there; "close" is the close
// command of the window's frame, and a menu entry of that name is chosen instead.
void activate(QWidget* window, const QString& control, QPoint at = {});

// Opens the windows of path one after another from the main window, each by activating a
// control of the window before, then runs atTop on the last one opened (the main window for
// an empty path). Every window opened is closed again on the way back, and each return is
// checked to come back to the window below.
void through(widgets::WindowShell& shell, const QStringList& path,
             const std::function<void(QWidget*)>& atTop);

// What activating the control did, in words: the window opened (over which window, at which
// depth, and where the program came back to), the message shown, whether the window closed.
QString outcomeOf(widgets::WindowShell& shell, QWidget* window, const QString& control,
                  QPoint at = {});

QString opens(const QString& window, const QString& over, int depth);
QString message(const QString& text, const QString& title);
inline const QString closes = QStringLiteral("closes");
inline const QString nothing = QStringLiteral("nothing");

} // namespace walk
