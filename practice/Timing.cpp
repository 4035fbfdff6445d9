#include "practice/Timing.h"

namespace orvane::practice {

namespace {

using std::chrono::seconds;

constexpr seconds shortestWindow = 3s;
constexpr Millis margin = 500ms;
constexpr Millis lastRoadShown = 1500ms;

// The app's own times.
constexpr Millis longestVideoBuffer = 1s;
constexpr Millis cardResultShown = 2s;
constexpr Millis wheelResultShown = 5s;
// A bowl grows for 0.7 s before its lid lifts, and shrinks for as long once it has closed. The Sedie lid is
// the slower of the two: 0.55 s up and 0.7 s down.
constexpr Millis bowlOpening = 1250ms;
constexpr Millis bowlResultShown = 3s;
constexpr Millis bowlClosing = 1400ms;

template <typename Duration>
Duration paced(Duration usual, double pace) {
    return std::chrono::ceil<Duration>(usual / pace);
}

} // namespace

Timing::Timing(double pace)
    : betting(std::max(paced(20s, pace), shortestWindow)),
      insurance(std::max(paced(10s, pace), shortestWindow)), shake(paced(3s, pace)),
      spin(paced(3000ms, pace)), betweenCards(paced(1000ms, pace)), cardDelay(paced(500ms, pace)),
      resultDelay(paced(2000ms, pace)) {}

Millis Timing::reveal() const {
    return longestVideoBuffer + cardDelay;
}

Timing::Ending Timing::ending(Equipment equipment) const {
    if (equipment == Equipment::Cards)
        return {0ms, resultDelay + lastRoadShown, 2 * resultDelay + cardResultShown + margin};
    if (equipment == Equipment::Wheel)
        return {0ms, lastRoadShown, wheelResultShown + margin};
    // The app shows a payout at once, which would give the result away while the bowl is still shut.
    return {bowlOpening, bowlOpening + lastRoadShown, bowlOpening + bowlResultShown + bowlClosing + margin};
}

} // namespace orvane::practice
