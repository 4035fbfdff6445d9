#pragma once

#include "practice/HttpServer.h"

#include <QHash>

namespace orvane::practice {

/// What the casino serves over HTTP: dealer portraits with their policy file, and the account and time
/// services.
class WebServices {
public:
    static constexpr int portraitCount = 6;

    WebServices();

    bool isListening() const { return server.isListening(); }
    /// Dealers are numbered from 1.
    QString portraitUrl(const QString& dealer) const;
    QString policyUrl() const;
    QString accountUrl() const;
    QString timeUrl() const;

    /// The next check is told that the account was taken over.
    void kickOut() { kickOutPending = true; }

private:
    HttpReply reply(const HttpCall& call);
    HttpReply portrait(const QString& path);

    bool kickOutPending = false;
    QHash<QString, QByteArray> portraits;
    HttpServer server;
};

} // namespace orvane::practice
