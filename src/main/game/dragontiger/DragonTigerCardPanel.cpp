/*
 * Writes the two cards' points as text, the first rank into the Dragon's field and the last into
 * the Tiger's.
 */
#include "main/game/dragontiger/DragonTigerCardPanel.h"

namespace orvane::game::dragontiger {

namespace {

/// An ace is the lowest card, and reads "1".
QString pointText(int rank) {
    constexpr int jack = 11;
    constexpr std::array courtLetters{"J", "Q", "K"};
    // Rank 12 gives index 1 and so "Q"; for a rank above 13, at() throws.
    return rank < jack ? QString::number(rank) : QString(courtLetters.at(rank - jack));
}

} // namespace

DragonTigerCardPanel::DragonTigerCardPanel()
    : CardPanel("main/game/dragontiger/DragonTigerCardPanel", {"dragon", "tiger"}) {}

// The list must not be empty; a single rank would fill both fields.
void DragonTigerCardPanel::viewPoints(const std::vector<int>& ranks) {
    tfD.setText(pointText(ranks.front()));
    tfT.setText(pointText(ranks.back()));
}

} // namespace orvane::game::dragontiger
