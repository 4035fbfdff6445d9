#pragma once

#include "main/game/control/Kit.h"

namespace orvane::game::holocrab {

/// How often each face came up on the road.
class HoloCrabReport : public control::Clip {
public:
    HoloCrabReport() : Clip("main/game/holocrab/route/HoloCrabReport") {}

    void viewGameReport(const QString& route) {
        for (const QChar face : QString("123456"))
            part<control::TextField>(QString("tf") + face).setText(QString::number(route.count(face)));
    }
};

} // namespace orvane::game::holocrab
