/*
 * Gives the start-up class a factory that sets up the shell and builds the root screen from the
 * settings this returns.
 */
#include "host/App.h"

#include "host/Shell.h"

namespace orvane::host {

// The factory holds its own copy of `settings`, as it can run after this constructor has returned.
App::App(platform::Stage& stage, const Settings& settings)
    : startUp(stage, [settings] {
          return std::make_unique<RootScreen>(setUpShell(settings, core::StorageManager::getInstance()));
      }) {
    stage.setTitle("Orvane");
}

RootScreen* App::rootScreen() const {
    const platform::Framework* framework = startUp.framework();
    return framework ? qobject_cast<RootScreen*>(framework->root()) : nullptr;
}

} // namespace orvane::host
