/*
 * Shows dealt cards in numbered slots and updates the points as their faces appear. viewCard shows
 * the place at once and leaves the face to the slot's own timer, whose action stores the rank and
 * passes the whole list to viewPoints. Cards, ranks and timers share one index, which is the slot
 * number less one.
 */
#include "main/game/control/card/CardPanel.h"

#include "main/game/control/LanguageTitles.h"

namespace orvane::game::control {

Card::Card() : Clip("main/game/control/card/Card") {
    hideFace();
}

bool Card::exists(int code) {
    // Code 213 is suit 2 with rank 13 and exists; 214 and 513 do not.
    const int suit = code / 100;
    return suit >= 1 && suit <= 4 && rankOf(code) >= 1 && rankOf(code) <= 13;
}

void Card::showFace(int code) {
    face.setObjectName("card" + QString::number(code));
    face.setSource("main/game/control/card/" + face.objectName());
    face.setVisible(true);
}

CardPanel::CardPanel(const QString& artName, const QStringList& slotNames)
    : Clip(artName), ranks(slotNames.size()) {
    for (const QString& name : slotNames) {
        cards.push_back(&mount<Card>(name));
        // A deque can grow at its end without moving the timers it already holds.
        reveals.emplace_back(scope());
    }
}

void CardPanel::setLanguage(const QString& letter) {
    showTitle(*this, letter);
}

void CardPanel::initialize(bool visible) {
    setVisible(visible);
    if (visible)
        return;
    for (Card* card : cards)
        card->setVisible(false);
    // A reveal left running would write its rank into the emptied panel.
    for (platform::Timer& reveal : reveals)
        reveal.stop();
    std::ranges::fill(ranks, 0);
    viewPoints(ranks);
}

void CardPanel::viewCard(int slot, int code, const QString& mode, Millis delay) {
    if (slot < 1 || slot > std::ssize(cards))
        return;
    const int index = slot - 1;
    cards[index]->setVisible(true);
    cards[index]->hideFace();
    // A second card for the same slot cancels the reveal of the first.
    reveals[index].stop();
    if (!Card::exists(code))
        return;

    reveals[index].start(delay, [this, index, code] {
        cards[index]->showFace(code);
        ranks[index] = Card::rankOf(code);
        viewPoints(ranks);
    });
    if (mode != "cardDelay")
        reveals[index].finishNow();
}

} // namespace orvane::game::control
