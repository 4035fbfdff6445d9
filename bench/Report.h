#pragma once

#include <QStringList>

namespace orvane::bench {

/// Measures the named groups of figures, or all, and prints each beside its budget. False if one is missed.
bool printReport(const QStringList& groups);

} // namespace orvane::bench
