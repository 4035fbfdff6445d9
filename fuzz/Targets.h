#pragma once

#include <QStringList>

namespace orvane::fuzz {

inline const QString decoderTarget = "rtmp";
inline const QString lobbyTarget = "lobby";
/// A table screen's target is its game type code. In the order of the practice casino's tables.
inline const QStringList tableTargets{"BA", "BI", "DT", "RO", "SD", "HC"};
inline const QStringList allTargets = QStringList{decoderTarget, lobbyTarget} + tableTargets;

/// Runs one input. A fault shows as a crash, a sanitizer's report or a Qt warning.
void run(const QString& target, const QByteArray& input);

} // namespace orvane::fuzz
