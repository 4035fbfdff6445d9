/*
 * Filters a connection's calls by name and session before a handler sees them, and is the
 * connection's child, so it is destroyed with it.
 */
#include "practice/Service.h"

#include "practice/Wire.h"

namespace orvane::practice {

Service::Service(ServerConnection& connection, const Player& player)
    : QObject(&connection), player(player), connection(connection) {}

void Service::answer(const QString& call, const QString& message, const Answer& text, int sessionAt) {
    handle(
        call, message, [=, this](const QVariantList& arguments) { send(message, {text(arguments)}); },
        sessionAt);
}

void Service::handle(const QString& call, const QString& message, const Handler& handler, int sessionAt) {
    // Each registration listens to all calls and ignores other names. The lambda copies its
    // captures, as the arguments end with this function.
    connect(&connection, &ServerConnection::called, this,
            [=, this](const QString& name, const QVariantList& arguments) {
                if (name != call)
                    return;
                // A missing argument fails the comparison as well. The refusal is sent only if the
                // message can carry a status; otherwise the call gets no answer.
                if (arguments.value(sessionAt).toString() == player.session())
                    handler(arguments);
                else if (wire::carriesStatus(message))
                    send(message, {wire::tokenInvalid});
            });
}

} // namespace orvane::practice
