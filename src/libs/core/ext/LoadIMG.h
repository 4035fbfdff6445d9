#pragma once

#include "libs/core/ext/EventLoad.h"
#include "platform/net/HttpRequest.h"

#include <QObject>

namespace orvane::libs {

/// Loads one PNG, JPEG or GIF picture of bounded size over HTTP or HTTPS, if its server's policy file does
/// not forbid it. The result always comes later, and a listener may destroy the loader.
class LoadIMG : public QObject {
    Q_OBJECT

public:
    static constexpr qsizetype maxBytes = 8 << 20;
    static constexpr qint64 maxPixels = 4096 * 4096;

    /// Names the policy file of a picture server, in place of its "/crossdomain.xml", and loads it.
    static void loadPolicyFile(const QString& address);

    void initLoad(const QString& address);

signals:
    void loaded(const orvane::libs::EventLoad& event);

private:
    void fetch(const QUrl& url);

    platform::HttpRequest request{maxBytes};
};

} // namespace orvane::libs
