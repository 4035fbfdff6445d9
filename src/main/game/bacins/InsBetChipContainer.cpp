/*
 * Limits insurance stakes to what the confirmed main bets allow. The offer's odd and the covered
 * bet give a cap, which serves both new taps, through limitOf, and chips already laid, through
 * keepToOffer.
 */
#include "main/game/bacins/InsBetChipContainer.h"

namespace orvane::game::bacins {

using namespace control;

namespace {

/// The server settles insurance under a code for each hand that it can be offered on.
struct BacaratInsMapBetCode {
    static std::vector<WinCode> mapBetCode() {
        std::vector<WinCode> codes;
        for (const char* code : {"BiP13", "BiP14", "BiP21", "BiP22", "BiP23", "BiP24", "BiP28", "BiP29"})
            codes.push_back({"InsPlayer", code});
        for (const char* code : {"BiB12", "BiB13", "BiB14", "BiB15"})
            codes.push_back({"InsBanker", code});
        return codes;
    }
};

const std::vector<Spot> spots{{"InsPlayer", "PI"}, {"InsBanker", "BI"}};

} // namespace

InsBetChipContainer::InsBetChipContainer(QQuickItem& art, SoundManager& sounds)
    : GameChipContainer(art, sounds, spots, BacaratInsMapBetCode::mapBetCode()) {}

// A spot that is not on offer has a cap of 0, so one unsent chip there is too much. The first
// excess clears the unsent chips and ends the check.
void InsBetChipContainer::keepToOffer(const QString& offered) {
    for (const Spot& spot : spots) {
        const double cap = sameName(spot.type, offered) ? getOddInsurance(spot.type) : 0;
        if (unsentOn(spot.type) > cap)
            return clearUnsent();
    }
}

double InsBetChipContainer::getUserBet(const QString& type) const {
    return confirmed() ? confirmed()->amountOn({.type = sideOf(type)}) : 0;
}

// A confirmed bet of 300 at an odd of 1.5 gives a cap of 200. Until an odd above 0 is set the cap
// is 0, which also avoids a division by zero.
double InsBetChipContainer::getOddInsurance(const QString& type) const {
    return insuranceOddLimit > 0 ? roundToCents(getUserBet(type) / insuranceOddLimit) : 0;
}

} // namespace orvane::game::bacins
