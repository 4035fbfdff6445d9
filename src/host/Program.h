#pragma once

#include <functional>

namespace orvane::platform {
class Stage;
}

namespace orvane::host {

/// Runs the event loop while the app is on `stage`, and gives the exit status.
using EventLoop = std::function<int(platform::Stage& stage)>;

/// The body of `main`: reads the command line and the settings, and runs the app in a window on the real
/// clock. A fault in either gives one line on standard error and the status 2.
int runProgram(int argc, char** argv, const EventLoop& eventLoop);

} // namespace orvane::host
