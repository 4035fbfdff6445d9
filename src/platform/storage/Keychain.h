#pragma once

#include <QByteArray>

namespace orvane::platform {

/// A safe place for the app's one secret.
class Keychain {
public:
    enum class Status {
        Done,
        /// The keychain holds no secret of this app.
        Empty,
        /// The user, or a policy, said no.
        Refused,
        /// No keychain answers.
        Unavailable,
    };

    struct Reading {
        Status status;
        QByteArray secret;
    };

    virtual ~Keychain() = default;
    virtual Reading read() = 0;
    virtual Status write(const QByteArray& secret) = 0;
};

/// The keychain of the desktop or the phone. A call waits for it, and it may ask the user to unlock it.
class SystemKeychain final : public Keychain {
public:
    Reading read() override;
    Status write(const QByteArray& secret) override;
};

} // namespace orvane::platform
