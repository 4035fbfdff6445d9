/*
 * Accepts RTMP clients on a loopback socket and keeps a record of each, from which tests read
 * calls and through which they answer. Reading and sending settle the event loop first, so a test
 * sees everything that was under way. A record stays after its connection has closed.
 */
#include "support/ScriptedServer.h"

#include "platform/rtmp/Amf0.h"
#include "support/Events.h"

#include <QDebug>

namespace orvane::test {

using namespace platform::rtmp;

bool Call::operator==(const Call& other) const {
    // Compares the encoded bytes, since these carry the type of each value, while QVariant may
    // convert numbers before it compares them.
    return name == other.name && amf0::encode(arguments) == amf0::encode(other.arguments);
}

void PrintTo(const Call& call, std::ostream* out) {
    *out << (call.name + ' ' + QDebug::toString(call.arguments)).toStdString();
}

QList<QVariantList> argumentsOf(const QList<Call>& calls, const QString& name) {
    QList<QVariantList> found;
    for (const Call& call : calls) {
        if (call.name == name)
            found.append(call.arguments);
    }
    return found;
}

ScriptedClient::ScriptedClient(ServerConnection& connection)
    : connection(&connection), request{connection.application(), connection.arguments()} {
    // The handler keeps `this`, so a client must not change its address. The connection as context
    // ends the link when it is destroyed.
    QObject::connect(&connection, &ServerConnection::called, &connection,
                     [this](const QString& name, const QVariantList& arguments) {
                         received.append({name, arguments});
                     });
}

bool ScriptedClient::isOpen() const {
    settle();
    // The pointer becomes null by itself once the connection object is deleted, which settling
    // brings about for deferred deletions.
    return !connection.isNull();
}

QList<Call> ScriptedClient::calls() const {
    settle();
    return received;
}

QList<Call> ScriptedClient::takeCalls() {
    settle();
    return std::exchange(received, {});
}

QStringList ScriptedClient::callNames() const {
    QStringList names;
    for (const Call& call : calls())
        names.append(call.name);
    return names;
}

void ScriptedClient::send(const QString& name, const QVariantList& arguments) {
    if (!isOpen())
        throw std::runtime_error("The connection is closed: " + name.toStdString());
    connection->call(name, arguments);
    settle();
}

void ScriptedClient::close() {
    // Closing twice is harmless, as a connection that is already gone is skipped.
    if (isOpen())
        connection->close();
    settle();
}

ScriptedServer::ScriptedServer() {
    if (!server.listen())
        throw std::runtime_error("No free port");
    QObject::connect(&server, &Server::connectRequested, &server, [this](ServerConnection& connection) {
        // Recorded before it is admitted, so that no early call is missed. The deque leaves
        // earlier clients in place, which keeps references to them valid.
        clients.emplace_back(connection);
        // With `Ignore` neither branch runs, and the client's connect request stays unanswered.
        if (admission == Admission::Accept)
            connection.accept();
        else if (admission == Admission::Reject)
            connection.reject();
    });
}

qsizetype ScriptedServer::connectionCount() const {
    settle();
    // Counts rejected, ignored and closed connections as well.
    return std::ssize(clients);
}

ScriptedClient& ScriptedServer::latest(bool isMain) {
    settle();
    // Searches from the newest, so a reconnect hides the older connection. The application name
    // "0" marks a main connection and any other name a table.
    for (ScriptedClient& client : clients | std::views::reverse) {
        if ((client.login().name == "0") == isMain)
            return client;
    }
    throw std::runtime_error(isMain ? "No main connection" : "No table connection");
}

} // namespace orvane::test
