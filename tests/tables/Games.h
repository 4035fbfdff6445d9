#pragma once

#include "support/Tables.h"

namespace orvane::test {

/// What the tests that run on all six games need to know of each.
struct Game {
    struct Spot {
        QString type;
        QString betCode;
        /// Its name in the server's confirmed amounts.
        QString amountKey;
    };

    QString code;
    /// Some of its spots, the first without a tight limit.
    QList<Spot> spots;
    QString resultText;
    /// The status text of an accepted bet.
    QString acceptedKey = "BetSuccess";

    /// The server's confirmed amounts, from amounts by spot type.
    QJsonObject amountsReply(const QMap<QString, double>& amounts) const {
        QJsonObject byKey;
        QJsonArray byCode;
        for (const Spot& spot : spots) {
            byKey.insert(spot.amountKey, amounts.value(spot.type));
            if (amounts.value(spot.type) > 0)
                byCode.append(QJsonObject{{"BetCode", spot.betCode}, {"BetCodeTotal", amounts[spot.type]}});
        }
        return code == "RO" ? QJsonObject{{"RouBetCodes", byCode}} : byKey;
    }

    friend void PrintTo(const Game& game, std::ostream* out) { *out << game.code.toStdString(); }
};

inline const Game games[] = {
    {"BA",
     {{"Player", "BaDeal", "PlayerAmt"}, {"Banker", "BaBank", "BankerAmt"}, {"Tie", "BaTie", "TieAmt"}},
     "0110"},
    {"BI",
     {{"Player", "BiDeal", "PlayerAmt"},
      {"Banker", "BiBank", "BankerAmt"},
      {"Tie", "BiTie", "TieAmt"},
      {"InsPlayer", "PI", "PlayerInsAmt"},
      {"InsBanker", "BI", "BankerInsAmt"}},
     "0201"},
    {"DT", {{"Dragon", "DtDWin", "Dragon"}, {"Tiger", "DtTWin", "Tiger"}, {"Tie", "DtTie", "Tie"}}, "02"},
    {"RO", {{"red", "RoRZ"}, {"num17", "RoDb"}, {"p9", "RoC2"}}, "017"},
    {"SD",
     {{"SdEv", "SdEv", "NumEven"}, {"Sd00", "Sd00", "Num0"}, {"Sd03", "Sd03", "Num3"}},
     "03",
     "BSuccess"},
    {"HC", {{"hl1", "hl1", "Bau"}, {"hl3", "hl3", "Tom"}, {"hl6", "hl6", "Ga"}}, "0-136;", "BSuccess"},
};

} // namespace orvane::test
