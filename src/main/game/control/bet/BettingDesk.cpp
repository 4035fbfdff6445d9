#include "main/game/control/bet/BettingDesk.h"

#include "libs/core/Numbers.h"

namespace orvane::game::control {

using fms::FMSConnection;

namespace {
const QString belowMinimumKey = "OverUserLowerLimit";
const QString sendingKey = "BetSubmitting";
} // namespace

BettingDesk::BettingDesk(const platform::Scope& scope, manage::ManageResource& resource, Panels panels,
                         Rules rules)
    : scope(scope), resource(resource), link(*resource.fmsConnection), panels(panels),
      rules(std::move(rules)) {
    watch(panels.surface.stacks());
    scope.listen(panels.chips, &ChipPanel::eChipSelected,
                 [this](const ItemChip& chip) { this->panels.surface.setChip(chip); });
    scope.listen(panels.bar, &BetControlPanel::eControlSelect,
                 [this](BetCommand command) { onCommand(command); });
    scope.listen(link, &FMSConnection::eMemberBetStatusID, [this](const QString& key) { onAnswer(key); });
    scope.listen(link, &FMSConnection::eBetAmtID, [this](const QString& json) { onConfirmedAmounts(json); });
    if (this->rules.answersErrorReplies)
        scope.listen(link, &FMSConnection::eConnectionStatus,
                     [this](const QString& text) { onErrorReply(text); });
    showControls(false);
}

void BettingDesk::addSideBets(GameChipContainer& stacks, PlaceBet placeBet, std::function<void()> onSent) {
    sideBets = {&stacks, placeBet, std::move(onSent)};
    watch(stacks);
}

void BettingDesk::watch(const GameChipContainer& stacks) {
    scope.listen(stacks, &GameChipContainer::eBetValue, [this] { showBetAmount(); });
    scope.listen(stacks, &GameChipContainer::eOverMaxBet,
                 [this](const QString& key) { panels.alert.viewMessage(resource.hash.lookupString(key)); });
}

void BettingDesk::openWindow() {
    inSideWindow = false;
    answeredInWindow = false;
    sentInRound = false;
    resetRound();
    refused = false;
    askConfirmedAmounts();
    showStatus("INFOStartBetting");
    showControls(true);
    panels.surface.buttons().initialize(true);
}

void BettingDesk::openSideWindow() {
    closeWindow();
    inSideWindow = true;
    answeredInWindow = false;
    showControls(true);
}

void BettingDesk::closeWindow() {
    inSideWindow = false;
    // A server often stops betting before it answers the last order, which it may well have taken.
    dropUnsent();
    showControls(false);
    panels.surface.buttons().initialize(false);
}

void BettingDesk::askConfirmedAmounts() {
    link.getAMT(resource.gameId);
}

void BettingDesk::noteGameResult() {
    answeredInWindow = false;
    sentInRound = false;
    isGameResult = true;
    if (ordersOut.empty())
        return;
    // Whatever becomes of them, such orders belong to a round that is over, and nothing is being sent.
    for (GameChipContainer* stacks : ordersOut)
        stacks->clearBet();
    ordersOut.clear();
    if (panels.status.shows(resource.hash.lookupString(sendingKey)))
        panels.status.viewStatus({});
}

void BettingDesk::viewWinLose(const QString& json) {
    if (isWindowOpen())
        return;
    const std::vector<WinLose> list = WinLose::parse(json);
    for (GameChipContainer* stacks : allStacks())
        stacks->getWinLoseAmt(list);
}

void BettingDesk::resetRound() {
    isGameResult = false;
    ordersOut.clear();
    panels.surface.markers().initialize(false);
    for (GameChipContainer* stacks : allStacks())
        stacks->newBet();
}

void BettingDesk::onCommand(BetCommand command) {
    switch (command) {
    case BetCommand::Confirm:
        return confirm();
    case BetCommand::Rebet:
        // Side bets have no Rebet, and the main spots are out of sight in their window.
        if (saveBet && !inSideWindow)
            mainStacks().rebet(*saveBet);
        return;
    case BetCommand::Clear:
        return takeBack();
    }
}

void BettingDesk::confirm() {
    if (inSideWindow)
        return confirmSideBets();
    const BetOrder order = mainStacks().order();
    if (!order.checkMinBet(libs::toNumber(resource.minBet))) {
        refuse(belowMinimumKey);
        takeBack();
    } else if (!order.stakes.empty()) {
        send(mainStacks(), rules.placeBet);
        panels.bar.lockBet(false);
    } else {
        showAlert(belowMinimumKey);
    }
}

void BettingDesk::confirmSideBets() {
    if (!sideBets || sideBets->stacks->order().stakes.empty())
        return showAlert(belowMinimumKey);
    send(*sideBets->stacks, sideBets->placeBet);
    sideBets->onSent();
}

void BettingDesk::send(GameChipContainer& stacks, PlaceBet placeBet) {
    const BetOrder order = stacks.order();
    stacks.markSent();
    ordersOut.push_back(&stacks);
    sentInRound = true;
    refused = false;
    showStatus(sendingKey);
    std::invoke(placeBet, link, order.codes(), order.amounts());
}

void BettingDesk::refuse(const QString& key) {
    refused = true;
    showAlert(key);
}

void BettingDesk::showAlert(const QString& key) {
    panels.status.viewStatus({});
    panels.alert.viewMessage(resource.hash.lookupString(key));
}

void BettingDesk::onAnswer(const QString& key) {
    // Answers carry no round. One that comes before anything has gone out in this round, or after its
    // result, is a repeat or the late answer of an order that ended with an earlier round, and says nothing
    // of this one.
    if (!sentInRound)
        return askConfirmedAmounts();
    answeredInWindow = true;
    refused = key != "BetSuccess";
    if (refused && rules.alertsRefusals)
        refuse(key);
    else
        showStatus(refused ? key : rules.acceptedKey);
    // A stray answer may have been taken for the order that was out, and then that order's own answer
    // finds none. It says what it says all the same, and settles nothing.
    if (!ordersOut.empty()) {
        settleOldestOrder();
        saveBet.reset();
        betAmt.reset();
    }
    askConfirmedAmounts();
}

void BettingDesk::onErrorReply(const QString& reply) {
    static const QHash<QString, QString> alertKeys{{"3BetStop", "BetStop"},
                                                   {"3OverUserLowerLimit", belowMinimumKey},
                                                   {"3BetAmtEqualZero", belowMinimumKey},
                                                   {"3OverMaxRisk", belowMinimumKey},
                                                   {"3OverCredit", belowMinimumKey}};
    if (!alertKeys.contains(reply))
        return;
    // These fail other calls, such as an ask: an order that is out still waits for its own answer, and
    // while a main one does, the bar stays as Confirm left it.
    refuse(alertKeys[reply]);
    answeredInWindow = false;
    if (!isOut(mainStacks()))
        panels.bar.lockBet(true);
    askConfirmedAmounts();
}

void BettingDesk::settleOldestOrder() {
    GameChipContainer& stacks = *ordersOut.front();
    ordersOut.pop_front();
    stacks.settleOldestOrder();
    if (&stacks == &mainStacks())
        panels.bar.lockBet(true);
}

bool BettingDesk::isOut(const GameChipContainer& stacks) const {
    return std::ranges::find(ordersOut, &stacks) != ordersOut.end();
}

void BettingDesk::onConfirmedAmounts(const QString& json) {
    const std::optional<BetAmtList> list = BetAmtList::parse(json);
    if (!list)
        return;
    betAmt = list;
    if (ordersOut.empty())
        announce(*list);
    if (rules.listDropsPending)
        dropUnsent();
    for (GameChipContainer* stacks : allStacks())
        stacks->setBetAmt(*list);
    showBetAmount();
}

void BettingDesk::announce(const BetAmtList& list) {
    const auto counts = [this](const BetAmtList::Record& record) {
        return record.amount >= rules.leastAnnounced;
    };
    if (list.records.empty() && !rules.noBetKey.isEmpty())
        showStatus(rules.noBetKey);
    else if (!refused && !isGameResult && std::ranges::any_of(list.records, counts))
        showStatus("BetSuccess");
}

void BettingDesk::takeBack() {
    saveBet.reset();
    betAmt.reset();
    windowStacks().clearUnsent();
    askConfirmedAmounts();
}

void BettingDesk::dropUnsent() {
    for (GameChipContainer* stacks : allStacks())
        stacks->clearUnsent();
}

void BettingDesk::showControls(bool visible) {
    panels.chips.initialize(visible);
    panels.bar.initialize(visible);
    panels.bar.lockBet(visible);
}

void BettingDesk::showBetAmount() {
    // The sum of what the spots show, so that a bet that a list already holds is not counted twice.
    double confirmed = 0;
    double pending = 0;
    for (const GameChipContainer* stacks : allStacks()) {
        confirmed += stacks->confirmedTotal();
        pending += stacks->pendingTotal();
    }
    panels.amounts.viewBetAmount(roundToCents(confirmed));
    panels.amounts.updateBetAmount(roundToCents(pending));
}

void BettingDesk::showStatus(const QString& key) {
    panels.status.viewStatus(resource.hash.lookupString(key));
}

GameChipContainer& BettingDesk::windowStacks() const {
    return inSideWindow && sideBets ? *sideBets->stacks : mainStacks();
}

std::vector<GameChipContainer*> BettingDesk::allStacks() const {
    if (sideBets)
        return {&mainStacks(), sideBets->stacks};
    return {&mainStacks()};
}

} // namespace orvane::game::control
