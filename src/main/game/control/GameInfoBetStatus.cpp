/*
 * Keeps the confirmed bet total and the pending amount apart, so the stake shown is worked out
 * afresh from the last confirmed figure each time.
 */
#include "main/game/control/GameInfoBetStatus.h"

#include "libs/core/Numbers.h"
#include "main/game/control/bet/Bets.h"

namespace orvane::game::control {

void CurrencyControl::viewCurrency(const QString& code) {
    if (QQuickItem* icon = findPart(code))
        icon->setVisible(true);
}

void GameInfoBetStatus::setLanguage(const HashData& hash) {
    translate(*this, hash, {"lbBalance", "lbBetAmount"});
}

void GameInfoBetStatus::viewBetAmount(double total) {
    confirmedTotal = total;
    updateBetAmount(0);
}

// Pending amounts do not add up: with 100 confirmed, calls with 25 and then 10 show 125 and then
// 110.
void GameInfoBetStatus::updateBetAmount(double pending) {
    tfBetAmount.setText(libs::numberText(roundToCents(confirmedTotal + pending)));
}

} // namespace orvane::game::control
