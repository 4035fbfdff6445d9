/*
 * Fills the text fields of an initially hidden panel; the captions come from the language hash and
 * the values from the callers of the view methods.
 */
#include "main/game/control/GameInfoPanel.h"

namespace orvane::game::control {

GameInfoPanel::GameInfoPanel() : Clip("main/game/control/GameInfoPanel") {
    setVisible(false);
}

void GameInfoPanel::setLanguage(const HashData& hash) {
    // The keys differ from the label names, so `translate`, which looks a label up under its own
    // name, cannot serve here.
    constexpr std::pair<const char*, const char*> keys[] = {{"lbUser", "MNwelcome"},
                                                            {"lbTable", "INFOtable"},
                                                            {"lbGame", "INFOgame"},
                                                            {"lbMin", "INFOMinbet"},
                                                            {"lbMax", "INFOMaxbet"}};
    for (const auto& [label, key] : keys)
        part<TextField>(label).setText(hash.lookupString(key));
}

// Set 3 and game 12 read as "3 - 12".
void GameInfoPanel::viewGame(unsigned set, unsigned no) {
    tfGame.setText(QString::number(set) + " - " + QString::number(no));
}

void GameInfoPanel::viewMinMaxBet(const QString& min, const QString& max) {
    tfMin.setText(min);
    tfMax.setText(max);
}

} // namespace orvane::game::control
