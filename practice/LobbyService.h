#pragma once

#include "practice/Service.h"
#include "practice/Wire.h"

namespace orvane::practice {

/// Serves a main connection: the session, the account and what the lobby shows.
class LobbyService : public Service {
public:
    LobbyService(ServerConnection& connection, const Player& player, const Tables& tables,
                 const wire::MobileConfig& config);

    void announceKickOut() { send("logMeOut", {"RepeatedLogin"}); }

private:
    void serveRoads(const Tables& tables);
    void follow(const Table& table);
    void sendRoad(const Table& table);
    void sendCountDown(const Table& table);
};

} // namespace orvane::practice
