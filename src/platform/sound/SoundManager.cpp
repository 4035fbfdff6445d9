/*
 * Plays files by id through the mixer and keeps one list entry for each sound that has not ended.
 * An entry's timer, not the mixer, decides when a sound is over, so completion and isPlaying work
 * the same when no channel was free. Stopping a sound drops its entry, and the timer dies with it,
 * so onComplete does not run.
 */
#include "platform/sound/SoundManager.h"

#include "platform/device/Device.h"
#include "platform/sound/Mixer.h"

#include <QFile>
#include <QPointer>

namespace orvane::platform {

struct SoundManager::Playback {
    QString id;
    Mixer::Voice voice;
    Timer end;
};

SoundManager::SoundManager() : mixer(std::make_unique<Mixer>()) {}

SoundManager::~SoundManager() = default;

bool SoundManager::load(const QString& id, const QString& file) {
    files.remove(id);
    if (!QFile::exists(device::appFile(file)))
        return false;
    files.insert(id, file);
    return true;
}

void SoundManager::play(const QString& id) {
    play(id, Scope(), {});
}

void SoundManager::play(const QString& id, const Scope& scope, const std::function<void()>& onComplete) {
    const QString file = files.value(id);
    const auto voice = file.isEmpty() ? std::nullopt : mixer->play(device::appFile(file));
    if (!voice)
        return;

    const auto playback = playing.emplace(playing.end());
    playback->id = id;
    playback->voice = *voice;
    // Erasing the entry destroys the timer whose action is running; Timer::fire runs a copy, so
    // the captures stay usable. List iterators survive changes to other entries.
    playback->end.start(voice->length, [=, this, listener = QPointer(scope.context())] {
        playing.erase(playback);
        if (listener && onComplete)
            onComplete();
    });
    emit started(id, file);
}

bool SoundManager::isPlaying(const QString& id) const {
    return std::ranges::count(playing, id, &Playback::id) > 0;
}

void SoundManager::stop(const QString& id) {
    for (const Playback& playback : playing) {
        if (playback.id == id)
            mixer->stop(playback.voice);
    }
    playing.remove_if([&](const Playback& playback) { return playback.id == id; });
}

void SoundManager::stopAll() {
    // Goes first, since the entries point to sounds that releaseAll frees.
    playing.clear();
    mixer->releaseAll();
}

void SoundManager::setMuted(bool mute) {
    muted = mute;
    applyVolume();
}

void SoundManager::setVolume(double level) {
    volume = level;
    applyVolume();
}

void SoundManager::applyVolume() {
    mixer->setVolume(muted ? 0 : volume);
}

} // namespace orvane::platform
