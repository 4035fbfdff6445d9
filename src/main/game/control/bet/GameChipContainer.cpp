/*
 * Keeps one row per spot, tying its chip stack to the pending amount and to the orders that wait
 * for an answer. Taps and Rebet write pending amounts, `order` reads the unsent ones, and
 * `markSent` then files them as an order; `order` must be read first, since nothing counts as
 * unsent afterwards. Lists of confirmed amounts and answers redraw the stacks from the same rows.
 * Win and lose records set chips flying between the dealer and the spots until the next list or
 * round ends the flights.
 */
#include "main/game/control/bet/GameChipContainer.h"

#include "libs/core/Numbers.h"

#include <algorithm>

namespace orvane::game::control {

namespace {
constexpr platform::Motion flight{700ms};
constexpr qreal scaleAtDealer = 0.3;

/// The row of the spot of this type, or null.
template <typename Rows>
auto* findRow(Rows& rows, const QString& type) {
    const auto row =
        std::ranges::find_if(rows, [&](const auto& each) { return sameName(each.spot.type, type); });
    return row == rows.end() ? nullptr : &*row;
}
} // namespace

GameChipContainer::GameChipContainer(QQuickItem& art, SoundManager& sounds, const std::vector<Spot>& spots,
                                     std::vector<WinCode> codes)
    : Clip(art), sounds(sounds), mapBetCode(std::move(codes)) {
    // Tested before the loop, because the loop itself fills `mapBetCode`.
    const bool paysByBetCode = mapBetCode.empty();
    for (const Spot& spot : spots) {
        auto& stack = mount<ChipContainer>(spot.type);
        if (const QVariant room = stack.parentItem()->property("room"); room.isValid())
            stack.setRoom(room.toReal());
        betConfirmArray.push_back({spot, &stack, {}});
        if (paysByBetCode)
            mapBetCode.push_back({spot.type, spot.betCode});
    }
    sounds.load("AddChip", soundFile("add_chips.mp3"));
}

// The row is measured in each stack's own coordinates, where negative y lies above the lowest
// chip: a row whose bottom is at -30 leaves a room of at most 30. Room only ever shrinks here, so
// repeated calls keep the tightest fit.
void GameChipContainer::fitUnder(const QQuickItem& row) {
    for (const Row& each : betConfirmArray) {
        ChipContainer& stack = *each.stack;
        // The lowest chip stands at the top of the stack's own box.
        const QRectF panels = stack.mapRectFromItem(&row, row.boundingRect());
        if (panels.bottom() <= 0)
            stack.setRoom(std::min(stack.room(), -panels.bottom()));
        else if (panels.top() <= 0)
            stack.setRoom(std::min(stack.room(), -panels.top()));
    }
}

void GameChipContainer::viewBetChip(const QString& type, double maxBet, double chipValue) {
    sounds.play("AddChip");
    Row* row = findRow(betConfirmArray, type);
    if (!row)
        return;

    // With a limit of 100 and 80 pending, a chip of 50 asks for 130, so the default `onOverLimit`
    // fills the spot up to 100 and the alert key goes out.
    const double wanted = roundToCents(row->stack->betCurrent() + chipValue);
    const double limit = limitOf(row->spot, maxBet);
    if (wanted <= limit) {
        setPending(*row, libs::numberText(wanted));
    } else {
        onOverLimit(*row, limit > 0 ? limit : 0);
        emit eOverMaxBet("OverUserUpperLimit");
    }
    emit eBetValue();
}

void GameChipContainer::onOverLimit(Row& row, double limit) {
    // A spot can hold more than its limit already, after a Rebet or while an order is out: the cap never
    // takes away what it shows.
    if (limit > row.stack->betCurrent())
        setPending(row, libs::numberText(limit));
}

// Saved amounts replace what is pending on their spots; a spot without a positive saved amount
// keeps its chips.
void GameChipContainer::rebet(const BetAmtList& saved) {
    for (Row& row : betConfirmArray) {
        const BetAmtList::Record* record = saved.find(row.spot);
        if (record && record->amount > 0)
            setPending(row,
                       rebetAmounts == RebetAmounts::Plain ? libs::numberText(record->amount) : record->text);
    }
    emit eBetValue();
}

void GameChipContainer::clearBet() {
    // Orders are forgotten first, so that `setPending` no longer takes part of the amount for a
    // sent stake.
    ordersOut.clear();
    for (Row& row : betConfirmArray)
        setPending(row, {});
    emit eBetValue();
}

void GameChipContainer::clearUnsent() {
    if (!isSent())
        return clearBet();
    for (Row& row : betConfirmArray) {
        row.addedSinceSent = 0;
        row.stack->changeChips(row.stack->betConfirm(), inFlight(row, row.stack->betConfirm()));
    }
    emit eBetValue();
}

void GameChipContainer::newBet() {
    endFlights();
    // This stores an empty list, so the reset has to follow for `confirmed` to report that no list
    // has come.
    setBetAmt({});
    betAmtArray.reset();
    clearBet();
}

void GameChipContainer::setBetAmt(const BetAmtList& list) {
    betAmtArray = list;
    for (const Row& row : betConfirmArray) {
        const double confirmed = list.amountOn(row.spot);
        // If a spot showed 150 when its order went out and 20 was added since, a list with 100
        // leaves 70 pending, and a list with 150 leaves 20.
        const double pending =
            isSent() ? roundToCents(inFlight(row, confirmed) + row.addedSinceSent) : row.stack->betCurrent();
        row.stack->changeChips(confirmed, pending);
    }
}

BetOrder GameChipContainer::order() const {
    BetOrder laid;
    for (const Row& row : betConfirmArray) {
        // Until the first order goes out, the amount is sent as it was written.
        if (const double amount = unsent(row); amount > 0)
            laid.stakes.push_back({row.spot.betCode, isSent() ? libs::numberText(amount) : row.betAmount});
    }
    return laid;
}

// Stakes are read before `addedSinceSent` is reset, and the order is filed last, because `isSent`
// changes what `unsent` reads. Rows without a stake are stored as 0, which keeps every position
// equal to the row's index.
void GameChipContainer::markSent() {
    std::vector<double> stakes;
    for (Row& row : betConfirmArray) {
        const double stake = stakes.emplace_back(unsent(row));
        // A spot outside every order follows the lists.
        if (stake > 0)
            row.shownWhenSent = row.stack->betTotal();
        else if (!isSent())
            row.shownWhenSent = 0;
        row.addedSinceSent = 0;
    }
    ordersOut.push_back(std::move(stakes));
}

void GameChipContainer::settleOldestOrder() {
    // With no later order out, nothing pending has to stay in view.
    if (ordersOut.size() <= 1)
        return clearBet();
    const std::vector<double> settled = std::move(ordersOut.front());
    ordersOut.pop_front();
    for (std::size_t i = 0; i < betConfirmArray.size(); ++i) {
        Row& row = betConfirmArray[i];
        const bool staysOut =
            std::ranges::any_of(ordersOut, [i](const auto& stakes) { return stakes[i] > 0; });
        // Stakes of 50 and then 30 on an empty spot show 80; settling the first leaves 30. A spot
        // with no stake in the later orders falls back to its confirmed amount.
        row.shownWhenSent = staysOut ? std::max(roundToCents(row.shownWhenSent - settled[i]), 0.0) : 0;
        row.addedSinceSent = 0;
        row.stack->changeChips(row.stack->betConfirm(), inFlight(row, row.stack->betConfirm()));
    }
    emit eBetValue();
}

// A confirmed amount above what was shown gives 0, never a negative stack.
double GameChipContainer::inFlight(const Row& row, double confirmed) {
    return std::max(roundToCents(row.shownWhenSent - confirmed), 0.0);
}

double GameChipContainer::confirmedTotal() const {
    double sum = 0;
    for (const Row& row : betConfirmArray)
        sum += row.stack->betConfirm();
    return roundToCents(sum);
}

double GameChipContainer::pendingTotal() const {
    double sum = 0;
    for (const Row& row : betConfirmArray)
        sum += row.stack->betCurrent();
    return roundToCents(sum);
}

double GameChipContainer::unsentOn(const QString& type) const {
    const Row* row = findRow(betConfirmArray, type);
    return row ? unsent(*row) : 0;
}

// Once an order is out, the stack's pending part includes sent stakes, so only the later additions
// count.
double GameChipContainer::unsent(const Row& row) const {
    return isSent() ? row.addedSinceSent : row.stack->betCurrent();
}

// `amount` is the whole pending part, sent stakes included. With 50 in flight, a tap of 20 passes
// 70 and leaves 20 as added since.
void GameChipContainer::setPending(Row& row, const QString& amount) {
    row.betAmount = amount;
    row.stack->changeChips(row.stack->betConfirm(), libs::toNumber(amount));
    if (isSent()) {
        const double sentPart = inFlight(row, row.stack->betConfirm());
        row.addedSinceSent = std::max(roundToCents(row.stack->betCurrent() - sentPart), 0.0);
    }
}

void GameChipContainer::getWinLoseAmt(const std::vector<WinLose>& list) {
    endFlights();
    // Several records can name one spot; each spot gets one flight, for their sum.
    for (const Row& row : betConfirmArray) {
        // Records reach a spot through its win codes, and several codes may lead to one spot. Wins
        // of 50 and losses of 20 fly as 30 won; a net of 0 moves nothing.
        double net = 0;
        for (const WinCode& code : mapBetCode) {
            for (const WinLose& record : list) {
                if (sameName(code.type, row.spot.type) && sameName(code.betCode, record.betCode))
                    net += record.winAmt;
            }
        }
        if (net > 0)
            payOut(*row.stack, net);
        else if (net < 0)
            sweep(*row.stack);
    }
}

// Winnings get a stack of their own, so the bet stays on its spot while they fly in from the
// dealer. `winnings` owns that stack until `endFlights`.
void GameChipContainer::payOut(const ChipContainer& spot, double amount) {
    ChipContainer& won = *winnings.emplace_back(std::make_unique<ChipContainer>());
    won.setObjectName("won" + spot.objectName());
    won.setParentItem(this);
    won.setSize(spot.size());
    won.setRoom(spot.room());
    won.changeChips(amount, 0);
    platform::Pose{mapFromItem(&part("dealer"), {}), scaleAtDealer}.applyTo(won);
    flights.emplace_back(scope()).move(won, {mapFromItem(spot.parentItem(), {})}, flight);
}

// The spot's own stack flies, so the target is in its parent's coordinates. It stays at the dealer
// until `endFlights` puts it back.
void GameChipContainer::sweep(ChipContainer& spot) {
    const QPointF dealer = spot.parentItem()->mapFromItem(&part("dealer"), {});
    flights.emplace_back(scope()).move(spot, {dealer, scaleAtDealer}, flight);
}

void GameChipContainer::endFlights() {
    // Tweens go before the winnings they move, and the stacks are put back only when no tween is
    // left to move them.
    flights.clear();
    winnings.clear();
    for (const Row& row : betConfirmArray)
        platform::Pose().applyTo(*row.stack);
}

} // namespace orvane::game::control
