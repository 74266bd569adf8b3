#pragma once

#include <QRgb>
#include <QWidget>

#include <optional>

class WindowShell;

namespace dialogs {

// A place and size in twips, relative to the container's client area.
struct Geometry {
    int left;
    int top;
    int width;
    int height;
};

struct WindowLook {
    const char* name;
    const char16_t* caption;
    Geometry client; // the client area's place on the screen and its size
    std::optional<QRgb> background;
};

// What the auxiliary windows share: a top-level window over the one that opened it, at its
// stored place and size, with a fixed border, its caption and no icon of its own. Closing it
// through its frame only closes it; the shell discards it.
class AuxWindow : public QWidget {
    Q_OBJECT
public:
    AuxWindow(WindowShell& shell, const WindowLook& look, QWidget* parent);

protected:
    WindowShell& shell() { return shell_; }

private:
    WindowShell& shell_;
};

} // namespace dialogs
