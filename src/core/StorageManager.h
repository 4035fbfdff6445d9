#pragma once

#include "platform/storage/EncryptedStore.h"

namespace orvane::core {

/// The texts that the shell keeps on the device between runs, encrypted.
class StorageManager {
public:
    static constexpr auto USER_SAVE_KEY = "USER_SAVE_KEY";
    static constexpr auto PASS_SAVE_KEY = "PASS_SAVE_KEY";
    static constexpr auto SOUND_SAVE_KEY = "SOUND_SAVE_KEY";
    static constexpr auto LANGUAGE_SAVE_KEY = "LANGUAGE_SAVE_KEY";
    static constexpr auto AVATAR_SAVE_NAME = "AVATAR_SAVE_NAME";
    static constexpr auto AVATAR_BASE_64 = "AVATAR_BASE_64";
    /// What `ReadKey` gives when there is no value.
    static constexpr auto noValue = "null";

    /// The default avatar: a PNG file in Base64.
    static QString strDataImage;

    /// The store in the user's data folder, with its key in the system keychain.
    static StorageManager& getInstance();

    explicit StorageManager(platform::EncryptedStore store) : store(std::move(store)) {}

    /// A save that fails leaves the earlier value, and is only logged.
    void SaveKey(const QString& key, const QString& content);
    /// The value, or "null" when it is missing or cannot be read.
    QString ReadKey(const QString& key);
    QString saveImage() const { return ""; }

private:
    static constexpr auto HD_VIDEO_SAVE_KEY = "HD_VIDEO_SAVE_KEY";
    static constexpr auto AUTO_CONFIRM_BET_SAVE_KEY = "AUTO_CONFIRM_BET_SAVE_KEY";

    platform::EncryptedStore store;
};

} // namespace orvane::core
