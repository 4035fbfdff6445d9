#pragma once

#include "main/fms/RouteGrid.h"
#include "main/game/control/Kit.h"
#include "main/game/control/route/RoadGrid.h"

namespace orvane::game::control {

/// One bead for each hand of the shoe. A list that is too long loses whole columns from the left.
class BeadPlate : public RoadGrid {
public:
    explicit BeadPlate(int columns);

    void setLanguage(const HashData& table) { hash = table; }
    void viewRoute(const QStringList& beads);
    /// Shows a win of side "1" or "2" as the next bead, blinking, and then takes it away again.
    void viewAskRoute(const QString& side);

protected:
    virtual RoadCell cellFor(const QString& beadCode, const HashData& hash) const = 0;
    virtual bool previewsBeforeFirstRoad() const { return false; }

private:
    void draw(const QStringList& beads);

    int columns;
    HashData hash;
    std::optional<QStringList> road;
    platform::Timer preview{scope()};
};

/// A road that the server has laid out: the big road or a derived one.
class LaidOutRoad : public RoadGrid {
public:
    /// In the ask view the latest cell blinks and is then hidden.
    enum class View { Normal, Ask };

    LaidOutRoad();
    void viewRoute(const fms::RouteGrid& grid, View view);

protected:
    /// For a cell that is not empty.
    virtual RoadCell cellFor(const fms::RouteCell& cell) const = 0;
};

/// A derived road, which has one mark for each code that it knows.
class DerivedRoad : public LaidOutRoad {
public:
    /// The marks of the codes "1", "2" and so on.
    explicit DerivedRoad(QList<Mark> marks) : marks(std::move(marks)) {}

private:
    RoadCell cellFor(const fms::RouteCell& cell) const override;

    QList<Mark> marks;
};

/// The five roads of a card table.
class RoadBoard : public Clip {
public:
    using Clip::Clip;

    void setLanguage(const HashData& hash) { beadPlate->setLanguage(hash); }
    void viewRoute(const QStringList& beads, const fms::RouteGrid& bigRoadCells, const QString& derivedText);
    void viewAskRouteBreadPlate(const QString& side) { beadPlate->viewAskRoute(side); }
    void viewAskRoute(const fms::RouteGrid& bigRoadCells, const QString& derivedText);

protected:
    template <typename Beads, typename Big, typename First, typename Second, typename Third>
    void mountRoads() {
        beadPlate = &mount<Beads>("routeBreadPlate");
        bigRoad = &mount<Big>("routeBigRoad");
        derivedRoads = {&mount<First>("routeBigEyeBoyType1"), &mount<Second>("routeBigEyeBoyType2"),
                        &mount<Third>("routeBigEyeBoyType3")};
    }

private:
    void viewGrids(const fms::RouteGrid& bigRoadCells, const QString& derivedText, LaidOutRoad::View view);

    BeadPlate* beadPlate = nullptr;
    LaidOutRoad* bigRoad = nullptr;
    std::array<DerivedRoad*, fms::derivedRoads> derivedRoads{};
};

} // namespace orvane::game::control
