"""Basket Waltz: a music-box waltz in C for celesta, harp and woodwinds. 48 bars, 54 s."""

from .instruments import (
    bass, brush, celesta, clarinet, flute, glockenspiel, harp, marimba, pizzicato, shaker,
    strings, triangle,
)
from .score import Drum, Line, Section, Tune

CHORDS = "C | Em | F | C | Dm | Am | D7 | G | C | Em | F | A7 | Dm | G7 | C | C"
MELODY = """
    G5 - - - E5 G5 | B5 - -  - G5 - | A5 - -   - F5 A5 | G5 - -  - E5  - |
    F5 - - - D5 F5 | E5 - C5 - A4 - | D5 - F#5 - A5 -  | G5 - -  - -   . |
    G5 - - - E5 G5 | B5 - -  - G5 - | A5 - -   - C6 A5 | G5 - E5 - C#5 - |
    D5 - F5 - A5 - | G5 - B4 - D5 - | C5 - -   - -  -  | .  . .  . C5 E5 """

OOM = Line(bass, -4.5, 0, "1 - - - . .", lowest="E2", echo=0.03)
PAH_PAH = Line(pizzicato, -8, -0.45, ". . x . o .", lowest="G3")
SHAKER = Drum(shaker, -22, 0.5, ". . x o x .")
BRUSH = Drum(brush, -20, -0.15, ". . x . o . | . . x . x o")
TING = Drum(triangle, -20, 0.6, "x . . . . ." + " | . . . . . ." * 7)

MUSIC_BOX = Section(CHORDS, [
    Line(celesta, 0, 0.1, MELODY, echo=0.35),
    Line(clarinet, -9, 0.45, """
        .  . . . .  . | .  . .  . .  . | .   . . . .  . | .   . C4 - E4 - |
        A4 - - - F4 - | E4 - -  - -  - | F#4 - - - D4 - | B3  - D4 - F4 - |
        E4 - - - -  - | G4 - -  - E4 - | F4  - - - -  - | E4  - G4 - A4 - |
        F4 - - - D4 - | B3 - D4 - F4 - | E4  - - - G4 - | E4  - -  - .  . """),
    OOM, PAH_PAH, SHAKER, TING,
])

IN_THE_SHADE = Section("Am | Em | F | C | Dm | Am | E7 | Am | F | G | Em | Am | Dm | D7 | G | G7", [
    Line(clarinet, -1, 0.15, """
        A4 - C5 - E5 - | E5 - - D5 B4 - | A4 - C5 - F5  - | E5 - - D5 C5 - |
        D5 - F5 - D5 - | C5 - - B4 A4 - | B4 - G#4 - B4 - | A4 - - -  -  . |
        A4 - C5 - F5 - | G5 - - F5 D5 - | B4 - E5 - G5  - | A5 - - G5 E5 - |
        F5 - - E5 D5 - | F#5 - - E5 D5 - | G5 - - - D5  - | B4 - D5 - F5 - """, echo=0.35),
    Line(glockenspiel, -10, 0.45, """
        .  . . . . . | .  . G6 - E6 - | .  . . . . . | .  . G6 -  E6 - |
        .  . . . . . | .  . E6 - C6 - | .  . . . . . | A5 C6 E6 - A6 - |
        .  . . . . . | .  . B6 - G6 - | .  . . . . . | .  . E6 -  C6 - |
        .  . . . . . | .  . A6 - .  . | B5 D6 G6 - . . | .  . .  .  .  . """, echo=0.45),
    Line(harp, -6, -0.45, "1 5 8 5 3 5", lowest="E3", echo=0.35),
    Line(strings, -13, -0.1, "x - - - - -", lowest="G3", echo=0.5),
    OOM, SHAKER,
])

ALL_DANCE = Section(CHORDS, [
    Line(flute, -0.5, -0.1, MELODY, echo=0.35),
    Line(marimba, -5, 0.4, """
        C5 - E5 C5 G4 - | E5 - G5 E5 B4 - | F5 - C5  A4 C5 - | E5 - C5  G4 C5 - |
        D5 - A4 F4 A4 - | C5 - A4 -  E4 - | A4 - D5  -  C5 - | B4 D5 G5 D5 B4 G4 |
        C5 - E5 C5 G4 - | E5 - G5 E5 B4 - | F5 - C5  A4 F5 - | E5 - C#5 -  A4 - |
        F4 A4 D5 - F5 - | D5 - G4 -  F4 - | E4 G4 C5 E5 G5 - | C6 - G5  -  .  . """),
    Line(strings, -13, 0.1, "x - - - - -", lowest="E3", echo=0.5),
    Line(bass, -4.5, 0, "1 - - - . . | 1 - - . 5 -", lowest="E2", echo=0.03),
    PAH_PAH, SHAKER, BRUSH, TING,
])

TUNE = Tune(tempo=160, bar_length=6, swing=0.5, sections=[MUSIC_BOX, IN_THE_SHADE, ALL_DANCE])
