/*
 * Keeps a balance that pay debits and settle credits, along with the settled bets and the session
 * token.
 */
#include "practice/Player.h"

#include <QUuid>

namespace orvane::practice {

namespace {

constexpr qsizetype maxRecentBets = 200;

} // namespace

Player::Player(Money balance) : funds(balance) {
    renewSession();
}

bool Player::pay(Money stake) {
    if (stake > funds)
        return false;
    funds -= stake;
    return true;
}

void Player::settle(SettledBet bet) {
    // With a stake of 100, a won of -100 credits nothing, and 95 credits 195.
    funds += bet.stake + bet.won;
    bet.number = ++lastBetNumber;
    bets.prepend(std::move(bet));
    if (bets.size() > maxRecentBets)
        bets.removeLast();
}

void Player::renewSession() {
    token = QUuid::createUuid().toString(QUuid::Id128);
}

} // namespace orvane::practice
