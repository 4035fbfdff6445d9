#pragma once

#include "libs/core/ext/EventLoad.h"
#include "platform/net/HttpRequest.h"

#include <QObject>

namespace orvane::libs {

/// Loads one XML document. The result always comes later, and a listener may destroy the loader.
class LoadXML : public QObject {
    Q_OBJECT

public:
    /// `location` is a path in the app's folder or a web address.
    void initLoad(const QString& location);

signals:
    void loaded(const orvane::libs::EventLoad& event);

private:
    static constexpr qsizetype maxBytes = 4 << 20;

    void readFile(const QString& path);
    void parse(const QByteArray& document);

    platform::HttpRequest request{maxBytes};
};

} // namespace orvane::libs
