#pragma once

#include "platform/rtmp/Server.h"
#include "practice/WebServices.h"
#include "practice/Wire.h"

#include <QJsonObject>

namespace orvane::practice {

struct Options {
    /// A table's id has three digits.
    static constexpr int maxTables = 999;

    /// The same seed gives the same rounds.
    quint32 seed = 1;
    /// Their ids count from 1, and their games go round in the order of `GameType`.
    int tables = 7;
    double pace = 1;
    /// Without it the video lines answer, but send no pictures.
    bool video = true;
    /// Every table starts with the last round of its shoe.
    bool fullRoads = false;
    Money balance = 10'000 * unit;
};

/// Play-money stand-ins for the game, video, account and time servers, on free ports of the loopback address.
class Casino : public QObject {
    Q_OBJECT

public:
    explicit Casino(const Options& options = {});

    bool isListening() const;
    /// The game server's host, port included.
    QString host() const { return server.host(); }
    /// A settings file that leads the app here.
    QJsonObject settings() const;

    const Timing timing;
    Money balance() const { return player.balance(); }
    const Tables& tables() const { return allTables; }
    /// The first table of a game.
    Table& table(GameType type) { return *allTables.at(std::size_t(type)); }
    /// The main and table connections that are open.
    int connectionCount() const { return connections; }

    /// As if the account had logged in elsewhere: the session ends, and the account service says so. Closing
    /// the connections is left to the app.
    void kickOut();

signals:
    /// A remote call on a main or table connection, before it is answered.
    void called(const QString& name, const QVariantList& arguments);
    void kickedOut();

private:
    void admit(platform::rtmp::ServerConnection& connection);
    void acceptPlayer(platform::rtmp::ServerConnection& connection);
    wire::MobileConfig mobileConfig() const;

    const bool video;
    Player player;
    Tables allTables;
    int connections = 0;
    WebServices web;
    platform::rtmp::Server server;
};

} // namespace orvane::practice
