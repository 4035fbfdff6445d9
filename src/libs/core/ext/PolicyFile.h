#pragma once

#include "platform/net/HttpRequest.h"

#include <QObject>

namespace orvane::libs {

/// The cross-domain policy of one picture server. The app has no web origin that a policy could name, so
/// the server counts as closed only when its file loads and allows nobody.
class PolicyFile : public QObject {
    Q_OBJECT

public:
    enum class Verdict { NotAsked, Pending, Open, Closed };

    /// The policy of the server of `address`. It is kept until the program ends.
    static PolicyFile& of(const QUrl& address);

    void load(const QUrl& address);
    Verdict verdict() const { return state; }

signals:
    void decided();

private:
    static constexpr qsizetype maxBytes = 256 << 10;

    explicit PolicyFile(QObject* parent) : QObject(parent) {}

    platform::HttpRequest request{maxBytes};
    Verdict state = Verdict::NotAsked;
};

} // namespace orvane::libs
