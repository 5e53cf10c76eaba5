"""The lullaby that runs through the game: sixteen bars in three, in D minor."""

LULLABY_OPENING = "D5:1.5 E5:.5 F5 | A5:2 G#5 | A5 F5:.5 E5:.5 D5 | C#5:2 A4 |"
LULLABY_ANSWER = "Bb4:1.5 D5:.5 G5 | F5 E5:.5 F5:.5 D5 | E5:1.5 C#5:.5 B4:.5 C#5:.5 | A4:3 |"
LULLABY_RISE = "A5:1.5 B5:.5 C6 | B5 G#5 E5 | A5 G5:.5 F5:.5 E5:.5 F5:.5 | D5:2 F5 |"
LULLABY_CLOSE = "G5:1.5 F5:.5 Eb5 | D5 A4 F5 | E5:1.5 D5:.5 C#5 | D5:3 |"
LULLABY = " ".join((LULLABY_OPENING, LULLABY_ANSWER, LULLABY_RISE, LULLABY_CLOSE))

LULLABY_HARMONY = """D3 A3 F4 | D3 A3 D4 | D3 A3 F4 | A2 E3 A3 | G2 D3 Bb3 | D3 A3 F4 | A2 E3 G3 | A2 E3 C#4 |
                     A2 E3 C4 | E3 B3 E4 | D3 A3 F4 | Bb2 F3 D4 | G2 Eb3 Bb3 | A2 F3 D4 | A2 E3 G3 | D3 A3 D4"""
