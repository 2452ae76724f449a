#!/usr/bin/python3
"""Makes every effect, tune and spoken line in assets/, then measures the files it wrote.

Give names ("swap", "ambience1") to make only those. Needs numpy, lame, libsndfile, and festival
with the voice cmu_us_slt_arctic_hts. Exits with 1 when a file fails its measurements.
"""

import sys
from functools import partial
from pathlib import Path

sys.dont_write_bytecode = True

from sound import effects_creatures, effects_obstacles, effects_panels, effects_pieces
from sound import mastering, measure, mp3, score, tune_meadow, tune_waltz, voices
from sound.dsp import RATE, seeded

ASSETS = Path(__file__).resolve().parent.parent / "assets"
TUNES = {"ambience1": tune_meadow.TUNE, "ambience2": tune_waltz.TUNE}


def catalogue():
    """Maps each file's name to its kind and the function that makes it."""
    sounds = {}
    for family in (effects_panels, effects_pieces, effects_obstacles, effects_creatures):
        for kind, effects in family.EFFECTS.items():
            for effect in effects:
                sounds[effect.__name__] = kind, partial(effect, seeded(effect.__name__))
    for name in voices.LINES:
        sounds[name] = "voice", partial(voices.speak, name)
    for name, tune in TUNES.items():
        sounds[name] = "music", partial(score.render, name, tune)
    return sounds


def produce(name, kind_name, make):
    """Writes one file, prints its measurements and returns its faults."""
    kind = mastering.KINDS[kind_name]
    path = ASSETS / kind.folder / f"{name}.mp3"
    path.parent.mkdir(parents=True, exist_ok=True)
    sound = mastering.master(make(), kind)
    mp3.write(path, sound)
    decoded = mp3.read(path)
    print(
        f"{name:16}{kind_name:6}{len(decoded) / RATE:6.2f} s"
        f"  loudness {measure.loudness(decoded, kind.window):5.1f}"
        f"  peak {measure.peak(decoded):5.1f}"
        f"  lead-in {measure.lead_in(decoded) * 1000:2.0f} ms"
        + (f"  seam {measure.seam_click(decoded):5.1f}" if kind.loops else "")
    )
    return [f"{path.name} {fault}" for fault in mastering.faults(decoded, len(sound), kind)]


def main(names):
    sounds = catalogue()
    if unknown := set(names) - set(sounds):
        sys.exit(f"no such sound: {', '.join(sorted(unknown))}")
    faults = [fault for name in names or sounds for fault in produce(name, *sounds[name])]
    if faults:
        sys.exit("\n".join(faults))


if __name__ == "__main__":
    main(sys.argv[1:])
