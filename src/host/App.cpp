#include "host/App.h"

namespace orvane::host {

App::App(platform::Stage& stage, const Settings& settings)
    : root(stage.root().place<RootScreen>("rootScreen", {}, settings)) {
    stage.setTitle("Orvane");
}

App::~App() {
    platform::Clip::discard(&root);
}

} // namespace orvane::host
