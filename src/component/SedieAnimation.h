#pragma once

#include "main/game/control/bowl/BowlClip.h"
#include "main/game/control/bowl/BowlPieces.h"

#include <array>

namespace orvane::component {

/// One coin in the bowl.
struct SedieResultIcon : game::control::Coin {
    using Coin::Coin;
};

/// The four coins in the bowl.
class SedieResultControl : public platform::Clip {
public:
    /// The least distance between the centres of two coins, at which they just do not touch.
    static constexpr int coinSpacing = 33;

    explicit SedieResultControl(QQuickItem& art);

    /// Scatters the coins with `digit` of them red. A text other than "0" to "4" shows no face.
    void viewResult(const QString& digit);

private:
    std::array<SedieResultIcon*, 4> coins{};
};

/// The bowl of the Sedie table.
class SedieAnimation : public game::control::BowlClip {
public:
    explicit SedieAnimation(platform::SoundManager& sounds);

    void initLoadSound(const QString& folder) { loadShakeSound(folder + "shake.mp3"); }
    void viewResult(const QString& digit) override { resultControl.viewResult(digit); }

private:
    SedieResultControl& resultControl = wrap<SedieResultControl>("resultControl");
};

} // namespace orvane::component
