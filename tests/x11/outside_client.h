// SPDX-FileCopyrightText: 2026 ハカリドン制作室
// SPDX-License-Identifier: MIT
#pragma once

#include <QAbstractNativeEventFilter>
#include <QList>
#include <QWidget>

#include <optional>

namespace x11test {

// What another client does to a window of the program without asking it, once the window
// manager has read all the program said of the window: some end otherwise.

// Destroys the window (XDestroyWindow, as `xdotool windowclose` does). Fails the test where it
// cannot.
void destroyFromOutside(const QWidget& window);

// Unmaps the window (`xdotool windowunmap`). Whether that was done.
bool unmapFromOutside(const QWidget& window);

// Whether the X server has the window mapped.
bool mappedOnServer(const QWidget& window);

// Records the windows that the native events the reader understands name (destroyed, withdrawn
// by the window manager, ...), and lets Qt handle the events.
class EventWindows final : public QAbstractNativeEventFilter {
public:
    using Reader = std::optional<WId> (*)(const QByteArray& eventType, const void* message);
    explicit EventWindows(Reader reader);
    ~EventWindows() override;
    bool nativeEventFilter(const QByteArray& eventType, void* message, qintptr*) override;

    QList<WId> seen;

private:
    Reader reader_;
};

} // namespace x11test
