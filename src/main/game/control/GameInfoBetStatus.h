#pragma once

#include "main/game/control/Kit.h"

namespace orvane::game::control {

/// The icons of the currencies, named by their codes.
class CurrencyControl : public Clip {
public:
    CurrencyControl() : Clip("main/game/control/CurrencyControl") {}
    /// A code without an icon shows nothing.
    void viewCurrency(const QString& code);
};

/// The balance with its currency, and the amount at stake.
class GameInfoBetStatus : public Clip {
public:
    GameInfoBetStatus() : Clip("main/game/control/GameInfoBetStatus") {}

    void setLanguage(const HashData& hash);
    void viewBalance(const QString& text) { tfBalance.setText(text); }
    void viewCurrency(const QString& code) { currency.viewCurrency(code); }
    /// Shows the confirmed total and keeps it for `updateBetAmount`.
    void viewBetAmount(double total);
    /// Shows the confirmed total plus `pending`.
    void updateBetAmount(double pending);

private:
    TextField& tfBalance = part<TextField>("tfBalance");
    TextField& tfBetAmount = part<TextField>("tfBetAmount");
    CurrencyControl& currency = mount<CurrencyControl>("currency");
    double confirmedTotal = 0;
};

} // namespace orvane::game::control
