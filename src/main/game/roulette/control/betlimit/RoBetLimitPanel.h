#pragma once

#include "main/game/control/Kit.h"

namespace orvane::game::roulette {

/// The kinds of bet, each with the multiple of the table maximum that one position of the kind may hold.
struct RoBetLimitData {
    struct Kind {
        const char* label;
        int data;
    };
    static constexpr Kind dataArray[] = {
        {"Straight Bet", 1},  {"Split Bet", 2},           {"Street Bet", 3}, {"The Corner Bet", 4},
        {"Colums Bet", 12},   {"Even or Odd", 18},        {"Dozen Bet", 12}, {"Double Street", 6},
        {"Red or Black", 18}, {"1 to 18 / 19 to 36", 18},
    };
};

/// One row of the table of bet limits.
class ItemBetLimit : public control::Clip {
public:
    ItemBetLimit() : Clip("main/game/roulette/control/betlimit/ItemBetLimit") {}

    void viewType(const QString& text) { part<control::TextField>("tfType").setText(text); }
    void viewMin(const QString& text) { part<control::TextField>("tfMin").setText(text); }
    void viewMax(const QString& text) { part<control::TextField>("tfMax").setText(text); }
};

/// The table of bet limits. It starts hidden, and has no rows until it is given a range.
class RoBetLimitPanel : public control::Clip {
public:
    RoBetLimitPanel();

    void setLanguage(const control::HashData& hash);
    void viewBetLimit(const QString& minBet, const QString& maxBet);

private:
    Clip* container = nullptr;
};

} // namespace orvane::game::roulette
