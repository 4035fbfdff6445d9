#pragma once

#include "main/game/control/bowl/BowlPieces.h"

#include <array>

namespace orvane::game::holocrab {

/// One die of the result strip.
struct ItemHC : control::Die {
    using Die::Die;

    /// A character other than 1 to 6 shows no face.
    void viewIconType(QChar digit) { showFace(QString("hc") + digit); }
};

/// The three faces of the latest result. The strip starts hidden.
class ResultHC : public control::Clip {
public:
    ResultHC();

    /// Gives each die its character of `text`, as far as the text goes.
    void viewResult(const QString& text);

private:
    std::array<ItemHC*, 3> items{};
};

} // namespace orvane::game::holocrab
