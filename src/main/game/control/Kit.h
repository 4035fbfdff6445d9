#pragma once

#include "main/manage/HashData.h"
#include "platform/display/Button.h"
#include "platform/display/Clip.h"
#include "platform/display/TextField.h"
#include "platform/sound/SoundManager.h"

namespace orvane::game::control {

// The vocabulary of every panel.
using manage::HashData;
using platform::Button;
using platform::Clip;
using platform::SoundManager;
using platform::TextField;

inline QString soundFile(const QString& name) {
    return "assets/sound/" + name;
}

/// The dealer speaks Mandarin for the language letter "G" and English for the others.
inline QString voiceFile(const QString& stem, const QString& letter) {
    return soundFile(stem + (letter == "G" ? "_cn.mp3" : ".mp3"));
}

/// Gives each named label of a clip's art the text of the key that bears its name.
inline void translate(const Clip& clip, const HashData& hash, std::initializer_list<const char*> labels) {
    for (const char* label : labels)
        clip.part<TextField>(label).setText(hash.lookupString(label));
}

} // namespace orvane::game::control
