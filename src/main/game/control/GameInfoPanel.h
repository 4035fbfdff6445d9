/*
 * Declares a panel of five text fields that are looked up once and then written straight through
 * by the view methods, with no copy of the values kept.
 */
#pragma once

#include "main/game/control/Kit.h"

namespace orvane::game::control {

/// Who plays at which table, in which game, and within which limits.
class GameInfoPanel : public Clip {
public:
    GameInfoPanel();

    void setLanguage(const HashData& hash);
    void viewUserName(const QString& name) { tfUser.setText(name); }
    void viewTable(const QString& name) { tfTable.setText(name); }
    void viewGame(unsigned set, unsigned no);
    void viewMinMaxBet(const QString& min, const QString& max);

private:
    // These references are bound after the `Clip` base is built and before the constructor body
    // runs.
    TextField& tfUser = part<TextField>("tfUser");
    TextField& tfTable = part<TextField>("tfTable");
    TextField& tfGame = part<TextField>("tfGame");
    TextField& tfMin = part<TextField>("tfMin");
    TextField& tfMax = part<TextField>("tfMax");
};

} // namespace orvane::game::control
