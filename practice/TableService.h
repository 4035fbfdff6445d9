#pragma once

#include "practice/Service.h"
#include "practice/Table.h"

namespace orvane::practice {

/// Serves a table's connection: it takes bets, and tells what happens in each round.
class TableService : public Service {
public:
    TableService(ServerConnection& connection, const Player& player, Table& table);

private:
    void serveCalls();
    void serveCardCalls();
    void followRounds();
    void followBowl();

    void sendStatus(const QString& message);
    void sendBettingStart();
    void sendCard(const QString& message, int slot);
    void sendCardsSoFar();
    void sendInsuranceOffer();
    void sendPools();

    Table& table;
};

} // namespace orvane::practice
