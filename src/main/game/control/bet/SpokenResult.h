#pragma once

#include "main/game/control/bet/BetPlace.h"

namespace orvane::game::control {

/// Result markers with the dealer's voice.
class SpokenResult : public ResultMarkers {
    Q_OBJECT

public:
    /// The stem of the voice file for each game result text that has one.
    using Voices = std::vector<std::pair<QString, QString>>;

    SpokenResult(QQuickItem& art, SoundManager& sounds, Voices voices);

    /// Speaks the result, and lights the markers that its comma-separated pieces name.
    void viewGameResult(const QString& result, const QString& letter);

signals:
    void ePlaySoundComplete();

protected:
    /// A result without a voice is silent and never completes.
    void speak(const QString& result, const QString& letter);

private:
    SoundManager& sounds;
    Voices voices;
};

} // namespace orvane::game::control
