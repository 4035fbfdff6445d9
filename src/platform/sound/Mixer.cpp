#include "platform/sound/Mixer.h"

#include "platform/device/SharedLibrary.h"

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

/// Opened by the first mixer, on the thread that opens its device.
struct Libraries {
    SharedLibrary sdl{"SDL2-2.0", 0};
    SharedLibrary mixer{"SDL2_mixer-2.0", 0};

    ORVANE_LATE(sdl, SDL_GetError);
    ORVANE_LATE(sdl, SDL_InitSubSystem);
    ORVANE_LATE(sdl, SDL_QuitSubSystem);
    ORVANE_LATE(sdl, SDL_ResetHint);
    ORVANE_LATE(sdl, SDL_SetHint);
    ORVANE_LATE(sdl, SDL_SetHintWithPriority);
    ORVANE_LATE(sdl, SDL_TLSCleanup);
    ORVANE_LATE(mixer, Mix_AllocateChannels);
    ORVANE_LATE(mixer, Mix_CloseAudio);
    ORVANE_LATE(mixer, Mix_FreeChunk);
    ORVANE_LATE(mixer, Mix_GetChunk);
    ORVANE_LATE(mixer, Mix_HaltChannel);
    ORVANE_LATE(mixer, Mix_LoadWAV);
    ORVANE_LATE(mixer, Mix_OpenAudioDevice);
    ORVANE_LATE(mixer, Mix_PlayChannel);
    ORVANE_LATE(mixer, Mix_Volume);
};

const Libraries& sdl() {
    static const Libraries libraries;
    return libraries;
}

/// A device is opened on a worker and closed on the main thread; two mixers must not do both at once.
std::mutex deviceLock;

bool openDevice() {
    if (sdl().SDL_InitSubSystem(SDL_INIT_AUDIO) != 0)
        return false;
    if (sdl().Mix_OpenAudioDevice(sampleRate, AUDIO_S16SYS, 1, bufferSamples, nullptr, 0) == 0)
        return true;
    sdl().SDL_QuitSubSystem(SDL_INIT_AUDIO);
    return false;
}

bool openSilentDevice() {
    sdl().SDL_SetHintWithPriority(SDL_HINT_AUDIODRIVER, "dummy", SDL_HINT_OVERRIDE);
    const auto restore = qScopeGuard([] { sdl().SDL_ResetHint(SDL_HINT_AUDIODRIVER); });
    return openDevice();
}

} // namespace

void Mixer::Free::operator()(Mix_Chunk* sound) const {
    sdl().Mix_FreeChunk(sound);
}

/// Where no device answers, the sound system may take a tenth of a second to give up on each kind it tries,
/// so the device is opened beside the start-up rather than in its way.
Mixer::Mixer()
    : opening(std::async(std::launch::async, [] {
          const std::scoped_lock locked(deviceLock);
          // What SDL keeps for this thread, such as its last error, would outlive it.
          const auto forget = qScopeGuard(sdl().SDL_TLSCleanup);
          // SDL would turn Ctrl-C into an event that nobody reads.
          sdl().SDL_SetHint(SDL_HINT_NO_SIGNAL_HANDLERS, "1");
          if (!openDevice() && !openSilentDevice()) {
              qWarning("No sound: %s", sdl().SDL_GetError());
              return 0;
          }
          sdl().Mix_AllocateChannels(channelCount);
          return int(sampleRate * sizeof(Sint16));
      })) {}

Mixer::~Mixer() {
    if (bytesPerSecond() == 0)
        return;
    decoded.clear();
    const std::scoped_lock locked(deviceLock);
    sdl().Mix_CloseAudio();
    sdl().SDL_QuitSubSystem(SDL_INIT_AUDIO);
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
        sound.reset(sdl().Mix_LoadWAV(QFile::encodeName(path).constData()));
    if (!sound)
        return {};
    return Voice{sdl().Mix_PlayChannel(-1, sound.get(), 0), sound.get(),
                 1000ms * sound->alen / bytesPerSecond()};
}

void Mixer::stop(const Voice& voice) {
    // The channel may have run out a moment ago and been given to another sound.
    if (voice.channel >= 0 && sdl().Mix_GetChunk(voice.channel) == voice.sound)
        sdl().Mix_HaltChannel(voice.channel);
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
    sdl().Mix_Volume(-1, qRound(volume * MIX_MAX_VOLUME));
}

} // namespace orvane::platform
