#pragma once

#include <QMap>
#include <QProcess>
#include <QTemporaryDir>

namespace orvane::bench {

using Figures = QMap<QString, double>;

/// Runs a program of the build folder to its end, and collects the figures that it prints. "firstLineMs"
/// is the time from its start to the first of them.
Figures runChild(const QString& program, const QStringList& arguments);

/// In a child: hands one figure to the parent.
void report(const char* name, double value);

double residentMegabytes();

/// A practice casino with full roads, in a process of its own so that it adds nothing to the app's figures.
class House {
public:
    House(int tables, double pace);
    ~House();

    /// Runs a scenario in a fresh app against this house.
    Figures run(const QString& scenario, const QString& gameCode = {}) const;

    /// The body of the house's own process.
    static int serve(int argc, char** argv, int tables, double pace);

private:
    QTemporaryDir folder;
    QProcess process;
};

} // namespace orvane::bench
