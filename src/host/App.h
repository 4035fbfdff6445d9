#pragma once

#include "host/RootScreen.h"
#include "platform/display/Stage.h"

namespace orvane::host {

/// The whole app on a stage, for as long as this object lives. The stage and the clock must outlive it.
class App {
public:
    App(platform::Stage& stage, const Settings& settings);
    ~App();
    Q_DISABLE_COPY_MOVE(App)

    RootScreen& rootScreen() { return root; }

private:
    RootScreen& root;
};

} // namespace orvane::host
