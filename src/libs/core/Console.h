#pragma once

#include <QStringList>

namespace orvane::libs {

/// The debug log, which goes to standard error.
struct Console {
    Console() = delete;

    /// Writes one line. `name` may be empty.
    template <typename... Texts>
    static void writeDebug(const QString& name, const Texts&... values) {
        writeLine(name, QStringList{QString(values)...});
    }

private:
    static void writeLine(const QString& name, const QStringList& values);
};

} // namespace orvane::libs
