#pragma once

#include "platform/storage/Keychain.h"
#include "platform/storage/PrivateFolder.h"

#include <memory>

namespace orvane::platform {

/// Named items kept between runs, each in a file of its own under authenticated encryption.
///
/// The key is random. It lives in the keychain or, where there is none, in a file beside the items. The
/// keychain is not asked before an item is really read or written.
class EncryptedStore {
public:
    EncryptedStore(const QString& path, std::unique_ptr<Keychain> keychain);

    /// None for an item that is missing, damaged or altered.
    std::optional<QByteArray> getItem(const QString& name);
    /// On failure the earlier value stays.
    [[nodiscard]] bool setItem(const QString& name, const QByteArray& value);

private:
    enum class IfMissing { Fail, Create };

    bool unlock(IfMissing ifMissing);
    std::optional<QByteArray> fetchKey(IfMissing ifMissing);
    std::optional<QByteArray> createKey(Keychain::Status keychainStatus);

    PrivateFolder folder;
    std::unique_ptr<Keychain> keychain;
    std::optional<QByteArray> key;
};

} // namespace orvane::platform
