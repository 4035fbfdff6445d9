/*
 * Turns a server reply into a table of bets with a header and page numbers. Choosing a page only
 * records it and emits ePage; the table changes when viewRecentBet gets a reply. Each redraw
 * discards the old rows and builds new ones.
 */
#include "main/game/control/report/RecentBetPanel.h"

#include "libs/core/Numbers.h"

namespace orvane::game::control {

std::optional<RecentBetPage> RecentBetPage::parse(const QString& reply) {
    constexpr int LEN_RESULT_SUCCESS = 1;
    constexpr int fieldsPerRow = 10;

    const QStringList parts = reply.split('&');
    if (parts.size() < 2)
        return {};
    // The part after "&" starts with one character that is skipped, then the row count, then the
    // cells: "3&12*..." means 3 pages and 2 rows.
    const QStringList items = parts[1].mid(LEN_RESULT_SUCCESS).split('*');
    RecentBetPage page{.totalPages = libs::toInt(parts[0])};
    // A split yields at least one item, so items[0] exists even for empty text.
    for (int row = 0; row < std::min(libs::toInt(items[0]), maxRows); ++row) {
        // Rows lie ten fields apart, of which nine are taken: row 1 starts at item 11.
        QStringList cells = items.mid(1 + row * fieldsPerRow, MAX_COLUMN);
        // Pads a row that was cut short with empty cells.
        cells.resize(MAX_COLUMN);
        page.rows.append(cells);
    }
    return page;
}

RecentBetPanel::RecentBetPanel() : Clip("main/game/control/report/RecentBetPanel") {
    connect(&part<Button>("btnClose"), &Button::tapped, this, [this] { initialize(false); });
    connect(&pageControl, &PageControl::ePage, this, [this](int page) {
        // Set before the signal, because viewRecentBet marks this page when the reply comes.
        currentPage = page;
        emit ePage(page);
    });
    setVisible(false);
}

void RecentBetPanel::setLanguage(const HashData& hash) {
    part<TextField>("lbTitle").setText(hash.lookupString("presultMsg"));
    // The new labels reach the grid with the next showRows.
    headerLabel.clear();
    for (const char* key : {"betNoMsg", "DateMsg", "TimeMsg", "tblMsg", "gameMsg", "betMsg", "resultMsg",
                            "amountMsg", "winMsg"})
        headerLabel.append(hash.lookupString(key));
}

void RecentBetPanel::initialize(bool visible) {
    setVisible(visible);
    currentPage = 1;
    showRows({});
}

void RecentBetPanel::viewRecentBet(const QString& reply) {
    // A reply that does not parse leaves the present rows and page numbers alone.
    if (const auto page = RecentBetPage::parse(reply)) {
        pageControl.viewPages(currentPage, page->totalPages);
        showRows(page->rows);
    }
}

void RecentBetPanel::showRows(const QList<QStringList>& texts) {
    for (QQuickItem* row : grid.childItems())
        discard(row);
    // Each row starts where the heights of those above it end.
    qreal y = addRow("header", "CustomHeader", 0, headerLabel).height();
    for (qsizetype row = 0; row < texts.size(); ++row)
        y += addRow("row" + QString::number(row), "CustomCell", y, texts[row]).height();
}

Clip& RecentBetPanel::addRow(const QString& name, const QString& artName, qreal y, const QStringList& texts) {
    auto& row = grid.place<Clip>(name, {0, y}, "main/game/control/report/" + artName);
    for (qsizetype column = 0; column < texts.size(); ++column)
        row.part<TextField>("cell" + QString::number(column)).setText(texts[column]);
    return row;
}

} // namespace orvane::game::control
