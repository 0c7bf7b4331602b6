"""Renders the scores beside this file to assets/audio/*.ogg, all at an even loudness."""

import math
import os
import subprocess
import tempfile
import wave
from array import array
from pathlib import Path

SCORES = Path(__file__).resolve().parent
OUTPUT = SCORES.parents[1] / "assets" / "audio"
SOUND_FONT = os.environ.get("SOUND_FONT", "/usr/share/sounds/sf2/FluidR3_GM.sf2")

RATE = 44100
CHANNELS = 2
MUSIC_DB = -20  # Mean level of a loop.
EFFECT_DB = -16  # Level of an effect's loudest moment, which has to carry over the music.
MOMENT = 0.1
CEILING = 0.89

# The length of each loop in seconds: bars * beats * 60 / tempo.
LOOPS = {"home": 16 * 4 * 60 / 96, "home_regional": 16 * 4 * 60 / 96,
         "battle": 24 * 4 * 60 / 150, "battle_regional": 24 * 4 * 60 / 150}
# The time in seconds by which each effect has faded out.
EFFECTS = {"click": 0.18, "win": 3.4, "receive_card": 1.3, "daily_reward": 2.0}


def run(*command):
    subprocess.run([str(word) for word in command], check=True, stdout=subprocess.DEVNULL)


def sample_count(seconds):
    return round(seconds * RATE) * CHANNELS


def perform(name, folder):
    """The interleaved samples of a score played once, with its reverb tail."""
    midi, raw = folder / "score.mid", folder / "score.raw"
    run("abc2midi", SCORES / f"{name}.abc", "-o", midi)
    run("fluidsynth", "-niq", "-C0", "-r", RATE, "-o", "synth.reverb.room-size=0.6", "-T", "raw", "-O", "float",
        "-F", raw, SOUND_FONT, midi)
    return array("f", raw.read_bytes())


def level(samples):
    return math.sqrt(sum(sample * sample for sample in samples) / len(samples))


def amplified(samples, measured, decibels):
    """Brings the level `measured` to `decibels`, or as near as the peaks allow."""
    gain = min(10 ** (decibels / 20) / measured, CEILING / max(map(abs, samples)))
    return [sample * gain for sample in samples]


def as_loop(samples, seconds):
    """Cuts at the last bar line and lets whatever still rings there ring on over the first bar."""
    loop = [0.0] * sample_count(seconds)
    for index, sample in enumerate(samples):
        loop[index % len(loop)] += sample
    return amplified(loop, level(loop), MUSIC_DB)


def as_effect(samples, seconds):
    """Starts at the first sound, so that it answers a tap at once, and fades over its last third."""
    threshold = max(samples) / 200
    start = next(index for index, sample in enumerate(samples) if abs(sample) > threshold) // CHANNELS * CHANNELS
    cut = samples[start:start + sample_count(seconds)]
    faded = [sample * min(1, 3 * (1 - index / len(cut))) for index, sample in enumerate(cut)]
    window = sample_count(MOMENT)
    return amplified(faded, max(level(faded[i:i + window]) for i in range(0, len(faded), window)), EFFECT_DB)


def encode(name, samples, folder):
    path = folder / "master.wav"
    with wave.open(str(path), "wb") as master:
        master.setparams((CHANNELS, 2, RATE, 0, "NONE", ""))
        master.writeframes(array("h", (round(sample * 32767) for sample in samples)).tobytes())
    run("oggenc", "--quiet", "--quality", 2, "--serial", 1, "--output", OUTPUT / f"{name}.ogg", path)
    print(f"{'audio/' + name:32}{len(samples) / CHANNELS / RATE:6.1f} s")


def main():
    OUTPUT.mkdir(parents=True, exist_ok=True)
    with tempfile.TemporaryDirectory() as scratch:
        folder = Path(scratch)
        for lengths, master in ((LOOPS, as_loop), (EFFECTS, as_effect)):
            for name, seconds in lengths.items():
                encode(name, master(perform(name, folder), seconds), folder)


if __name__ == "__main__":
    main()
