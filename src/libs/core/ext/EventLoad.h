/*
 * Carries the outcome of a load in one value: an XML tree or a picture on success, or a reason
 * under the type `ERROR`.
 */
#pragma once

#include "libs/core/ext/XmlElement.h"

#include <QImage>

namespace orvane::libs {

/// The result of one load.
struct EventLoad {
    static inline const QString COMPLETE = "COMPLETE";
    static inline const QString ERROR = "ERROR";

    QString type = COMPLETE;
    XmlElement xmlContent;
    QImage bmpImage;
    QString errorType;

    static EventLoad failure(const QString& reason) { return {.type = ERROR, .errorType = reason}; }
    bool isComplete() const { return type == COMPLETE; }
};

} // namespace orvane::libs
