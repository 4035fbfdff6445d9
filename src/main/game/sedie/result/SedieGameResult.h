#pragma once

#include "main/game/control/bowl/BowlPieces.h"

#include <array>

namespace orvane::game::sedie {

/// One coin of the result strip.
struct SedieRedWhite : control::Coin {
    using Coin::Coin;
};

/// The coins of the latest result in a row, the red ones first.
class SedieGameResult : public control::Clip {
public:
    SedieGameResult();

    void viewResult(const QString& digit);
    void reset();

private:
    std::array<SedieRedWhite*, 4> coins{};
};

} // namespace orvane::game::sedie
