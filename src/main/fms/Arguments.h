#pragma once

#include "libs/core/Numbers.h"
#include "main/fms/Limits.h"

#include <QVariant>

namespace orvane::fms {

/// The arguments of a server message. One of another type is converted; a missing or overlong one is
/// empty or 0.
class Arguments {
public:
    /// Implicit, so that a handler can take `Arguments` in place of the bare list.
    Arguments(QVariantList values) : values(std::move(values)) {}

    QString text(qsizetype index = 0) const {
        const QVariant value = values.value(index);
        if (value.typeId() == QMetaType::Double)
            return libs::numberText(value.toDouble());
        return value.toString().size() <= limits::textLength ? value.toString() : QString();
    }

    int integer(qsizetype index) const { return libs::toInt(text(index)); }

    /// The length of a window, which is never negative.
    int seconds(qsizetype index) const { return std::max(integer(index), 0); }

private:
    QVariantList values;
};

} // namespace orvane::fms
