#pragma once

#include <QString>

namespace orvane::platform {
class Stage;
}

/// What runs in the children, each in a process of its own and so from a cold start.
namespace orvane::bench {

/// Plays the real app, on the real clock, against the house with this process id.
void runScenario(const QString& name, platform::Stage& stage, const QString& gameCode, int housePid);

/// A thousand rounds and two hundred joins on the hand-driven clock.
void runSoak();

} // namespace orvane::bench
