#pragma once

#include "main/game/control/report/PageControl.h"

namespace orvane::game::control {

/// One page of the player's recent bets, as the server sends it.
struct RecentBetPage {
    static constexpr int MAX_COLUMN = 9;
    static constexpr int maxRows = 10;

    int totalPages = 0;
    QList<QStringList> rows;

    /// Nothing for a reply without a page count.
    static std::optional<RecentBetPage> parse(const QString& reply);
};

/// The full-screen report of recent bets. It starts hidden.
class RecentBetPanel : public Clip {
    Q_OBJECT

public:
    RecentBetPanel();

    void setLanguage(const HashData& hash);
    /// Showing it goes back to the first page; hiding it drops the rows.
    void initialize(bool visible) override;
    void viewRecentBet(const QString& reply);

signals:
    void ePage(int page);

private:
    void showRows(const QList<QStringList>& texts);
    Clip& addRow(const QString& name, const QString& artName, qreal y, const QStringList& texts);

    PageControl& pageControl = mount<PageControl>("pageControl");
    Clip& grid = mount<Clip>("grid");
    QStringList headerLabel;
    int currentPage = 1;
};

} // namespace orvane::game::control
