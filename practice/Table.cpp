/*
 * Runs a table as a chain of timed steps: an optional shake, betting, dealing or spinning, perhaps
 * insurance, the result, the payout and perhaps a shuffle. Each step sets the state, schedules the
 * next through after, and then emits its signal, so listeners read a state that is already up to
 * date. Bets enter through placeBet and placeInsurance, are paid for at once and gather in
 * round.stakes until payOut settles them. The next betting window clears the round.
 */
#include "practice/Table.h"

#include <cmath>
#include <numeric>

namespace orvane::practice {

namespace {

constexpr int highestShoe = 999;

/// Rounded up, so that it takes whatever the app's own rounding allows.
Money limitOf(Money amount, double divisor) {
    // An amount of 1000 with a divisor of 3 gives 334.
    return Money(std::ceil(double(amount) / divisor));
}

} // namespace

Table::Table(const Setup& setup, const Timing& timing, Player& player)
    : id(setup.id), game(Game::of(setup.type)), timing(timing), ending(timing.ending(game.equipment)),
      player(player), dealer(game, setup.seed), shoeNumber(setup.shoe) {
    // The dealer plays the earlier rounds for real, so the history also follows from the seed.
    // Each push moves deal() on, which ends the loop.
    while (deal() <= setup.roundsPlayed)
        played.push_back(dealer.play());
    // First windows of different lengths keep the tables from running in step.
    openBetting(timing.betting + timing.betting * ((id - 1) % 10) / 10);
}

QString Table::name() const {
    return QString("T%1").arg(id, 2, 10, QChar('0'));
}

int Table::secondsLeft() const {
    const bool isWindow = current == Phase::Betting || current == Phase::Insurance;
    // The overrun keeps a window open beyond what is announced, so it is left out here. With 20.5
    // s to go and an overrun of 0.7 s, 19 is reported.
    const Millis left = stepDue - platform::Clock::current().now() - (isWindow ? overrun : 0ms);
    // Rounded down, so that a count-down that starts late runs out in time as well.
    return std::max(int(std::chrono::floor<std::chrono::seconds>(left).count()), 1);
}

Stakes Table::gains() const {
    Stakes gains;
    if (current != Phase::Result)
        return gains;
    for (const QString& code : round.stakes.keys())
        gains[game.spot(code) ? code : round.insurance->winCode] = gainOf(code);
    return gains;
}

Verdict Table::placeBet(const BetOrder& order) {
    if (!isOpenFor(order, Phase::Betting))
        return Verdict::WindowClosed;
    // The whole order is checked before accept takes any money, so one bad stake refuses all of
    // them.
    for (const auto& [code, stake] : order.stakes.asKeyValueRange()) {
        const Spot* spot = game.spot(code);
        if (!spot)
            return Verdict::Malformed;
        if (stake < game.range.min)
            return Verdict::UnderLimit;
        if (stake > limitOf(game.range.max, spot->divisor))
            return Verdict::OverLimit;
    }
    return accept(order.stakes);
}

Verdict Table::placeInsurance(const BetOrder& order) {
    if (!isOpenFor(order, Phase::Insurance))
        return Verdict::WindowClosed;
    const baccarat::Insurance& offer = *round.insurance;
    for (const auto& [code, stake] : order.stakes.asKeyValueRange()) {
        if (code != offer.spot.code || stake <= 0)
            return Verdict::Malformed;
        // Insurance placed earlier in the round counts towards the limit. With 1000 on the insured
        // spot and odds of 300 the limit is 334, so after 200 another 135 is refused. Without an
        // insured stake the limit is 0.
        if (round.stakes.value(code) + stake >
            limitOf(round.stakes.value(offer.insuredCode), offer.odds / 100.0))
            return Verdict::OverLimit;
    }
    return accept(order.stakes);
}

bool Table::isOpenFor(const BetOrder& order, Phase window) const {
    // An order names its shoe and deal, so one that arrives late cannot land in a later round.
    return current == window && order.shoe == shoe() && order.deal == deal();
}

Verdict Table::accept(const Stakes& stakes) {
    if (stakes.isEmpty())
        return Verdict::Malformed;
    // The sum is paid in one go, so an order beyond the balance changes neither the funds nor the
    // stakes.
    if (!player.pay(std::reduce(stakes.begin(), stakes.end())))
        return Verdict::OverCredit;
    for (const auto& [code, stake] : stakes.asKeyValueRange())
        round.stakes[code] += stake;
    emit stakesChanged();
    return Verdict::Accepted;
}

// The code must come from the round's stakes. One that the game lacks is then the insurance's,
// which was accepted only while an offer existed.
const Spot& Table::spotOf(const QString& code) const {
    const Spot* spot = game.spot(code);
    return spot ? *spot : round.insurance->spot;
}

Money Table::gainOf(const QString& code) const {
    return winnings(round.stakes.value(code), spotOf(code).odds(round.outcome));
}

void Table::after(Millis delay, void (Table::*next)()) {
    // Kept because secondsLeft works out the time remaining from it.
    stepDue = platform::Clock::current().now() + delay;
    step.start(delay, std::bind_front(next, this));
}

void Table::beginRound() {
    if (game.equipment != Equipment::Bowl)
        return openBetting(timing.betting);
    current = Phase::Shaking;
    after(timing.shake, &Table::endShake);
    emit shakeStarted();
}

void Table::endShake() {
    emit shakeEnded();
    openBetting(timing.betting);
}

void Table::openBetting(Millis length) {
    round = {};
    current = Phase::Betting;
    overrun = Timing::overrun(deal());
    after(length + overrun, &Table::closeBetting);
    emit bettingOpened();
}

void Table::closeBetting() {
    current = Phase::Dealing;
    // The outcome is fixed once no more main bets are taken. The later steps only reveal it, and
    // the insurance offer is worked out from it in advance.
    round.outcome = dealer.play();
    if (game.type == GameType::BaccaratInsurance)
        round.insurance = baccarat::insuranceFor(round.outcome);
    if (game.equipment == Equipment::Cards)
        after(timing.betweenCards, &Table::dealCard);
    else
        after(timing.spin, &Table::showResult);
    emit bettingClosed();
}

void Table::dealCard() {
    const auto nextCard = [this] {
        // Empty slots count as false and are skipped. With 4 slots dealt, slot 4 empty and slot 5
        // filled, the card is in slot 5 and slotsDealt becomes 6.
        return std::find_if(round.outcome.begin() + round.slotsDealt, round.outcome.end(), std::identity());
    };
    const int slot = int(nextCard() - round.outcome.begin());
    round.slotsDealt = slot + 1;
    // Tested before the search for another card. closeInsurance returns to this method without
    // such a search, so an offer must come while a card is still to be dealt.
    if (round.insurance && round.insurance->cardsShown == round.slotsDealt)
        after(timing.reveal(), &Table::openInsurance);
    else if (nextCard() == round.outcome.end())
        after(timing.reveal(), &Table::showResult);
    else
        after(timing.betweenCards, &Table::dealCard);
    emit cardDealt(slot); // NOLINT(readability-misleading-indentation): misled by the empty macro
}

void Table::openInsurance() {
    current = Phase::Insurance;
    after(timing.insurance + overrun, &Table::closeInsurance);
    emit insuranceOpened();
}

void Table::closeInsurance() {
    current = Phase::Dealing;
    after(timing.betweenCards, &Table::dealCard);
    emit insuranceClosed();
}

void Table::showResult() {
    current = Phase::Result;
    emit resultShown();
    // Without a delay the payout follows in the same call, after the listeners have heard of the
    // result.
    if (ending.payout == 0ms)
        payOut();
    else
        after(ending.payout, &Table::payOut);
}

void Table::payOut() {
    // Must run before the outcome is added to played, because that moves deal() on and the bets
    // would be reported under the next round.
    for (const auto& [code, stake] : round.stakes.asKeyValueRange()) {
        player.settle({.time = QDateTime::currentDateTime(),
                       .table = name(),
                       .shoe = shoe(),
                       .deal = deal(),
                       .spot = spotOf(code).name,
                       .result = game.describe(round.outcome),
                       .stake = stake,
                       .won = gainOf(code)});
    }
    played.push_back(round.outcome);
    // deal() already names the coming round. A table that starts with roundsPerShoe - 1 rounds
    // played therefore shuffles after one more.
    if (deal() > roundsPerShoe)
        after(ending.shuffle - ending.payout, &Table::shuffle);
    else
        after(ending.nextRound - ending.payout, &Table::beginRound);
    emit paidOut();
    emit roadsChanged();
}

void Table::shuffle() {
    dealer.shuffle();
    played.clear();
    // Counts 998, 999 and then 1 again, never 0.
    shoeNumber = shoeNumber % highestShoe + 1;
    // The delays in ending count from the result, so each step waits only for the difference. With
    // a payout at 3 s, a shuffle at 5 s and the next round at 9 s, the waits are 3, 2 and 4 s.
    after(ending.nextRound - ending.shuffle, &Table::beginRound);
    emit shuffled();
    emit roadsChanged();
}

} // namespace orvane::practice
