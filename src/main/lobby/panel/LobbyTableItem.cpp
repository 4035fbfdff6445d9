/*
 * Fills one tile from its table record and passes language, shoe, deal and road texts on to its
 * parts. The game type, fixed at construction, decides which road is made; without one, route
 * stays null and road texts are dropped.
 */
#include "main/lobby/panel/LobbyTableItem.h"

#include "main/lobby/panel/route/LobbyRoute.h"

namespace orvane::lobby {

// The class declares tableType before route, and must go on doing so: createRoute runs as route's
// initializer and reads tableType.
LobbyTableItem::LobbyTableItem(const fms::TableRecord& table)
    : Clip("main/lobby/panel/LobbyTableItem"), tableId(table.gameId), tableName(table.gameName),
      tableType(table.gameType) {
    betRange.setGameId(tableId, tableType);
    if (route)
        setChildIndex(*route, 1);
}

void LobbyTableItem::setLanguage(const manage::HashData& hash) {
    viewTableName(hash);
    countDown.setLanguage(hash);
    betRange.setLanguage(hash.lookupString("lbPlay"));
}

void LobbyTableItem::viewShoeDeal(const QString& gameSet, const QString& gameNo) {
    tfShoe.setText(gameSet);
    tfDeal.setText(gameNo);
}

void LobbyTableItem::viewRoute(const QString& gameRoute) {
    if (route)
        route->viewRoute(gameRoute);
}

void LobbyTableItem::viewTableName(const manage::HashData& hash) {
    // A game type without an entry shows as its own code, since lookupString returns the key: "BA"
    // and "7" then give "BA 7".
    tfName.setText(hash.lookupString(tableType).toUpper() + ' ' + tableName);
    lbShoe.setText(hash.lookupString("lbShoe"));
    lbDeal.setText(hash.lookupString("lbDeal"));
}

// Called once, during construction. Three game types share the first road.
LobbyRoute* LobbyTableItem::createRoute() {
    constexpr QPointF at{9, 308};
    if (tableType == "BA" || tableType == "BI" || tableType == "TL")
        return &place<LobbyRouteBAType2>("routeBA", at);
    if (tableType == "DT")
        return &place<LobbyRouteDTType2>("routeDT", at);
    if (tableType == "SD")
        return &place<LobbyRouteSDType2>("routeSD", at);
    if (tableType == "RO")
        return &place<LobbyRouteROType2>("routeRO", at);
    if (tableType == "HC")
        return &place<LobbyRouteHCType2>("routeHC", at);
    return nullptr;
}

} // namespace orvane::lobby
