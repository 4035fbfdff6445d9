/*
 * Runs the casino session as a chain of asynchronous steps: the configuration fills the bag, the
 * language file loads, the link logs in, a session message prompts the request for the mobile
 * configuration, and that list opens the lobby. From then on the lobby and a table screen take
 * each other's place. The bag made by `initCasino` is the state they share; the screens refer to
 * it, so they must be gone before it is. The preloader covers the waits between the steps.
 */
#include "main/MainCasino.h"

#include "app/AppEvent.h"
#include "libs/core/Console.h"
#include "libs/core/Numbers.h"
#include "libs/json/JSONFormat.h"
#include "main/game/bacarat/MainBacarat.h"
#include "main/game/bacins/MainBacaratIns.h"
#include "main/game/dragontiger/MainDragonTiger.h"
#include "main/game/holocrab/MainHoloCrab.h"
#include "main/game/roulette/MainRoulette.h"
#include "main/game/sedie/MainSedie.h"
#include "main/lobby/MainLobby.h"
#include "main/manage/LangInfo.h"
#include "main/panel/Preloader.h"
#include "platform/display/Art.h"
#include "platform/display/Stage.h"

namespace orvane {

using fms::FMSConnection;
using game::control::TableScreen;
using libs::Console;
using libs::JSONFormat;
using lobby::MainLobby;
using manage::ManageResource;

namespace {

constexpr QSize designSize = platform::Stage::designSize;

// Maps each configuration key to the bag's field for it. The names can differ: "pwd" fills
// `pwdId`, and "casino" fills `casinoId`.
constexpr std::pair<const char*, QString ManageResource::*> startUpTexts[] = {
    {"userId", &ManageResource::userId},       {"pwd", &ManageResource::pwdId},
    {"session", &ManageResource::session},     {"casino", &ManageResource::casinoId},
    {"lang", &ManageResource::lang},           {"gameFilter", &ManageResource::gameFilter},
    {"webReport", &ManageResource::webReport},
};

/// Just above the background.
constexpr qsizetype screenIndex = 1;

/// Which screen a game type code leads to, and where the bag keeps it.
struct Game {
    QString type;
    // A pointer to a member, so that one piece of code can set or clear the right field for any
    // game.
    TableScreen* ManageResource::*field;
    TableScreen& (*addTo)(platform::Clip& root);
};

template <typename Screen>
TableScreen& screen(platform::Clip& root) {
    return root.place<Screen>("tableScreen", {});
}

// A new game needs one row here; `loadGame` and `dropTable` both work from this table.
const std::vector<Game> games = {
    {"BA", &ManageResource::mainBacarat, screen<game::bacarat::MainBacarat>},
    {"BI", &ManageResource::mainBacIns, screen<game::bacins::MainBacaratIns>},
    {"DT", &ManageResource::mainDragonTiger, screen<game::dragontiger::MainDragonTiger>},
    {"SD", &ManageResource::mainSedie, screen<game::sedie::MainSedie>},
    {"HC", &ManageResource::mainHoloCrab, screen<game::holocrab::MainHoloCrab>},
    {"RO", &ManageResource::mainRoulette, screen<game::roulette::MainRoulette>},
};

} // namespace

MainCasino::MainCasino() {
    setSize(designSize);
}

MainCasino::~MainCasino() {
    // The screens refer to the bag to their last moment, and as children they would outlive it.
    setParentItem(nullptr);
    // Deleted here, while the bag still exists: members are destroyed before the QObject base
    // would delete its children.
    qDeleteAll(findChildren<Clip*>(Qt::FindDirectChildrenOnly));
}

void MainCasino::setBackground(QRgb colour) {
    discard(shFill);
    Clip& fill = place<Clip>("shFill", {}, "main/Fill");
    fill.part("fill").setProperty("color", QColor::fromRgb(colour));
    setChildIndex(fill, 0);
    shFill = &fill;
}

void MainCasino::initCasino(const QJsonArray& configuration,
                            const libs::Crypt::Substitutions& substitutions) {
    // The bag doubles as the mark that the module has started, so a second call changes nothing.
    if (manageResource)
        return;
    manageResource = std::make_unique<ManageResource>();
    ManageResource& bag = resource();
    bag.startGCCycle();
    bag.preload = &place<panel::Preloader>("preload", {});
    bag.preload->setDimention(designSize.width(), designSize.height());
    showSpinner(true);

    for (const QJsonValue object : configuration)
        readConfiguration(object, substitutions);
    listen(languageLoader, &libs::LoadXML::loaded,
           [this](const libs::EventLoad& event) { hdlLanguage(event); });
    languageLoader.initLoad(ManageResource::fileLanguage);
}

void MainCasino::readConfiguration(const QJsonValue& object,
                                   const libs::Crypt::Substitutions& substitutions) {
    ManageResource& bag = resource();
    for (const auto& [key, field] : startUpTexts) {
        // A missing or null key keeps the value from an earlier object, whereas an empty text
        // counts as present and overwrites it.
        if (JSONFormat::isPresent(object[key]))
            bag.*field = JSONFormat::textOf(object[key]);
    }
    if (JSONFormat::isPresent(object["rtmp"]))
        bag.rtmp = libs::Crypt::decode(JSONFormat::textOf(object["rtmp"]), substitutions);
    if (JSONFormat::isPresent(object["tableLimit"]))
        bag.tableLimit = libs::toUInt(JSONFormat::numberOf(object["tableLimit"]));
}

void MainCasino::hdlLanguage(const libs::EventLoad& event) {
    // The login starts only after the language file has loaded.
    if (!event.isComplete())
        return Console::writeDebug("hdlLanguage", ManageResource::fileLanguage, event.errorType);
    manage::LangInfo language;
    language.updateInfo(event.xmlContent.childrenNamed("lang"), resource().lang);
    resource().hash = language.hashData;
    logIn();
}

void MainCasino::logIn() {
    ManageResource& bag = resource();
    bag.fmsConnection = std::make_unique<FMSConnection>();
    FMSConnection& link = *bag.fmsConnection;
    link.connectConnection(bag.rtmp, bag.userId, bag.pwdId, bag.casinoId, bag.session);

    // The connection is kept so that `dropLobby` can end this logging when the first lobby goes.
    statusLog = connect(&link, &FMSConnection::eConnectionStatus, this,
                        [](const QString& status) { Console::writeDebug("hdlConnectionStatus", status); });
    listen(link, &FMSConnection::eSession,
           [this](const QString& session, const QString& sid, const QString& alias) {
               hdlSession(session, sid, alias);
           });
    listen(link, &FMSConnection::eMobileConfig, [this](const QString& list) { hdlMobileConfig(list); });
}

void MainCasino::hdlSession(const QString& session, const QString& sid, const QString& alias) {
    ManageResource& bag = resource();
    bag.session = session;
    bag.sid = sid;
    bag.alias = alias;
    // A session message can come again later. It then only refreshes the three values above,
    // because another configuration request could not lead to a second lobby anyway.
    if (isConfigured)
        return;
    showSpinner(false);
    bag.fmsConnection->getMobileConfig();
}

void MainCasino::hdlMobileConfig(const QString& list) {
    // Only the first usable list counts; a second one would otherwise put another lobby on the
    // screen.
    if (isConfigured)
        return;
    ManageResource& bag = resource();
    if (!bag.setConfig(list))
        return Console::writeDebug("hdlMobileConfig", "The configuration is not a JSON list of objects");
    // Set only after the list has been accepted, so that a rejected one leaves the way open for
    // another.
    isConfigured = true;
    bag.cardDelay = bag.getDelay("cardDelay");
    bag.resultDelay = bag.getDelay("resultDelay");
    bag.filter = bag.getConfig("filter");
    bag.dealerUrl = bag.getConfig("dealerUrl");
    bag.fmsVideo = bag.getConfig("fmsVideo");
    bag.fmsConnection->setDealerUrl(bag.dealerUrl);
    loadLobby();
}

void MainCasino::loadLobby() {
    showSpinner(true);
    auto& lobby = add<MainLobby>();
    resource().mainLobby = &lobby;
    // Moves the lobby beneath the preloader: with a background, the order fill, preloader, lobby
    // becomes fill, lobby, preloader, and the spinner stays visible on top.
    setChildIndex(lobby, screenIndex);
    lobby.setManageResource(resource());

    // In the screen's scope, so that a screen that has been removed is no longer heard.
    const platform::Scope& stay = lobby.scope();
    stay.listen(lobby, &MainLobby::eLobbyExit, [this] { hdlLobbyExit(); });
    stay.listen(lobby, &MainLobby::eJoinGame,
                [this](const QString& id, const QString& type, const QString& min, const QString& max) {
                    hdlJoinGame(id, type, min, max);
                });
    stay.listen(lobby, &MainLobby::eDrawLobbyComplete, [this, &lobby] {
        showSpinner(false);
        lobby.viewLobbyFilter(resource().gameFilter);
        // While the player chooses a table, and not before the lobby is on the screen.
        warmUp.start(100ms, [] {
            platform::art::prepare("main");
            platform::art::prepare("component");
        });
    });
}

void MainCasino::dropLobby() {
    // A player who leaves within the 100 ms has not triggered the preparation of the art, and it
    // must not start behind a table.
    warmUp.stop();
    disconnect(statusLog);
    // The bag's pointer is cleared before the screen is discarded, so nothing that runs meanwhile
    // finds a dying lobby there. A repeated call passes null, as happens in `onRemoved` while a
    // table is open.
    discard(std::exchange(resource().mainLobby, nullptr));
}

void MainCasino::hdlJoinGame(QString gameId, QString gameType, QString minBet, QString maxBet) {
    ManageResource& bag = resource();
    dropLobby();
    // The limits go into the bag before `loadGame`, which hands the bag to the new screen.
    bag.minBet = std::move(minBet);
    bag.maxBet = std::move(maxBet);
    loadGame(std::move(gameId), std::move(gameType));
}

void MainCasino::hdlLobbyExit() {
    const QPointer alive(this);
    dispatchEvent(app::AppEvent(app::AppEvent::CLOSE_GAME));
    // The host may destroy this object or take it off the stage while it handles the event. In the
    // first case no member may be touched; in the second, `onRemoved` has the cleaning up.
    if (!alive || !stage())
        return;
    dropLobby();
    resource().startGCCycle();
}

void MainCasino::loadGame(QString gameId, QString gameType) {
    ManageResource& bag = resource();
    showSpinner(true);
    bag.gameId = std::move(gameId);
    bag.gameType = std::move(gameType);
    const auto chosen = std::ranges::find(games, bag.gameType, &Game::type);
    // A type code without a row in `games` leads back to a fresh lobby.
    if (chosen == games.end())
        return loadLobby();

    TableScreen& table = chosen->addTo(*this);
    // The field is filled before the screen gets the bag and builds its view, so that code running
    // in those calls can already find the screen.
    bag.*chosen->field = &table;
    setChildIndex(table, screenIndex);
    table.setResource(bag);
    table.initView();
    table.scope().listen(table, &TableScreen::eBackLobby, [this] { hdlBackLobby(); });
    // The spinner that was shown at the start of `loadGame` stays until the table reports its
    // connection.
    table.scope().listen(table, &TableScreen::eConnectSuccess, [this] { showSpinner(false); });
}

void MainCasino::hdlBackLobby() {
    dropTable();
    resource().startGCCycle();
    loadLobby();
}

void MainCasino::dropTable() {
    // Going through all the fields saves knowing which game is open; those without a screen are
    // null.
    for (const Game& each : games)
        discard(std::exchange(resource().*each.field, nullptr));
}

void MainCasino::showSpinner(bool shown) {
    // Needs the preloader, which exists from `initCasino` until `onRemoved`.
    resource().preload->initialize(shown);
}

void MainCasino::onRemoved() {
    discard(std::exchange(shFill, nullptr));
    // The clip can be removed without `initCasino` ever having run, and `resource()` would then
    // dereference null.
    if (!manageResource)
        return;
    ManageResource& bag = resource();
    // The screens go first, then the link and the sounds, so that no screen is left using a closed
    // link. The bag itself stays until the destructor.
    dropLobby();
    dropTable();
    discard(std::exchange(bag.preload, nullptr));
    bag.fmsConnection.reset();
    bag.sounds.stopAll();
    bag.startGCCycle();
}

} // namespace orvane
