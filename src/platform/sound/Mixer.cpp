#include "platform/sound/Mixer.h"

#include <QFile>
#include <QScopeGuard>

#include <mutex>

#include <SDL.h>
#include <SDL_mixer.h>

namespace orvane::platform {

namespace {

constexpr int sampleRate = 44100;
constexpr int bufferSamples = 2048;
constexpr int channelCount = 32;

/// A device is opened on a worker and closed on the main thread; two mixers must not do both at once.
std::mutex deviceLock;

bool openDevice() {
    if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0)
        return false;
    if (Mix_OpenAudioDevice(sampleRate, AUDIO_S16SYS, 1, bufferSamples, nullptr, 0) == 0)
        return true;
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
    return false;
}

bool openSilentDevice() {
    SDL_SetHintWithPriority(SDL_HINT_AUDIODRIVER, "dummy", SDL_HINT_OVERRIDE);
    const auto restore = qScopeGuard([] { SDL_ResetHint(SDL_HINT_AUDIODRIVER); });
    return openDevice();
}

} // namespace

void Mixer::Free::operator()(Mix_Chunk* sound) const {
    Mix_FreeChunk(sound);
}

/// Where no device answers, the sound system may take a tenth of a second to give up on each kind it tries,
/// so the device is opened beside the start-up rather than in its way.
Mixer::Mixer()
    : opening(std::async(std::launch::async, [] {
          const std::scoped_lock locked(deviceLock);
          // What SDL keeps for this thread, such as its last error, would outlive it.
          const auto forget = qScopeGuard(SDL_TLSCleanup);
          // SDL would turn Ctrl-C into an event that nobody reads.
          SDL_SetHint(SDL_HINT_NO_SIGNAL_HANDLERS, "1");
          if (!openDevice() && !openSilentDevice()) {
              qWarning("No sound: %s", SDL_GetError());
              return 0;
          }
          Mix_AllocateChannels(channelCount);
          return int(sampleRate * sizeof(Sint16));
      })) {}

Mixer::~Mixer() {
    if (bytesPerSecond() == 0)
        return;
    decoded.clear();
    const std::scoped_lock locked(deviceLock);
    Mix_CloseAudio();
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
}

int Mixer::bytesPerSecond() {
    if (opening.valid()) {
        openedRate = opening.get();
        applyVolume();
    }
    return openedRate;
}

std::optional<Mixer::Voice> Mixer::play(const QString& path) {
    auto& sound = decoded[path];
    if (!sound && bytesPerSecond() > 0)
        sound.reset(Mix_LoadWAV(QFile::encodeName(path).constData()));
    if (!sound)
        return {};
    return Voice{Mix_PlayChannel(-1, sound.get(), 0), sound.get(), 1000ms * sound->alen / bytesPerSecond()};
}

void Mixer::stop(const Voice& voice) {
    // The channel may have run out a moment ago and been given to another sound.
    if (voice.channel >= 0 && Mix_GetChunk(voice.channel) == voice.sound)
        Mix_HaltChannel(voice.channel);
}

void Mixer::releaseAll() {
    decoded.clear(); // Freeing a sound halts the channels that play it.
}

void Mixer::setVolume(double level) {
    volume = level;
    if (!opening.valid())
        applyVolume();
}

void Mixer::applyVolume() const {
    Mix_Volume(-1, qRound(volume * MIX_MAX_VOLUME));
}

} // namespace orvane::platform
