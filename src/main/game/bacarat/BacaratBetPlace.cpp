/*
 * Defines what the Baccarat tables bet on and how a result is spoken, then joins buttons, stacks
 * and markers into one surface. The spots are shared between tables and differ only in the prefix
 * of their bet codes.
 */
#include "main/game/bacarat/BacaratBetPlace.h"

namespace orvane::game::bacarat {

using namespace control;

namespace {

// Crosses three winners with four pair endings into twelve voices. The key
// "banker,bankerP,playerP" gets the voice "bankerBPpair"; its pairs stand Banker first, so a key
// built in another order would not be equal.
SpokenResult::Voices resultVoices() {
    const SpokenResult::Voices pairs{
        {"", ""}, {",bankerP", "Bpair"}, {",playerP", "Ppair"}, {",bankerP,playerP", "BPpair"}};
    SpokenResult::Voices voices;
    for (const QString winner : {"banker", "player", "tie"}) {
        for (const auto& [text, stem] : pairs)
            voices.emplace_back(winner + text, winner + stem);
    }
    return voices;
}

} // namespace

// The prefix "Ba" gives "BaDeal" for the Player spot, and "Bi" gives "BiDeal".
std::vector<Spot> BacaratMapBetCode::mapBetCode(const QString& codePrefix) {
    return {
        {.type = "Player", .betCode = codePrefix + "Deal", .divisor = 1},
        {.type = "PlayerP", .betCode = codePrefix + "PPa", .divisor = 11},
        {.type = "Banker", .betCode = codePrefix + "Bank", .divisor = 0.95},
        {.type = "BankerP", .betCode = codePrefix + "BPa", .divisor = 11},
        {.type = "Tie", .betCode = codePrefix + "Tie", .divisor = 8},
    };
}

BacaratResultControl::BacaratResultControl(QQuickItem& art, SoundManager& sounds)
    : SpokenResult(art, sounds, resultVoices()) {}

BacaratBetPlace::BacaratBetPlace(SoundManager& sounds)
    : CardBetPlace("main/game/bacarat/BacaratBetPlace"),
      bacaratResultControl(wrap<BacaratResultControl>("bacaratResultControl", sounds)) {
    assemble(wrap<BacaratBetButtonControl>("bacaratBetButtonControl"),
             wrap<BacaratChipContainer>("bacaratChipContainer", sounds), bacaratResultControl);
}

} // namespace orvane::game::bacarat
