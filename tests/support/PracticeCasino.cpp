/*
 * Runs the casino module against a practice casino in the same process, and moves the clock in
 * small steps until a wanted state is reached.
 */
#include "support/PracticeCasino.h"

namespace orvane::test {

void PracticeCasino::start() {
    practiceCasino.emplace(options);
    // Connected before the module starts, so that the calls of its login are recorded too.
    QObject::connect(&house(), &practice::Casino::called, &house(),
                     [this](const QString& name, const QVariantList& arguments) {
                         calls.append({name, arguments});
                     });
    startAgainst(house().host());
}

void PracticeCasino::advanceUntil(const std::function<bool()>& condition, Millis limit) {
    constexpr Millis step = 20ms;
    settle();
    // The condition is tested before the limit, so one that comes true exactly at the end still
    // counts. Steps of 20 ms keep a short phase from being jumped over.
    for (const Millis end = clock.now() + limit; !condition(); clock.advance(step, settle)) {
        if (clock.now() >= end)
            throw std::runtime_error("The awaited condition did not come about");
    }
}

void PracticeCasino::advanceUntil(GameType type, Phase phase) {
    advanceUntil([&] { return table(type).phase() == phase; });
}

} // namespace orvane::test
