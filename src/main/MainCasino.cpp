#include "main/MainCasino.h"

#include "app/AppEvent.h"
#include "libs/core/Console.h"
#include "libs/core/Numbers.h"
#include "libs/json/JSONFormat.h"
#include "main/lobby/MainLobby.h"
#include "main/manage/LangInfo.h"
#include "main/panel/Preloader.h"
#include "platform/display/Stage.h"

namespace orvane {

using fms::FMSConnection;
using libs::Console;
using libs::JSONFormat;
using lobby::MainLobby;
using manage::ManageResource;

namespace {

constexpr QSize designSize = platform::Stage::designSize;
/// Over the background fill and under the spinner.
constexpr int screenIndex = 1;

constexpr std::pair<const char*, QString ManageResource::*> startUpTexts[] = {
    {"userId", &ManageResource::userId},       {"pwd", &ManageResource::pwdId},
    {"session", &ManageResource::session},     {"casino", &ManageResource::casinoId},
    {"lang", &ManageResource::lang},           {"gameFilter", &ManageResource::gameFilter},
    {"webReport", &ManageResource::webReport},
};

} // namespace

MainCasino::MainCasino() {
    setSize(designSize);
}

MainCasino::~MainCasino() {
    // The screens refer to the bag to their last moment, and as children they would outlive it.
    setParentItem(nullptr);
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
        if (JSONFormat::isPresent(object[key]))
            bag.*field = JSONFormat::textOf(object[key]);
    }
    if (JSONFormat::isPresent(object["rtmp"]))
        bag.rtmp = libs::Crypt::decode(JSONFormat::textOf(object["rtmp"]), substitutions);
    if (JSONFormat::isPresent(object["tableLimit"]))
        bag.tableLimit = libs::toUInt(JSONFormat::numberOf(object["tableLimit"]));
}

void MainCasino::hdlLanguage(const libs::EventLoad& event) {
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
    if (isConfigured)
        return;
    showSpinner(false);
    bag.fmsConnection->getMobileConfig();
}

void MainCasino::hdlMobileConfig(const QString& list) {
    if (isConfigured)
        return;
    ManageResource& bag = resource();
    if (!bag.setConfig(list))
        return Console::writeDebug("hdlMobileConfig", "The configuration is not a JSON list of objects");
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
    ManageResource& bag = resource();
    showSpinner(true);
    MainLobby& lobby = add<MainLobby>();
    bag.mainLobby = &lobby;
    setChildIndex(lobby, screenIndex);
    lobby.setManageResource(bag);
    connect(&lobby, &MainLobby::eLobbyExit, this, &MainCasino::hdlLobbyExit);
    connect(&lobby, &MainLobby::eJoinGame, this, &MainCasino::hdlJoinGame);
    connect(&lobby, &MainLobby::eDrawLobbyComplete, this, [this, &lobby] {
        showSpinner(false);
        lobby.viewLobbyFilter(resource().gameFilter);
    });
}

void MainCasino::dropLobby() {
    disconnect(statusLog);
    discard(std::exchange(resource().mainLobby, nullptr));
}

void MainCasino::hdlJoinGame(const QString& gameId, const QString& gameType, const QString& minBet,
                             const QString& maxBet) {
    dropLobby();
    ManageResource& bag = resource();
    bag.minBet = minBet;
    bag.maxBet = maxBet;
    bag.gameId = gameId;
    bag.gameType = gameType;
    showSpinner(true);
}

void MainCasino::hdlLobbyExit() {
    dispatchEvent(app::AppEvent(app::AppEvent::CLOSE_GAME));
    // A host that removes the module on the notice has ended the session already.
    if (!stage())
        return;
    dropLobby();
    resource().startGCCycle();
}

void MainCasino::showSpinner(bool shown) {
    resource().preload->initialize(shown);
}

void MainCasino::onRemoved() {
    discard(std::exchange(shFill, nullptr));
    if (!manageResource)
        return;
    ManageResource& bag = resource();
    discard(std::exchange(bag.preload, nullptr));
    bag.fmsConnection.reset();
    bag.sounds.stopAll();
    bag.startGCCycle();
}

} // namespace orvane
