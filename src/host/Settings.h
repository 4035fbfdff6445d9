#pragma once

#include "libs/core/Crypt.h"

#include <QJsonArray>
#include <QJsonObject>

#include <stdexcept>

namespace orvane::host {

/// A settings file that cannot be used. The text is one line that names the file and the fault.
struct SettingsError : std::runtime_error {
    explicit SettingsError(const QString& text) : runtime_error(text.toStdString()) {}
};

/// What the app is started with: the settings file, and the secrets, which are never taken from a file.
struct Settings {
    /// The casino module's start-up keys, with the server's address scrambled under "rtmp".
    QJsonObject casino;
    libs::Crypt::Substitutions substitutions = libs::Crypt::defaultSubstitutions;
    QString password;
    QString session;

    /// Reads the file, ORVANE_PASSWORD and ORVANE_SESSION. Throws `SettingsError`.
    static Settings load(const QString& path);
    /// Reads the content of a settings file. Throws `SettingsError`.
    static Settings fromJson(const QJsonObject& file);

    /// The argument of `MainCasino::initCasino`.
    QJsonArray startUpConfiguration() const;
};

} // namespace orvane::host
