#pragma once

#include "main/game/control/Kit.h"
#include "platform/display/Picture.h"

#include <deque>

namespace orvane::game::control {

/// A place for one card. Its code is the suit, from 1 to 4, times 100 plus the rank, from 1 to 13.
class Card : public Clip {
public:
    Card();

    static int rankOf(int code) { return code % 100; }
    static bool exists(int code);

    /// The face is then named "card" and the code.
    void showFace(int code);
    void hideFace() { face.setVisible(false); }

private:
    platform::Picture& face = part<platform::Picture>("face");
};

/// The cards of a deal. A card's place shows at once and its face after a delay, in step with the video.
class CardPanel : public Clip {
public:
    /// `slotNames` are the art's placeholders for the server's slots 1, 2 and so on.
    CardPanel(const QString& artName, const QStringList& slotNames);

    void setLanguage(const QString& letter);
    /// Hiding the panel also empties it and cancels the reveals that are still to come.
    void initialize(bool visible) override;
    /// Only the mode "cardDelay" waits for `delay`.
    void viewCard(int slot, int code, const QString& mode, Millis delay);

protected:
    /// `ranks` has the rank revealed in each slot, from the first on, and 0 where there is none.
    virtual void viewPoints(const std::vector<int>& ranks) = 0;

private:
    std::vector<Card*> cards;
    std::vector<int> ranks;
    std::deque<platform::Timer> reveals;
};

} // namespace orvane::game::control
