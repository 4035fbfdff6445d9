/*
 * Announces a game result by playing the voice whose text matches the whole string, then lights
 * the markers for its pieces.
 */
#include "main/game/control/bet/SpokenResult.h"

namespace orvane::game::control {

SpokenResult::SpokenResult(QQuickItem& art, SoundManager& sounds, Voices voices)
    : ResultMarkers(art), sounds(sounds), voices(std::move(voices)) {}

void SpokenResult::viewGameResult(const QString& result, const QString& letter) {
    speak(result, letter);
    light(result.split(','));
}

void SpokenResult::speak(const QString& result, const QString& letter) {
    for (const auto& [text, stem] : voices) {
        // Playing depends on a true return from the load, so a failed load leaves the completion
        // signal unsent.
        if (sameName(text, result) && sounds.load("Result", voiceFile(stem, letter)))
            sounds.play("Result", scope(), [this] { emit ePlaySoundComplete(); });
    }
}

} // namespace orvane::game::control
