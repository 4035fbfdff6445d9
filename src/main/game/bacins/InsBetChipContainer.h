#pragma once

#include "main/game/control/bet/GameChipContainer.h"

namespace orvane::game::bacins {

/// The main spot that an insurance spot covers: "Banker" for "InsBanker".
inline QString sideOf(const QString& insuranceType) {
    return insuranceType.mid(QStringView(u"Ins").size());
}

/// The stacks of the two insurance spots. A stake may win back the bet that it covers and no more, and a
/// tap over that cap drops all that is pending but an order that is out.
class InsBetChipContainer : public control::GameChipContainer {
public:
    InsBetChipContainer(QQuickItem& art, control::SoundManager& sounds);

    void setOddInsurance(double odd) { insuranceOddLimit = odd; }
    /// The confirmed main bet that the insurance spot `type` covers.
    double getUserBet(const QString& type) const;
    /// The stake cap of that spot: the covered bet over the odd.
    double getOddInsurance(const QString& type) const;
    /// Confirmed main amounts can close an offer or lower its cap. What is laid and not sent on a spot that
    /// is not on offer, or beyond the cap of the one that is, is then taken back as a tap over the cap would
    /// be; an order that is out weighs nothing here, and stays.
    void keepToOffer(const QString& offered);

private:
    double limitOf(const control::Spot& spot, double) const override { return getOddInsurance(spot.type); }
    void onOverLimit(Row&, double) override { clearUnsent(); }

    double insuranceOddLimit = 0;
};

} // namespace orvane::game::bacins
