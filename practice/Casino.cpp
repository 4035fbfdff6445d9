/*
 * Builds the tables from one seed, then listens and gives each admitted connection a service
 * chosen by the application name it asks for. Tables and player are shared by reference among the
 * services, so a bet made on a table connection shows in the balance that the lobby reports. The
 * main connection comes first in practice, since its service hands out the session that a table
 * connection must present.
 */
#include "practice/Casino.h"

#include "practice/LobbyService.h"
#include "practice/TableService.h"
#include "practice/VideoService.h"

namespace orvane::practice {

namespace {

const QString mainApplication = "0";
/// Each is the id of a line and the application that serves it.
const QStringList videoLines = {"K1", "T2"};

} // namespace

Casino::Casino(const Options& options) : timing(options.pace), video(options.video), player(options.balance) {
    QRandomGenerator random(options.seed);
    for (int index = 0; index < options.tables; ++index) {
        // The initializers run in this order, so the draws do too, and reordering them would
        // change the rounds that a seed gives. The upper bounds are exclusive: shoes 1 to 19,
        // rounds 20 to 45. With fullRoads the last draw is not made, so later tables get other
        // seeds.
        const Table::Setup setup{
            .id = index + 1,
            .type = GameType(index % gameTypeCount),
            .seed = random.generate(),
            .shoe = random.bounded(1, 20),
            .roundsPlayed = options.fullRoads ? Table::roundsPerShoe - 1 : random.bounded(20, 46),
        };
        allTables.push_back(std::make_unique<Table>(setup, timing, player));
    }
    connect(&server, &platform::rtmp::Server::connectRequested, this, &Casino::admit);
    server.listen();
}

bool Casino::isListening() const {
    return server.port() != 0 && web.isListening();
}

QJsonObject Casino::settings() const {
    return {
        {"casino", QJsonObject{{"server", host()},
                               {"userId", "guest"},
                               {"casino", wire::casinoId},
                               {"lang", "E"},
                               {"gameFilter", "ALL"},
                               {"tableLimit", 0}}},
        {"shell", QJsonObject{{"API_LINK", web.accountUrl()}, {"TIME_SERVICE", web.timeUrl()}}},
    };
}

// The session is renewed before the signal, so whoever hears of the kick-out already finds the old
// one refused.
void Casino::kickOut() {
    player.renewSession();
    web.kickOut();
    emit kickedOut();
}

/// A connection owns its service.
void Casino::admit(ServerConnection& connection) {
    const QString application = connection.application();
    // Text that is not a number converts to 0, as does the main application's name. Table ids
    // start at 1, so neither finds a table.
    const auto table = std::ranges::find(allTables, application.toInt(), &Table::id);
    const bool hasSession = connection.arguments().value(2).toString() == player.session();

    if (videoLines.contains(application)) {
        connection.accept();
        new VideoService(connection, video);
    } else if (application == mainApplication) {
        // Accepting comes before the service is made, whose constructor sends the session token at
        // once.
        acceptPlayer(connection);
        const auto* lobby = new LobbyService(connection, player, allTables, mobileConfig());
        connect(this, &Casino::kickedOut, lobby, &LobbyService::announceKickOut);
    } else if (table != allTables.end() && hasSession) {
        acceptPlayer(connection);
        new TableService(connection, player, **table);
    } else {
        connection.reject();
    }
}

void Casino::acceptPlayer(ServerConnection& connection) {
    // Video lines do not pass through here, so they are not counted and their calls are not
    // reported.
    ++connections;
    connect(&connection, &ServerConnection::closed, this, [this] { --connections; });
    // Qt runs slots in the order of their connection. This one is made before the service makes
    // its own, so the signal goes out before the service answers.
    connect(&connection, &ServerConnection::called, this, &Casino::called);
    connection.accept();
}

wire::MobileConfig Casino::mobileConfig() const {
    wire::MobileConfig config{
        .cardDelay = timing.cardDelay,
        .resultDelay = timing.resultDelay,
        .portraitTemplate = web.portraitUrl(wire::dealerIdToken),
        .policyFile = web.policyUrl(),
        .streamName = VideoService::streamName,
    };
    // The part after the slash is the application name that admit later looks up in the same list.
    for (const QString& line : videoLines)
        config.videoLines.emplaceBack(line, host() + '/' + line);
    return config;
}

} // namespace orvane::practice
