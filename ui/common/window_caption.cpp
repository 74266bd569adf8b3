#include "window_caption.h"

#include <QString>
#include <QWidget>
#include <QWindow>

namespace widgets {

void setCaption(QWidget& window, const QString& caption)
{
    window.setWindowTitle(caption);
    if (!caption.isEmpty())
        return;
    // A title of one NUL character is not empty to Qt, so it puts no name in its place, and
    // reaches the window system as an empty, terminated text: on X11 a _NET_WM_NAME that every
    // reader takes as "" and that the window manager shows as such, and an empty WM_NAME; on
    // Wayland an empty title. The widget's own title, which screen readers hear, stays empty.
    if (!window.windowHandle())
        window.winId();
    window.windowHandle()->setTitle(QString(QChar(u'\0')));
}

} // namespace widgets
