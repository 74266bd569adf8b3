#pragma once

#include <optional>

namespace app {

// Under a tight memory limit (ulimit -v), Qt's X11 platform cannot start the thread that
// reads the X server's events, says so in one warning and goes on: the program then runs
// with no window ever shown. Called once the application object exists: where a thread can
// no longer be started, neither could Qt's, so the program ends with one line that names the
// limit and returns the status 2. Nothing where it may go on.
std::optional<int> refuseTightMemoryLimit();

} // namespace app
