/*
 * Builds the Roulette board from three layers: buttons that show what a press covers, chip stacks,
 * and lights for a result. The constructor wraps the first two and hands all three to `assemble`;
 * a later result goes from `viewHighLigh` to the lights alone.
 */
#include "main/game/roulette/control/bet/RoBetPlace.h"

#include "main/game/control/route/RouletteNumbers.h"
#include "main/game/roulette/control/RoMapResult.h"
#include "main/game/roulette/control/bet/RoMapBetCode.h"

namespace orvane::game::roulette {

RoBetButtonControl::RoBetButtonControl(QQuickItem& art) : BetButtonControl(art) {
    // One "touched" item serves all the buttons, so the pressed one copies its own "covers" into
    // it before showing it.
    QQuickItem& touched = part("touched");
    for (const control::Button* button : partsOf<control::Button>()) {
        connect(button, &control::Button::pressedChanged, this, [button, &touched] {
            touched.setProperty("covers", button->property("covers"));
            touched.setVisible(button->isPressed());
        });
    }
}

RoChipContainerControl::RoChipContainerControl(QQuickItem& art, control::SoundManager& sounds)
    : GameChipContainer(art, sounds, RoMapBetCode::getArray()) {}

void RoHighLightControl::viewResult(const QString& result) {
    initialize(false);
    light(RoMapResult::getHighLighResult(result));
}

RoBetPlace::RoBetPlace(control::SoundManager& sounds)
    : BetPlace("main/game/roulette/control/bet/RoBetPlace") {
    // `highLight` is wrapped by its member initializer, before this body runs, so `assemble` can
    // take all three layers.
    auto& buttons = wrap<RoBetButtonControl>("buttons");
    for (const unsigned number : control::RED_ARRAY)
        buttons.part(QString("num%1").arg(number)).setProperty("red", true);
    assemble(buttons, wrap<RoChipContainerControl>("stacks", sounds), highLight);
}

void RoBetPlace::setLanguage(const control::HashData& hash) {
    control::translate(*this, hash,
                       {"lbEven", "lbOdd", "lbDozen1", "lbDozen2", "lbDozen3", "lbRow1", "lbRow2", "lbRow3"});
}

} // namespace orvane::game::roulette
