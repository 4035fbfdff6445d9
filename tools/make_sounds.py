#!/usr/bin/env python3
"""Makes every file under assets/sound/: voices by espeak-ng, effects and music by sox.

The files are committed, so this runs only after a change to one of them. It needs the Debian
packages espeak-ng, sox and libsox-fmt-mp3.
"""

import functools
import itertools
import random
import subprocess
import tempfile
from pathlib import Path

SOUND_FOLDER = Path(__file__).resolve().parent.parent / "assets" / "sound"
RATE = 44100
KILOBITS = 64

scratch = tempfile.TemporaryDirectory()
scratch_files = (f"{scratch.name}/{number}.wav" for number in itertools.count())


# Building blocks. A sound is the path of a scratch file; effects are in sox's own syntax.


def sox(inputs, effects):
    sound = next(scratch_files)
    # -R seeds the noise, so that an unchanged sound makes an unchanged file.
    command = ["sox", "-R", *inputs, "-e", "float", "-b", "32", "-c", "1", sound]
    subprocess.run(command + effects.split(), check=True)
    return sound


@functools.cache
def synth(effects):
    return sox(["-r", str(RATE), "-n"], f"synth {effects}")


def mix(events, effects=""):
    """Mixes (start in seconds, volume, sound) events."""
    headroom = 0.1
    inputs = ["-m"]
    for start, volume, sound in events:
        inputs += ["-v", f"{volume * headroom:.5f}", sox([sound], f"pad {start:.4f}")]
    return sox(inputs, f"{effects} norm -3")


@functools.cache
def struck(frequency, seconds, partials):
    """A struck body: (frequency ratio, volume) partials, of which the higher die away sooner."""

    def partial(ratio):
        length = f"{seconds / ratio**0.5:.4f}"
        return synth(f"{length} sine {frequency * ratio:.2f} gain -3 "
                     f"fade t 0.002 fade t 0 -0 {length} fade t 0 -0 {length}")

    return mix((0, volume, partial(ratio)) for ratio, volume in partials)


def save(stem, sound, peak_db):
    target = SOUND_FOLDER / f"{stem}.mp3"
    subprocess.run(["sox", "-R", sound, "-C", str(KILOBITS), target, "norm", str(peak_db)],
                   check=True)


# Voices. Mandarin is written in pinyin, because espeak-ng reads many characters as English.

ENGLISH = ["-v", "en-us+f3", "-s", "165"]
MANDARIN = ["-v", "cmn-latn-pinyin+f3", "-s", "190"]
VOICE_PEAK_DB = -3

# Stem: (English, Mandarin).
CALLS = {
    "start": ("Place your bets, please.", "qing3 xia4 zhu4"),
    "stop": ("No more bets.", "ting2 zhi3 xia4 zhu4"),
    "youwin": ("You win!", "gong1 xi3 nin2 ying2 le5"),
    "youlose": ("You lose.", "nin2 shu1 le5"),
    "Dragon": ("Dragon wins.", "long2 ying2"),
    "Tiger": ("Tiger wins.", "hu3 ying2"),
}
BACCARAT_WINNERS = {
    "banker": ("Banker wins", "zhuang1 ying2"),
    "player": ("Player wins", "xian2 ying2"),
    "tie": ("Tie", "he2 ju2"),
}
BACCARAT_PAIRS = {
    "": ("", ""),
    "Bpair": (", banker pair", ", zhuang1 dui4"),
    "Ppair": (", player pair", ", xian2 dui4"),
    "BPpair": (", both pairs", ", zhuang1 dui4 xian2 dui4"),
}
SEDIE_RESULTS = {
    "4_White_Event": "Four white, even.",
    "3_White_Odd": "Three white, odd.",
    "2_Pairs_Even": "Two pairs, even.",
    "3_Red_Odd": "Three red, odd.",
    "4_Red_Event": "Four red, even.",
}
RED_NUMBERS = {1, 3, 5, 7, 9, 12, 14, 16, 18, 19, 21, 23, 25, 27, 30, 32, 34, 36}
SMALL_NUMBERS = """zero one two three four five six seven eight nine ten eleven twelve thirteen
    fourteen fifteen sixteen seventeen eighteen nineteen""".split()


def say(stem, voice, text):
    speech = next(scratch_files)
    subprocess.run(["espeak-ng", *voice, "-a", "60", "-w", speech, text], check=True)
    trim_both_ends = "silence 1 0.002 0.1% reverse silence 1 0.002 0.1% reverse"
    even_out = "norm -3 compand 0.002,0.06 6:-60,-60,-18,-18,0,-12 0 -90 0.003"
    polish = f"highpass 110 treble -3 {even_out} reverb 12 60 25"
    save(stem, sox([speech], f"{trim_both_ends} rate {RATE} pad 0.01 0.04 {polish}"), VOICE_PEAK_DB)


def bilingual_calls():
    yield from CALLS.items()
    for winner, (english, mandarin) in BACCARAT_WINNERS.items():
        for pairs, (english_pairs, mandarin_pairs) in BACCARAT_PAIRS.items():
            yield winner + pairs, (english + english_pairs, mandarin + mandarin_pairs)


def number_in_words(number):
    if number < len(SMALL_NUMBERS):
        return SMALL_NUMBERS[number]
    tens, units = divmod(number, 10)
    word = {2: "twenty", 3: "thirty"}[tens]
    return f"{word}-{SMALL_NUMBERS[units]}" if units else word


def roulette_calls():
    yield "0_zero", "Zero."
    for number in range(1, 37):
        word = number_in_words(number)
        colour = "red" if number in RED_NUMBERS else "black"
        # The number table knows the file of 19 by this spelling.
        name = "nineteenth" if number == 19 else word
        yield f"{number}_{name} {colour}", f"{word}, {colour}."


def make_voices():
    for stem, (english, mandarin) in bilingual_calls():
        say(stem, ENGLISH, english)
        say(f"{stem}_cn", MANDARIN, mandarin)
    for stem, text in [*SEDIE_RESULTS.items(), *roulette_calls()]:
        say(stem, ENGLISH, text)


# Effects.

CLAY = ((1, 1), (1.58, 0.7), (2.31, 0.4))
PORCELAIN = ((1, 1), (2.32, 0.5), (3.86, 0.25))
CHIME = ((1, 1), (2, 0.25), (3, 0.08))


@functools.cache
def knock(frequency, seconds, partials):
    """A hard contact: a snap of noise, then the ring of the body."""
    snap = synth(f"0.015 whitenoise gain -9 bandpass {frequency * 1.5} 0.8q fade t 0 -0 0.015")
    return mix([(0, 3, snap), (0, 0.6, struck(frequency, seconds, partials))])


def chips_stacking():
    landings = [(0, 1, 2500), (0.055, 0.7, 2900), (0.095, 0.45, 2700), (0.12, 0.2, 3100)]
    return mix((start, volume, knock(pitch, 0.03, CLAY)) for start, volume, pitch in landings)


def pool_chime():
    return mix([(0, 0.8, struck(1319, 0.16, CHIME)), (0.06, 1, struck(1976, 0.28, CHIME))])


def rattle(pitches, ring_seconds, partials):
    """Four throws of the bowl, in each of which its contents land one after another."""
    throw_seconds, landings = 0.2, 7
    chance = random.Random(1)
    events = []
    for throw, landing in itertools.product(range(4), range(landings)):
        start = throw * throw_seconds + landing * 0.02 + chance.uniform(0, 0.018)
        volume = chance.uniform(0.6, 1) * (1 - landing / (landings + 1))
        events.append((start, volume, knock(chance.choice(pitches), ring_seconds, partials)))
    return mix(events, "reverb 25 40 10")


def make_effects():
    save("click", knock(1100, 0.06, CLAY), -9)
    save("bip", synth("0.13 sine 988 gain -3 fade h 0.006 -0 0.07"), -10)
    save("add_chips", chips_stacking(), -5)
    save("increaseBetAmount", pool_chime(), -15)
    save("shake", rattle((2300, 2750, 3150, 3600), 0.09, PORCELAIN), -5)
    save("shake_HC", rattle((950, 1250, 1600), 0.035, CLAY), -5)


# Music: eight bars of bossa nova. Pitches are MIDI note numbers and times are beats.

BEAT_SECONDS = 60 / 96
BEATS_PER_BAR = 4
ELECTRIC_PIANO = ((1, 1), (2, 0.3), (3, 0.09), (5, 0.02))
VIBRAPHONE = ((1, 1), (4, 0.1))
BASS = ((1, 1), (2, 0.5), (3, 0.2))

# Bass root, chord, and the melody as (beat, pitch).
BARS = [
    (41, (57, 60, 64, 67), ((0, 72), (1.5, 76), (2.5, 79))),  # Fmaj9
    (38, (53, 57, 60, 64), ((0.5, 77), (1.5, 76), (2.5, 72))),  # Dm9
    (43, (53, 58, 62, 65), ((0, 74), (1.5, 77), (2.5, 81))),  # Gm7
    (36, (52, 58, 62, 69), ((0.5, 79), (2, 76))),  # C13
    (45, (55, 60, 64, 69), ((0, 76), (1.5, 79), (2.5, 84))),  # Am7
    (38, (54, 60, 64, 69), ((0.5, 81), (1.5, 78), (2.5, 76))),  # D9
    (43, (53, 58, 62, 69), ((0, 77), (1.5, 74), (2.5, 70))),  # Gm9
    (36, (52, 58, 62, 67), ((0, 69), (1, 67))),  # C9
]


def note(pitch, beats, instrument):
    return struck(440 * 2 ** ((pitch - 69) / 12), beats * BEAT_SECONDS, instrument)


def bar_events(root, chord, melody):
    """The (beat, volume, sound) events of one bar."""
    for beat, interval, beats in (0, 0, 2), (1.5, 7, 0.7), (2, 7, 2):
        yield beat, 0.5, note(root + interval, beats, BASS)
    for beat, volume, beats in (0, 0.2, 2.5), (1.5, 0.13, 1), (2.5, 0.16, 1.5):
        for finger, pitch in enumerate(chord):
            yield beat + finger * 0.015, volume, note(pitch, beats, ELECTRIC_PIANO)
    for beat, pitch in melody:
        yield beat, 0.33, note(pitch, 2.8, VIBRAPHONE)
    brush = synth("0.09 whitenoise gain -9 highpass 5000 fade t 0.012 -0 0.075")
    for eighth in range(2 * BEATS_PER_BAR):
        yield eighth / 2, 0.12 if eighth % 2 else 0.06, brush


def make_music():
    events = [
        ((index * BEATS_PER_BAR + beat) * BEAT_SECONDS, volume, sound)
        for index, bar in enumerate(BARS)
        for beat, volume, sound in bar_events(*bar)
    ]
    seconds = len(BARS) * BEATS_PER_BAR * BEAT_SECONDS
    # MP3 pads both ends with silence; the last bar dies away so that the repeat does not click.
    save("song1", mix(events, f"reverb 45 60 70 fade h 0 {seconds} 0.3"), -12)


if __name__ == "__main__":
    SOUND_FOLDER.mkdir(parents=True, exist_ok=True)
    with scratch:
        make_voices()
        make_effects()
        make_music()
