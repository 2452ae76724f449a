"""Meadow Hop: a skipping, swung tune in C for marimba, ukulele and friends. 32 bars, 60 s."""

from .instruments import (
    bass, brush, clarinet, flute, glockenspiel, kick, marimba, pizzicato, shaker, strings,
    triangle, ukulele, woodblock,
)
from .score import Drum, Line, Section, Tune

TWO_STEP = Line(bass, -4, 0, "1 - - . 5 - . . | 1 - - . 5 - 3 .", lowest="E2", echo=0.03)
OFFBEATS = Line(ukulele, -7, -0.45, ". . x . . . x o | . . x . . o x .", lowest="G3")
KICK = Drum(kick, -13, 0, "x . . . o . . .", echo=0)
SHAKER = Drum(shaker, -21, 0.5, "o o x o o o x o")
BRUSH = Drum(brush, -18, -0.15, ". . x . . . x . | . . x . . . x o")
TING = Drum(triangle, -20, 0.6, "x . . . . . . ." + " | . . . . . . . ." * 3)

THEME = Section("C | Am | F | G | C | Am | Dm G | C", [
    Line(marimba, 0, 0.1, """
        E5 G5 .  E5 G5 -  A5 G5 | E5 -  C5 -  A4 -  .  .  |
        F5 A5 .  F5 A5 -  C6 A5 | G5 -  D5 -  B4 -  .  .  |
        E5 G5 .  E5 G5 -  A5 G5 | C6 -  A5 -  E5 -  .  E5 |
        F5 E5 D5 F5 D5 -  B4 D5 | C5 -  -  .  .  .  .  .  """),
    Line(clarinet, -8, 0.45, """
        .  .  .  .  .  .  .  .  | .  .  .  .  C4 D4 E4 G4 |
        F4 -  -  -  -  -  .  .  | .  .  .  .  G4 F4 E4 D4 |
        C4 -  -  -  E4 -  -  -  | A4 -  -  -  G4 -  -  -  |
        A4 -  F4 -  G4 -  F4 -  | E4 -  .  G3 A3 B3 C4 D4 """),
    TWO_STEP, OFFBEATS, KICK, SHAKER,
])

THEME_ON_FLUTE = Section("C | Am | F | G | C C7 | F Fm | C G | C", [
    Line(flute, -0.5, -0.1, """
        E5 G5 .  E5 G5 -  A5  G5 | E5 -  C5 -  A4  -  .  .  |
        F5 A5 .  F5 A5 -  C6  A5 | G5 -  D5 -  B4  -  .  .  |
        E5 G5 .  E5 G5 -  Bb5 G5 | A5 -  C6 -  Ab5 -  F5 -  |
        G5 E5 C5 E5 D5 -  G5  -  | C5 -  -  -  .   .  E5 G5 """, echo=0.35),
    Line(marimba, -4.5, 0.4, """
        C5 E5 .  C5 E5 -  .  .  | .  .  .  .  .  C5 D5 E5 |
        C5 F5 .  C5 F5 -  .  .  | .  .  .  .  .  G4 B4 D5 |
        C5 E5 .  C5 E5 -  G5 E5 | F5 -  A4 -  C5 -  Ab4 - |
        G4 -  E4 G4 B4 -  D5 -  | E4 G4 C5 E5 G5 -  .  .  """),
    Line(ukulele, -7, -0.45, "o . x o . o x o", lowest="G3"),
    TWO_STEP, KICK, SHAKER, BRUSH, TING,
])

OVER_THE_HILL = Section("F | G | Em | Am | Dm | G7 | C | E7", [
    Line(flute, -0.5, -0.1, """
        A5 -  -  -  -  G5 F5 A5 | G5  -  -  -  D5 -  .  .  |
        G5 -  -  -  -  F5 E5 G5 | E5  -  -  -  C5 -  .  .  |
        F5 -  -  -  -  E5 D5 F5 | B5  -  A5 -  G5 -  F5 -  |
        E5 -  -  -  G5 -  -  -  | G#5 -  -  -  E5 -  D5 -  """, echo=0.35),
    Line(clarinet, -8, 0.45, """
        C4 -  -  -  F4 -  -  -  | B3 -  D4 -  G4 -  F4  -  |
        E4 -  -  -  B3 -  -  -  | A3 -  C4 -  E4 -  G4  -  |
        A4 -  -  -  F4 -  -  -  | D4 -  -  -  B3 -  D4  -  |
        C4 -  -  -  E4 -  -  -  | B3 -  E4 -  G#4 - B4  -  """),
    Line(glockenspiel, -10, 0.3, """
        .  .  .  .  .  .  .  .  | .  .  .  .  .  G6 B6 G6 |
        .  .  .  .  .  .  .  .  | .  .  .  .  .  E6 A6 E6 |
        .  .  .  .  .  .  .  .  | .  .  .  .  .  .  .  .  |
        .  .  C6 E6 G6 -  C7 -  | B6 -  .  .  .  .  .  .  """, echo=0.45),
    Line(strings, -12, -0.2, "x - - - - - - -", lowest="G3", echo=0.5),
    Line(bass, -4, 0, "1 - 3 - 5 - 3 -", lowest="E2", echo=0.03),
    OFFBEATS, KICK, SHAKER, BRUSH, TING,
])

ON_TIPTOE = Section("Am | Em | F | C | F | D7 | G | G7", [
    Line(pizzicato, -1.5, -0.2, """
        C5 .  E5 .  A5 E5 .  .  | B4 .  E5 .  G5  E5 .  .   |
        A4 .  C5 .  F5 C5 .  A5 | G5 -  E5 -  C5  -  .  .   |
        A4 .  C5 .  F5 C5 .  .  | A4 .  D5 .  F#5 D5 .  A5  |
        G5 -  D5 -  B4 -  D5 -  | F5 -  .  .  G4  B4 D5 D#5 """, echo=0.35),
    Line(glockenspiel, -8, 0.4, """
        .  .  .  .  .  .  C6 E6 | .  .  .  .  .  .  B5 E6 |
        .  .  .  .  .  .  .  .  | .  .  .  .  .  G6 E6 C6 |
        .  .  .  .  .  .  C6 F6 | .  .  .  .  .  .  D6 .  |
        G6 -  .  .  .  .  .  .  | B5 D6 G6 -  .  .  .  .  """, echo=0.45),
    Line(clarinet, -8, 0.3, """
        A4 -  -  -  -  -  .  .  | G4  -  -  -  -  -  .  .  |
        F4 -  -  -  -  -  .  .  | E4  -  -  -  G4 -  .  .  |
        F4 -  -  -  -  -  .  .  | F#4 -  -  -  -  -  .  .  |
        G4 -  -  -  D4 -  -  -  | B3  -  -  .  .  .  .  .  """),
    Line(bass, -4.5, 0, "1 - . . 5 . . .", lowest="E2", echo=0.03),
    Line(ukulele, -10, -0.45, ". . x . . . x .", lowest="G3"),
    Drum(woodblock, -16, 0.55, ". . x . . . x o | . . x . . o x ."),
    SHAKER,
])

TUNE = Tune(
    tempo=128, bar_length=8, swing=0.62,
    sections=[THEME, THEME_ON_FLUTE, OVER_THE_HILL, ON_TIPTOE],
)
