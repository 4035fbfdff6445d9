#include "main/game/bacarat/BacaratCardPanel.h"

namespace orvane::game::bacarat {

namespace {

/// Tens and court cards count nothing, and only the last digit of a hand's sum counts.
QString pointsOf(const std::vector<int>& ranks, std::initializer_list<int> hand) {
    int sum = 0;
    for (const int slot : hand)
        sum += std::min(ranks.at(slot - 1), 10);
    return QString::number(sum % 10);
}

} // namespace

BacaratCardPanel::BacaratCardPanel()
    : CardPanel("main/game/bacarat/BacaratCardPanel",
                {"player1", "player2", "banker3", "banker4", "player5", "banker6"}) {}

void BacaratCardPanel::viewPoints(const std::vector<int>& ranks) {
    tfP.setText(pointsOf(ranks, {1, 2, 5}));
    tfB.setText(pointsOf(ranks, {3, 4, 6}));
}

} // namespace orvane::game::bacarat
