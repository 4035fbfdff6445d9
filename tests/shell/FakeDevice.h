#pragma once

#include "core/StorageManager.h"

#include <QTemporaryDir>

namespace orvane::test {

/// A data folder and a keychain that outlast the runs of an app.
class FakeDevice {
public:
    using Status = platform::Keychain::Status;

    /// The storage as a new run finds it.
    core::StorageManager open() {
        return core::StorageManager({folder.path(), std::make_unique<Keychain>(*this)});
    }

    QTemporaryDir folder;
    /// What the keychain answers instead of doing its work.
    std::optional<Status> keychainFault;
    QByteArray secret;
    int keychainCalls = 0;

private:
    struct Keychain : platform::Keychain {
        explicit Keychain(FakeDevice& device) : device(device) {}

        Reading read() override {
            ++device.keychainCalls;
            if (device.keychainFault)
                return {*device.keychainFault};
            return {device.secret.isEmpty() ? Status::Empty : Status::Done, device.secret};
        }

        Status write(const QByteArray& fresh) override {
            ++device.keychainCalls;
            if (!device.keychainFault)
                device.secret = fresh;
            return device.keychainFault.value_or(Status::Done);
        }

        FakeDevice& device;
    };
};

} // namespace orvane::test
