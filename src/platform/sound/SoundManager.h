#pragma once

#include "platform/time/Timer.h"

#include <QHash>

#include <list>

namespace orvane::platform {

class Mixer;

/// Plays the app's sound files by id. The end of a sound is timed by the clock from its length, so it
/// arrives with and without a sound device.
class SoundManager : public QObject {
    Q_OBJECT

public:
    SoundManager();
    ~SoundManager() override;

    /// Makes `id` stand for a file of the app's folder, in place of any earlier one. The file is decoded
    /// when it is first played. Without such a file `id` stands for nothing, and the result is false.
    bool load(const QString& id, const QString& file);

    /// An id that stands for nothing plays nothing and never completes.
    void play(const QString& id);
    /// `onComplete` runs when the sound has played to its end, unless it was stopped or `scope` has ended.
    void play(const QString& id, const Scope& scope, const std::function<void()>& onComplete);

    bool isPlaying(const QString& id) const;
    void stop(const QString& id);
    void stopAll();

    bool isMuted() const { return muted; }
    void setMuted(bool mute);
    /// From 0 to 1, apart from the mute.
    void setVolume(double level);

signals:
    void started(const QString& id, const QString& file);

private:
    struct Playback;
    void applyVolume();

    std::unique_ptr<Mixer> mixer;
    QHash<QString, QString> files;
    std::list<Playback> playing;
    bool muted = false;
    double volume = 1;
};

} // namespace orvane::platform
