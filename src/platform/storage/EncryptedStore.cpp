/*
 * Encrypts each item under one key and keeps it in a file of its own. Reading and writing both
 * pass through unlock, which obtains the key once and then holds it in memory. fetchKey looks for
 * the key file and otherwise asks the keychain; createKey makes a new key, for a write only,
 * unless an earlier one may be merely out of reach.
 */
#include "platform/storage/EncryptedStore.h"

#include <QLockFile>

#include <sodium.h>

namespace orvane::platform {

namespace {

using Status = Keychain::Status;

constexpr qsizetype keyBytes = crypto_aead_xchacha20poly1305_ietf_KEYBYTES;
constexpr qsizetype nonceBytes = crypto_aead_xchacha20poly1305_ietf_NPUBBYTES;
constexpr qsizetype tagBytes = crypto_aead_xchacha20poly1305_ietf_ABYTES;
constexpr int lockPatienceMs = 5000;

constexpr auto keyFile = "key";
constexpr auto keyLock = "key.lock";
/// An empty file which says that the key is in the keychain, also on a day when that does not answer.
constexpr auto keychainMark = "key-is-in-keychain";

const unsigned char* bytes(const QByteArray& data) {
    return reinterpret_cast<const unsigned char*>(data.constData());
}

unsigned char* writableBytes(QByteArray& data) {
    return reinterpret_cast<unsigned char*>(data.data());
}

QByteArray randomBytes(qsizetype count) {
    QByteArray random(count, Qt::Uninitialized);
    randombytes_buf(random.data(), count);
    return random;
}

/// Whatever the name holds, the file stays within the folder.
QString fileOf(const QString& name) {
    // The name a/b becomes a%2Fb.item. The suffix also keeps items apart from the key, its lock
    // and the mark.
    return name.toUtf8().toPercentEncoding() + ".item";
}

/// The nonce, the cipher text and the tag. The tag covers the name too, so items cannot be swapped.
QByteArray seal(const QByteArray& value, const QByteArray& name, const QByteArray& key) {
    // Fresh for each write, because one key seals all items and a nonce must not repeat under it.
    const QByteArray nonce = randomBytes(nonceBytes);
    QByteArray cipher(value.size() + tagBytes, Qt::Uninitialized);
    crypto_aead_xchacha20poly1305_ietf_encrypt(writableBytes(cipher), nullptr, bytes(value), value.size(),
                                               bytes(name), name.size(), nullptr, bytes(nonce), bytes(key));
    return nonce + cipher;
}

std::optional<QByteArray> unseal(const QByteArray& sealed, const QByteArray& name, const QByteArray& key) {
    // A sealed empty value is 24 + 16 = 40 bytes; with anything shorter the size of the value
    // would come out negative.
    if (sealed.size() < nonceBytes + tagBytes)
        return {};
    const QByteArray nonce = sealed.first(nonceBytes);
    const QByteArray cipher = sealed.sliced(nonceBytes);
    QByteArray value(cipher.size() - tagBytes, Qt::Uninitialized);
    const int result = crypto_aead_xchacha20poly1305_ietf_decrypt(writableBytes(value), nullptr, nullptr,
                                                                  bytes(cipher), cipher.size(), bytes(name),
                                                                  name.size(), bytes(nonce), bytes(key));
    return result == 0 ? std::optional(value) : std::nullopt;
}

} // namespace

EncryptedStore::EncryptedStore(const QString& path, std::unique_ptr<Keychain> keychain)
    : folder(path), keychain(std::move(keychain)) {}

std::optional<QByteArray> EncryptedStore::getItem(const QString& name) {
    // Read first, so a missing item does not wake the keychain.
    const std::optional<QByteArray> sealed = folder.read(fileOf(name));
    if (!sealed || !unlock(IfMissing::Fail))
        return {};
    return unseal(*sealed, name.toUtf8(), *key);
}

bool EncryptedStore::setItem(const QString& name, const QByteArray& value) {
    return unlock(IfMissing::Create) && folder.write(fileOf(name), seal(value, name.toUtf8(), *key));
}

bool EncryptedStore::unlock(IfMissing ifMissing) {
    if (key)
        return true;
    // Two first runs at once must not each make a key.
    QLockFile lock(folder.pathOf(keyLock));
    // The folder must exist before the lock file can be made in it. fetchKey runs under the lock,
    // so a run that waited finds the key the other one made. Reading takes no lock, as it makes no
    // key.
    if (ifMissing == IfMissing::Create && !(folder.create() && lock.tryLock(lockPatienceMs)))
        return false;
    if (sodium_init() >= 0)
        key = fetchKey(ifMissing);
    return key.has_value();
}

std::optional<QByteArray> EncryptedStore::fetchKey(IfMissing ifMissing) {
    Keychain::Reading found{Status::Unavailable};
    if (folder.has(keyFile)) {
        const std::optional<QByteArray> content = folder.read(keyFile);
        // An unreadable file yields no key. One of the wrong size goes on as Unavailable, without
        // asking the keychain.
        if (!content || content->size() == keyBytes)
            return content;
    } else {
        found = keychain->read();
    }

    if (found.status == Status::Done && found.secret.size() == keyBytes) {
        // The mark must be on disk before the key is used: without it, a keychain that later fails
        // to answer would pass for none, and a new key would be made.
        const bool marked = folder.has(keychainMark) || folder.write(keychainMark, {});
        return marked ? std::optional(found.secret) : std::nullopt;
    }
    // A key that is only out of reach is never replaced: that would lose every item.
    const bool outOfReach =
        found.status == Status::Refused || (found.status == Status::Unavailable && folder.has(keychainMark));
    if (outOfReach || ifMissing == IfMissing::Fail)
        return {};
    return createKey(found.status);
}

std::optional<QByteArray> EncryptedStore::createKey(Status keychainStatus) {
    const QByteArray fresh = randomBytes(keyBytes);
    if (keychainStatus != Status::Unavailable)
        keychainStatus = keychain->write(fresh);

    // The key file is only for a machine without a keychain. After a refusal, or with a mark from
    // an earlier run, the fresh key is not used.
    const bool hasNoKeychain = keychainStatus == Status::Unavailable && !folder.has(keychainMark);
    const bool kept = keychainStatus == Status::Done ? folder.write(keychainMark, {})
                                                     : hasNoKeychain && folder.write(keyFile, fresh);
    return kept ? std::optional(fresh) : std::nullopt;
}

} // namespace orvane::platform
