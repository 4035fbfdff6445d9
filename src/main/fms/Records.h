#pragma once

#include <QList>
#include <QString>

/// What the link makes of the server's messages.
namespace orvane::fms {

/// One entry of the filter text: a game type code that is shown, and its order number.
struct FilterEntry {
    QString type;
    QString id;
};

/// One listed table.
struct TableRecord {
    QString casinoId;
    QString casinoName;
    QString gameId;
    QString gameName;
    QString gameStatus;
    QString gameType;
    /// The order number of the filter entry that admitted the table.
    QString index;

    bool operator==(const TableRecord&) const = default;
};

struct DealerImage {
    /// Despite its name, the id of the table.
    QString dealerId;
    /// Empty when there is no photo template.
    QString dealerUrl;

    bool operator==(const DealerImage&) const = default;
};

/// A betting window opens or closes.
struct StartStop {
    enum class Type { StartGame, StopGame };

    Type type = Type::StopGame;
    /// The table's id; "0" in a stop on the table connection.
    QString id;
    /// The length of the window; 0 in a stop.
    int second = 0;

    bool isStart() const { return type == Type::StartGame; }
    bool operator==(const StartStop&) const = default;
};

/// The road of one lobby tile.
struct TableRouteInfo {
    QString gameId;
    /// The shoe.
    QString gameSet;
    /// The deal.
    QString gameNo;
    /// A big-road block for the Baccarat games; entries joined by "-" for the others.
    QString gameRouteType2;

    bool operator==(const TableRouteInfo&) const = default;
};

/// An insurance window opens.
struct Insurance {
    /// "InsPlayer", "InsBanker" or empty.
    QString code;
    double odd = 0;
    int second = 0;

    bool operator==(const Insurance&) const = default;
};

/// What all players have staked on each spot: `sd…` at a Sedie table, `hl…` at a fish-prawn-crab table.
struct BetPool {
    unsigned sd0 = 0, sd1 = 0, sd2 = 0, sd3 = 0, sd4 = 0, sdOd = 0, sdEv = 0;
    unsigned hl1 = 0, hl2 = 0, hl3 = 0, hl4 = 0, hl5 = 0, hl6 = 0;

    bool operator==(const BetPool&) const = default;
};

} // namespace orvane::fms
