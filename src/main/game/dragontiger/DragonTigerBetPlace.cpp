/*
 * Builds the bet surface from buttons, chip stacks and a result control, each wrapped around a
 * named piece of the artwork, and hands the three to assemble. The spot list goes to the chip
 * stacks alone.
 */
#include "main/game/dragontiger/DragonTigerBetPlace.h"

namespace orvane::game::dragontiger {

using namespace control;

namespace {

struct DragonTigerMapBetCode {
    /// In the order of a bet order.
    static std::vector<Spot> mapBetCode() {
        return {{.type = "Dragon", .betCode = "DtDWin", .divisor = 1},
                {.type = "Tiger", .betCode = "DtTWin", .divisor = 1},
                {.type = "Tie", .betCode = "DtTie", .divisor = 8}};
    }
};

struct DraTigChipContainer : GameChipContainer {
    DraTigChipContainer(QQuickItem& art, SoundManager& sounds)
        : GameChipContainer(art, sounds, DragonTigerMapBetCode::mapBetCode()) {}
};

struct DraTigResultControl : SpokenResult {
    DraTigResultControl(QQuickItem& art, SoundManager& sounds)
        : SpokenResult(art, sounds, {{"dragon", "Dragon"}, {"tiger", "Tiger"}, {"tie", "tie"}}) {}
};

using DraTigBetButtonControl = BetButtonControl;

} // namespace

// The result control is wrapped in the initializer list because it is held as a reference, which
// has to be bound before the body runs. The other two are only passed on to assemble.
DragonTigerBetPlace::DragonTigerBetPlace(SoundManager& sounds)
    : CardBetPlace("main/game/dragontiger/DragonTigerBetPlace"),
      draTigResultControl(wrap<DraTigResultControl>("draTigResultControl", sounds)) {
    assemble(wrap<DraTigBetButtonControl>("draTigBetButtonControl"),
             wrap<DraTigChipContainer>("draTigChipContainer", sounds), draTigResultControl);
}

} // namespace orvane::game::dragontiger
