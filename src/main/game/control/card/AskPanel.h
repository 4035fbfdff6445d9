#pragma once

#include "main/game/control/Kit.h"

#include <array>

namespace orvane::game::control {

/// The two ask buttons with their hints, and the statistics of the shoe. The server calls the sides "1"
/// and "2".
class AskPanel : public Clip {
    Q_OBJECT

public:
    struct Side {
        QString button;
        /// The hint icons are named by this and the number of their derived road.
        QString hintPrefix;
    };
    /// A text field that shows how many beads of the shoe it `counts`.
    struct Statistic {
        QString field;
        bool (*counts)(unsigned beadCode);
    };
    struct Caption {
        QString label;
        QString key;
    };

    AskPanel(const QString& artName, std::array<Side, 2> sides, std::vector<Statistic> statistics,
             std::vector<Caption> captions);

    void setLanguage(const HashData& hash);
    void viewFutureRoute(const QString& side, const QString& futureRoute);
    /// An empty list leaves the counts as they are.
    void viewRouteResult(const QStringList& beads);

    static bool isFirstSideWin(unsigned beadCode) { return beadCode < 20; }
    static bool isSecondSideWin(unsigned beadCode) { return beadCode / 10 == 2; }
    static bool isTie(unsigned beadCode) { return beadCode >= 30; }

signals:
    void eAsk(const QString& side);

private:
    QQuickItem& hint(const Side& side, qsizetype road) const;

    std::map<QString, Side> sides;
    std::vector<Statistic> statistics;
    std::vector<Caption> captions;
};

} // namespace orvane::game::control
