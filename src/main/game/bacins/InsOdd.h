#pragma once

#include "main/game/control/Kit.h"

namespace orvane::game::bacins {

/// The odds of one side in one language. It is hidden while it shows none.
class InsOddTitle : public control::Clip {
public:
    using Clip::Clip;

    /// An odd without a picture shows nothing.
    void viewOdd(double odd);
    void resetOdd();
};

/// The odds of an insurance offer, and the most that may be staked on it.
class InsOdd : public control::Clip {
public:
    explicit InsOdd(QQuickItem& art);

    /// `code` is "InsPlayer" or "InsBanker". Only the letters "E", "G" and "V" have titles.
    void viewOddTitle(const QString& letter, const QString& code, double odd);
    /// `side` is "Player" or "Banker"; the other side's cap is emptied.
    void viewInsuranceLimit(const QString& side, double cap);
    void resetInsuranceLimit();
    void resetOdd();

private:
    /// By insurance code and language letter.
    std::map<std::pair<QString, QString>, InsOddTitle*> titles;
    control::TextField& tfPlayer = part<control::TextField>("tfPlayer");
    control::TextField& tfBanker = part<control::TextField>("tfBanker");
};

} // namespace orvane::game::bacins
