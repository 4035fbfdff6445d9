#pragma once

#include "platform/rtmp/Server.h"

#include <QPointer>

#include <deque>

namespace orvane::test {

struct Call {
    QString name;
    QVariantList arguments;

    /// Types count: neither "1" nor true equals the number 1.
    bool operator==(const Call& other) const;
};

void PrintTo(const Call& call, std::ostream* out);

/// The arguments of each of `calls` with this name.
QList<QVariantList> argumentsOf(const QList<Call>& calls, const QString& name);

/// One client's connection, as the server sees it. Each reader first lets what is under way arrive.
class ScriptedClient {
public:
    explicit ScriptedClient(platform::rtmp::ServerConnection& connection);
    Q_DISABLE_COPY_MOVE(ScriptedClient)

    /// The application's name and the connect arguments.
    const Call& login() const { return request; }
    bool isOpen() const;

    /// The calls since the last `takeCalls`.
    QList<Call> calls() const;
    QList<Call> takeCalls();
    QStringList callNames() const;
    /// The arguments of each of `calls` with this name.
    QList<QVariantList> callsOf(const QString& name) const { return argumentsOf(calls(), name); }

    /// Returns when the client has handled the message.
    void send(const QString& name, const QVariantList& arguments = {});
    void close();

private:
    QPointer<platform::rtmp::ServerConnection> connection;
    Call request;
    QList<Call> received;
};

/// A game server on a real socket that records what it is asked, and says only what a test tells it to.
class ScriptedServer {
public:
    enum class Admission { Accept, Reject, Ignore };

    ScriptedServer();

    QString host() const { return server.host(); }

    /// The latest main or table connection. The test ends if there is none.
    ScriptedClient& main() { return latest(true); }
    ScriptedClient& table() { return latest(false); }
    qsizetype connectionCount() const;

    /// What the next clients meet.
    Admission admission = Admission::Accept;

private:
    ScriptedClient& latest(bool isMain);

    std::deque<ScriptedClient> clients;
    platform::rtmp::Server server;
};

} // namespace orvane::test
