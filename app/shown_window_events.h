// SPDX-FileCopyrightText: 2026 ハカリドン制作室
// SPDX-License-Identifier: MIT
#pragma once

#include <QAbstractNativeEventFilter>
#include <QByteArray>
#include <QWidget>

#include <optional>

namespace app {

// Runs a step on a window of the program that a native event names, once Qt has finished with
// the event, where the program showed the window at the event and still shows it then.
class ShownWindowEvents final : public QAbstractNativeEventFilter {
public:
    // The window that a native event names, if it names one in the way the reader looks for.
    using Reader = std::optional<WId> (*)(const QByteArray& eventType, const void* message);
    using Step = void (*)(QWidget& window);

    ShownWindowEvents(Reader reader, Step step);

    // From now on, for the application in being; asking again changes nothing.
    void follow();

    bool nativeEventFilter(const QByteArray& eventType, void* message, qintptr*) override;

private:
    Reader reader_;
    Step step_;
};

} // namespace app
