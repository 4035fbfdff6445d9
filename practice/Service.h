#pragma once

#include "platform/rtmp/Server.h"
#include "practice/Player.h"

namespace orvane::practice {

using platform::rtmp::ServerConnection;

/// Answers the remote calls of one connection, for as long as it lasts, if they carry the player's session.
class Service : public QObject {
public:
    Service(ServerConnection& connection, const Player& player);

protected:
    /// Gives the text of the answer.
    using Answer = std::function<QString(const QVariantList& arguments)>;
    /// Sends the answer itself.
    using Handler = std::function<void(const QVariantList& arguments)>;

    void answer(const QString& call, const QString& message, const Answer& text, int sessionAt = 0);
    void handle(const QString& call, const QString& message, const Handler& handler, int sessionAt = 0);
    void send(const QString& message, const QVariantList& arguments = {}) {
        connection.call(message, arguments);
    }

    const Player& player;

private:
    ServerConnection& connection;
};

} // namespace orvane::practice
