#pragma once

#include <QVariant>

namespace orvane::fuzz {

/// One line of a script; README.md lists the verbs.
struct Step {
    QString verb;
    QString subject;
    QVariantList arguments;

    QString text(qsizetype index) const { return arguments.value(index).toString(); }
    /// The line that reads as this step, with its line break.
    QByteArray toLine() const;
};

using Script = QList<Step>;

/// Any bytes are a script.
Script parseScript(const QByteArray& input);

} // namespace orvane::fuzz
