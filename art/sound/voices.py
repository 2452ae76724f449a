"""The spoken lines: festival says the words, and `intonation` puts a smile into them.

Each line is its text and one pitch for each syllable, in semitones above the speaker's middle.
"7>2" slides within the syllable, and each "~" draws it out.
"""

import subprocess
import tempfile
import wave
from pathlib import Path

import numpy as np

from .dsp import RATE, band, reverb, samples, shaped, unit
from .intonation import Syllable, intone

LINES = {
    "reshuffle": ("Reshuffling!", "2 6>8~ 2 0>-3"),
    "verypookle": ("A very pookle day.", "0 4>7~ 5 5>7 3 4>-3"),
    "hugskisses": ("Hugs kisses and springtime wishes.", "3>6 5>7 3 0 4>6 2 6>7~ 0>-3"),
    "huntingwe": ("A hunting we will go!", "-1 5>7~ 5 3 2 6>8>-2"),
    "eggchickpookle": ("Egg? Chick? Or pookle?", "1>5~~ 2>6 0 1>2 4>8"),
    "basketful": ("Basketful of easter wishes!", "4>7 5 3 0 4>6 2 6>7~ 0>-3"),
    "easterbasket": ("Easter basket of wishes!", "5>7 5 3>5 2 0 6>8~ 1>-3"),
    "eggcelent": ("Eggcelent!", "4>9~~~ 4 1>-3~"),
    "eggceptional": ("Eggceptional!", "2>3~~ 7>9~ 3 0>-3"),
    "eggciting": ("Eggciting!", "2>3~~ 5>9>7~ 1>-3"),
    "eggstraordinary": ("Eggstraordinary!", "2>3~~ 5>9~ 6 3>1 0>-3"),
    "hophop": ("Hop hop hooray!", "3>5 4>6 2 6>9>8>-1~"),
    "pookleknows": ("Pookle knows best!", "5>7 4 2>1 7>8>-2~"),
    "hipity": ("Hippity happity!", "5>7 4 2 6>9 3 0>-3"),
    "sweeter": ("Sweeter than jellybeans!", "5>8~ 4 0 5>7~ 4 1>-3"),
    "sweetheart": ("You are my easter sweetheart.", "3>7 4 1 4>5 2 6>8~ 1>-3"),
    "somepookle": ("Some pookle loves you.", "3>6 5>6 2 4>8~ 2>-3"),
    "colorme": ("Color me happy!", "4>6 4 2 6>9~ 2>-3"),
}

# Words that festival would guess wrongly: the phones of each syllable, then its stress.
PRONUNCIATIONS = {
    "pookle": "p uw 1, k ax l 0",
    "eggcelent": "eh g 1, s ax 0, l ax n t 0",
    "eggceptional": "eh g 1, s eh p 1, sh ax 0, n ax l 0",
    "eggciting": "eh g 1, s ay 1, t ih ng 0",
    "eggstraordinary": "eh g 1, s t r ao r 1, d ax 0, n eh 1, r iy 0",
    "hippity": "hh ih 1, p ih 0, t iy 0",
    "happity": "hh ae 1, p ih 0, t iy 0",
    "jellybeans": "jh eh 1, l iy 0, b iy n z 1",
    "reshuffling": "r iy 1, sh ah 1, f ax 0, l ih ng 0",
}

MIDDLE = 200  # Hertz.
SHRINK = 1.1  # Playing the speech faster makes the speaker smaller, and her voice brighter.
LEISURE = 1.04  # Festival hurries a little.

SCRIPT = """
(voice_cmu_us_slt_arctic_hts)
{lexicon}
(set! line (utt.synth (Utterance Text "{text}")))
(utt.wave.resample line {rate})
(utt.save.wave line "{file}" 'riff)
(mapcar
  (lambda (phone)
    (format t "%s %s %f %f\\n" (item.name phone) (item.feat phone "ph_vc")
            (item.feat phone "segment_start") (item.feat phone "end")))
  (utt.relation.items line 'Segment))
"""


def _lexicon_entry(word, spelling):
    syllables = [syllable.rsplit(" ", 1) for syllable in spelling.split(", ")]
    phones = " ".join(f"(({sounds}) {stress})" for sounds, stress in syllables)
    return f'(lex.add.entry \'("{word}" nil ({phones})))'


def dictate(text):
    """Festival's plain reading, and (name, is a vowel, start, end) of each of its phones."""
    lexicon = "\n".join(_lexicon_entry(*entry) for entry in PRONUNCIATIONS.items())
    with tempfile.TemporaryDirectory() as folder:
        script, file = Path(folder, "line.scm"), Path(folder, "line.wav")
        script.write_text(SCRIPT.format(lexicon=lexicon, text=text, rate=RATE, file=file))
        listing = subprocess.check_output(["festival", "--batch", script], text=True)
        with wave.open(str(file)) as recording:
            speech = np.frombuffer(recording.readframes(recording.getnframes()), "<i2")
    phones = [
        (name, vowel == "+", float(start), float(end))
        for name, vowel, start, end in map(str.split, listing.splitlines())
    ]
    return unit(speech.astype(float)), phones


def _syllables(phones, melody):
    vowels = [(start, end) for _, is_vowel, start, end in phones if is_vowel]
    if len(vowels) != len(melody.split()):
        raise ValueError(f"'{melody}' does not fit {' '.join(phone[0] for phone in phones)}")
    return [
        Syllable(
            start, end,
            pitches=[MIDDLE / SHRINK * 2 ** (int(s) / 12) for s in word.rstrip("~").split(">")],
            stretch=1 + 0.3 * word.count("~"),
        )
        for (start, end), word in zip(vowels, melody.split())
    ]


def _shrink(speech):
    length = round(len(speech) / SHRINK)
    return np.fft.irfft(np.fft.rfft(speech), length)


def _polish(speech):
    """Lifts the consonants and evens out the syllables, so that it carries over the music."""
    speech = shaped(band(speech, 150, 11000), lambda f: 1 + 0.8 * f**2 / (f**2 + 2500**2))
    # Turning the phases spreads each pulse, which lowers the peaks and takes the buzz off.
    speech = shaped(speech, lambda f: np.exp(-8j * np.arctan(f / 700)))
    window = np.hanning(samples(0.05))
    level = unit(np.sqrt(np.convolve(speech**2, window, "same")))
    return reverb(speech / np.maximum(level, 0.3) ** 0.5, 0.05, 0.35)


def speak(name):
    text, melody = LINES[name]
    speech, phones = dictate(text)
    spoken = intone(speech, _syllables(phones, melody), pace=SHRINK * LEISURE)
    return _polish(_shrink(spoken))
