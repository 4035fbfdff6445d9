#pragma once

#include "practice/rules/Game.h"

#include <QList>
#include <QRandomGenerator>

namespace orvane::practice {

/// A table's source of chance: its eight-deck shoe, wheel or bowl. The same seed gives the same rounds.
class Dealer {
public:
    Dealer(const Game& game, quint32 seed);

    Outcome play();
    void shuffle();
    /// The next draws give `values`, after which chance takes over again.
    void rig(const QList<int>& values) { rigged = values; }

private:
    int draw();

    const Game& game;
    QRandomGenerator random;
    QList<int> shoe;
    QList<int> rigged;
};

} // namespace orvane::practice
