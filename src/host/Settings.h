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

/// What the app is started with: the settings file, the options, and the secrets, which come from neither.
struct Settings {
    /// The casino module's start-up keys, with the server's address scrambled under "rtmp".
    QJsonObject casino;
    libs::Crypt::Substitutions substitutions = libs::Crypt::defaultSubstitutions;
    /// The shell's deployment values, keyed by field name.
    QJsonObject shell;
    QString password;
    QString session;
    /// The shell's language, if one was chosen for this run.
    QString language;
    /// Whether to keep the user and the password for later runs.
    bool remember = false;

    /// Reads the file, ORVANE_PASSWORD and ORVANE_SESSION. Throws `SettingsError`.
    static Settings load(const QString& path);
    /// Reads the content of a settings file. Throws `SettingsError`.
    static Settings fromJson(const QJsonObject& file);

    /// A start-up key of the casino as a text; empty when it is absent.
    QString casinoText(const QString& key) const { return casino[key].toVariant().toString(); }

    /// The argument of `MainCasino::initCasino`.
    QJsonArray startUpConfiguration() const;
};

} // namespace orvane::host
