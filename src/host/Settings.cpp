/*
 * Builds the start settings from a JSON file and the environment, and rejects what cannot be used.
 * `load` reads the file, lets `fromJson` check and normalise its content, and then adds the
 * secrets. Whichever way the file gives the server, the result holds it scrambled under "rtmp",
 * and `startUpConfiguration` later pairs that object with the credentials.
 */
#include "host/Settings.h"

#include <QFile>
#include <QJsonDocument>

namespace orvane::host {

using libs::Crypt;

namespace {

QJsonObject readObject(const QString& path) {
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        throw SettingsError(file.errorString());
    QJsonParseError error;
    const QJsonDocument document = QJsonDocument::fromJson(file.readAll(), &error);
    if (document.isNull())
        throw SettingsError(QString("not JSON: %1 at byte %2").arg(error.errorString()).arg(error.offset));
    if (!document.isObject())
        throw SettingsError("not a JSON object");
    return document.object();
}

Crypt::Substitutions readSubstitutions(const QJsonObject& pairs) {
    Crypt::Substitutions substitutions;
    for (const QString& mark : pairs.keys()) {
        // Going through a variant accepts the digit as a number or as a text: 1 and "1" both give
        // "1".
        const QString digit = pairs[mark].toVariant().toString();
        if (mark.size() == 1 && !mark[0].isLetterOrNumber() && digit.size() == 1 && digit[0].isDigit())
            substitutions.insert(mark[0], digit[0]);
    }
    // Pairs that failed the test above were left out, so a smaller map than the input reveals
    // them; the second comparison fixes the number of pairs.
    if (substitutions.size() != pairs.size() || pairs.size() != Crypt::defaultSubstitutions.size())
        throw SettingsError(R"("descrambler" must map four punctuation marks to a digit each)");
    return substitutions;
}

} // namespace

Settings Settings::load(const QString& path) {
    try {
        Settings settings = fromJson(readObject(path));
        settings.password = qEnvironmentVariable("ORVANE_PASSWORD");
        settings.session = qEnvironmentVariable("ORVANE_SESSION");
        return settings;
    } catch (const SettingsError& fault) {
        // Adds the path here, since the functions below know only the content and not where it
        // came from.
        throw SettingsError(path + ": " + fault.what());
    }
}

Settings Settings::fromJson(const QJsonObject& file) {
    Settings settings{.casino = file["casino"].toObject(), .shell = file["shell"].toObject()};
    if (file.contains("descrambler"))
        settings.substitutions = readSubstitutions(file["descrambler"].toObject());

    QJsonObject& casino = settings.casino;
    // Credentials written in the file are dropped, so that only the environment or the remembered
    // account can supply them.
    casino.remove("pwd");
    casino.remove("session");
    // `take` also removes the plain address from the start-up keys, and a given "server" replaces
    // any "rtmp" beside it.
    if (const QString server = casino.take("server").toString(); !server.isEmpty())
        casino.insert("rtmp", Crypt::encode(server));
    // Decoding as a trial covers an absent "rtmp" as well as one that yields no text with these
    // substitutions.
    if (Crypt::decode(casino.value("rtmp").toString(), settings.substitutions).isEmpty())
        throw SettingsError(R"(no server: "casino" needs "server" or a scrambled "rtmp")");
    return settings;
}

QJsonArray Settings::startUpConfiguration() const {
    return {casino, QJsonObject{{"pwd", password}, {"session", session}}};
}

} // namespace orvane::host
