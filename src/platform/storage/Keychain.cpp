#include "platform/storage/Keychain.h"

#include <QEventLoop>

#include <qt6keychain/keychain.h>

namespace orvane::platform {

namespace {

constexpr auto service = "Orvane";
constexpr auto entry = "storage-key";

Keychain::Status statusOf(QKeychain::Error error) {
    switch (error) {
    case QKeychain::NoError:
        return Keychain::Status::Done;
    case QKeychain::EntryNotFound:
        return Keychain::Status::Empty;
    case QKeychain::AccessDenied:
    case QKeychain::AccessDeniedByUser:
        return Keychain::Status::Refused;
    default:
        return Keychain::Status::Unavailable;
    }
}

Keychain::Status run(QKeychain::Job& job) {
    // The Secret Service answers through GLib's event loop; without that the wait would never end.
    if (!qEnvironmentVariableIsEmpty("QT_NO_GLIB"))
        return Keychain::Status::Unavailable;
    job.setAutoDelete(false);
    job.setKey(entry);

    // The library works only through the event loop. Input is held back meanwhile.
    QEventLoop waiting;
    bool finished = false;
    QObject::connect(&job, &QKeychain::Job::finished, &waiting, [&] {
        finished = true;
        waiting.quit();
    });
    job.start();
    waiting.exec(QEventLoop::ExcludeUserInputEvents);
    // Quitting the app ends the wait too.
    return finished ? statusOf(job.error()) : Keychain::Status::Refused;
}

} // namespace

Keychain::Reading SystemKeychain::read() {
    QKeychain::ReadPasswordJob job(service);
    const Status status = run(job);
    return {status, QByteArray::fromHex(job.textData().toLatin1())};
}

Keychain::Status SystemKeychain::write(const QByteArray& secret) {
    QKeychain::WritePasswordJob job(service);
    job.setTextData(secret.toHex());
    return run(job);
}

} // namespace orvane::platform
