#pragma once

#include "practice/Casino.h"
#include "support/CasinoFixture.h"
#include "support/ScriptedServer.h"

namespace orvane::test {

using practice::GameType;
using practice::Phase;

/// The casino module against the practice casino, which runs in this process on the hand-driven clock.
class PracticeCasino : public CasinoFixture {
protected:
    /// Opens the practice casino with `options` and starts the module, which logs in and shows the lobby.
    /// Every table is at the start of a betting window.
    void start();

    practice::Casino& house() { return practiceCasino.value(); }
    /// The first table of a game.
    practice::Table& table(GameType type) { return house().table(type); }

    /// Lets time pass until `condition` holds. The test ends if it does not within `limit`.
    void advanceUntil(const std::function<bool()>& condition, Millis limit = 2min);
    void advanceUntil(GameType type, Phase phase);

    /// The arguments of each of `calls` with this name.
    QList<QVariantList> callsOf(const QString& name) const { return argumentsOf(calls, name); }

    /// A test may change this before it starts the module.
    practice::Options options{.video = false};
    /// What the casino was asked, on any connection.
    QList<Call> calls;

private:
    std::optional<practice::Casino> practiceCasino;
};

} // namespace orvane::test
