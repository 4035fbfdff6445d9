#pragma once

#include <QStringList>

namespace orvane::test {

/// From now on any Qt or QML warning fails the running test, and debug lines are kept instead of printed.
void failOnWarnings();

/// The debug lines written so far. A test may clear them.
QStringList& debugLines();

} // namespace orvane::test
