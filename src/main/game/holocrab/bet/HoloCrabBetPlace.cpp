/*
 * Sets up the bet surface of the six faces. The names "hl1" to "hl6" tie its parts together: they
 * serve as spot type, bet code and result light, and the pool members are called the same.
 * Renaming a face in one place would break its link to the others.
 */
#include "main/game/holocrab/bet/HoloCrabBetPlace.h"

#include "main/game/control/LanguageTitles.h"

namespace orvane::game::holocrab {

using namespace control;
using fms::BetPool;

namespace {

Spot faceSpot(const QString& name) {
    return {.type = name, .betCode = name, .divisor = 2.5};
}

// Gourd, crab, prawn, fish, stag and rooster, the order in which a bet order lists them.
const std::vector<Spot> spots{faceSpot("hl1"), faceSpot("hl2"), faceSpot("hl3"),
                              faceSpot("hl4"), faceSpot("hl5"), faceSpot("hl6")};

// Pairs a text field with the pool member that it shows, so "tf3" reads hl3.
const std::vector<BetPoolControl::Field> poolFields{
    {"tf1", &BetPool::hl1}, {"tf2", &BetPool::hl2}, {"tf3", &BetPool::hl3},
    {"tf4", &BetPool::hl4}, {"tf5", &BetPool::hl5}, {"tf6", &BetPool::hl6},
};

} // namespace

HoloCrabBetPoolControl::HoloCrabBetPoolControl(QQuickItem& art, SoundManager& sounds)
    : BetPoolControl(art, sounds, "hBet", poolFields) {}

HoloCrabChipControl::HoloCrabChipControl(QQuickItem& art, SoundManager& sounds)
    : GameChipContainer(art, sounds, spots) {}

void HoloCrabResultControl::viewHighLightResult(const QString& text) {
    // The text "116" lights "hl1", "hl1" again and then "hl6"; a double needs no case of its own.
    for (const QChar face : text)
        light({QString("hl") + face});
}

// The members are references and are bound in the order in which the header declares them,
// whatever the order of this list.
HoloCrabBetPlace::HoloCrabBetPlace(SoundManager& sounds, const QString& letter)
    : BetPlace("main/game/holocrab/bet/HoloCrabBetPlace"),
      hcHighLightResultControl(wrap<HoloCrabResultControl>("hcHighLightResultControl")),
      hcBetPoolControl(wrap<HoloCrabBetPoolControl>("hcBetPoolControl", sounds)),
      hcChipControl(wrap<HoloCrabChipControl>("hcChipControl", sounds)),
      hcBetButtonControl(wrap<HoloCrabBetButtonControl>("hcBetButtonControl")) {
    // The pools are left out here, since MainHoloCrab passes them to the table itself.
    assemble(hcBetButtonControl, hcChipControl, hcHighLightResultControl);
    showTitle(*this, letter);
}

} // namespace orvane::game::holocrab
