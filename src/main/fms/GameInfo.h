#pragma once

#include "main/fms/RouteGrid.h"

namespace orvane::fms {

/// The state of the joined table. The link refills its one record in place, and each parser leaves the
/// fields of the other games alone.
struct GameInfo {
    int gameId = 0;
    QString gameName;
    int gameSet = 0;
    int gameNo = 0;

    /// The bead plate: two characters a hand, oldest first.
    QStringList gameRouteType1;
    /// The big road.
    RouteGrid gameRouteType2;
    /// The three derived roads; see `derivedSection`.
    QString gameRouteType3;

    QString gameRouteSedie;
    QString gameRouteHoloCrab;
    QString gameRouteRoulette;

    /// The next codes of the derived roads, joined by "-", should the side of ask type "1" or "2" win.
    QString futureType1;
    QString futureType2;

    void setGameInfoBA(const QString& status, const QString& tableId);
    void setGameInfoDT(const QString& status, const QString& tableId);
    void setGameInfoSD(const QString& status, const QString& tableId);
    void setGameInfoHC(const QString& status, const QString& tableId);
    void setGameInfoRO(const QString& status, const QString& tableId);

    /// Replaces the big road and the derived roads by the preview in `reply`.
    void setAskRoute(const QString& reply);
    /// Empties both future texts and fills the one of `type`.
    void setFutureRoute(const QString& type, const QString& reply);

private:
    void setHeader(const QString& status, const QString& tableId);
    void setCardRoads(const QString& status, bool marksPairs);

    /// The big road of the latest table status. An ask rewrites `gameRouteType2` with a hand that was never
    /// dealt, so a status that brings no big road falls back on this one.
    RouteGrid statusBigRoad;
};

} // namespace orvane::fms
