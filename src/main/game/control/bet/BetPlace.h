#pragma once

#include "main/game/control/bet/GameChipContainer.h"

namespace orvane::game::control {

/// The buttons over a game's bet spots. Each button of its art is named by its spot's type.
class BetButtonControl : public Clip {
    Q_OBJECT

public:
    explicit BetButtonControl(QQuickItem& art);

signals:
    void eBetType(const QString& type);
};

/// The lights under a game's bet spots. Each named part of its art is the marker of the spot of that name.
class ResultMarkers : public Clip {
public:
    explicit ResultMarkers(QQuickItem& art);

    /// Shows or hides every marker.
    void initialize(bool visible) override;
    /// A name that no marker has lights nothing.
    void light(const QStringList& names);
};

/// A bet surface: it puts the chosen chip on the stack of the spot that was tapped. A game's surface
/// wraps the groups of its art and introduces them with `assemble`.
class BetPlace : public Clip {
public:
    using Clip::Clip;

    void setChip(const ItemChip& chip) { chipValue = chip.chipValue; }
    void setMaxBet(double max) { maxBet = max; }

    BetButtonControl& buttons() const { return *mainButtons; }
    GameChipContainer& stacks() const { return *mainStacks; }
    ResultMarkers& markers() const { return *mainMarkers; }
    /// Fits the stacks of all its spots under a row of panels; see `GameChipContainer::fitUnder`.
    void fitStacksUnder(const QQuickItem& row) const;

protected:
    void assemble(BetButtonControl& buttons, GameChipContainer& stacks, ResultMarkers& markers);
    /// For spots beside the main ones.
    void routeTaps(const BetButtonControl& from, GameChipContainer& to);

private:
    BetButtonControl* mainButtons = nullptr;
    GameChipContainer* mainStacks = nullptr;
    ResultMarkers* mainMarkers = nullptr;
    std::vector<GameChipContainer*> allStacks;
    std::optional<double> chipValue;
    double maxBet = 0;
};

} // namespace orvane::game::control
