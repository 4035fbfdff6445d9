#pragma once

#include "support/Tables.h"

#include <QJsonArray>

namespace orvane::test {

/// At the Roulette table of a scripted server.
class ScriptedRoulette : public ScriptedTable {
protected:
    /// The lobby's range is 50 to 60, which the table's own replaces.
    void sitDown(const QString& range = "10_100") {
        join("RO", "50", "60");
        send("setUserMinMax", {range});
    }

    void confirmTotals(const QList<std::pair<QString, double>>& totals) {
        QJsonArray records;
        for (const auto& [code, total] : totals)
            records.append(QJsonObject{{"BetCode", code}, {"BetCodeTotal", total}});
        confirmAmounts({{"RouBetCodes", records}});
    }

    void showResult(const QString& number) { send("showGameResult", {"0" + number}); }

    /// The names of the cells that are lit.
    QStringList lit() {
        QStringList names;
        for (const QQuickItem* light : visibleBelow<platform::Bitmap>(item("highLight")))
            names.append(light->objectName());
        return names;
    }
};

} // namespace orvane::test
