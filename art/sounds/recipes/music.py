"""The background loops."""
from soundkit.catalog import sound
from soundkit.score import Score, accompany, line


@sound("music/house", loop=True)
def house():
    """A swung stroll, for a cat that is up to something."""
    chords = "F | D7 | Gm | C7 | F | A7 | Dm G7 | C7 | Bb | Bdim | F | D7 | Gm | C7 | F D7 | Gm C7"
    verse = """A4 - C5 - F5 E5 F5 - | F#5:2 D5 A4 - C5:2 - | Bb4 - D5 - G5 F#5 G5 - | E5:2 C5 G4 - Bb4:2 G#4 |
               A4 - C5 - F5 G5 A5 - | G5:2 E5 C#5 - E5 G5 - | F5 E5 D5 - B4 D5 F5 - | E5 - C5 - -:4 |"""
    chorus = """D5:3 F5 Bb5:2 F5:2 | G#5:3 F5 D5:2 F5:2 | A5 G#5 A5 F5 - C5 D5 F5 | F#5:2 A5:2 - D5 E5 F#5 |
                G5 - D5 - Bb4 D5 G5 F5 | E5 - G5 - C5 D5 E5 G5 | F5 - A5 - F#5 - D5 - | G5 D5 Bb4 - C5 - G4 G#4 |"""
    score = Score(116, swing=0.28)
    score.play("clarinet", verse, pan=-0.15, hold=0.7)
    score.play("marimba", line(chorus, bar=8), level=-1, pan=0.2)
    score.play("flute", line(chorus, bar=8), level=-5, pan=-0.2, hold=0.7)
    score.play("glockenspiel", line("-:4 G5 A5 Bb5 C6", bar=7), level=-8, pan=0.4)
    score.play("pizzicato", accompany(chords, "-:2 x:2 -:2 x:2", "G3"), level=-6, pan=0.35)
    score.play("bass", accompany(chords, "1:2 -:1 5 1:2 5:2", "C2"), level=-4)
    score.play("drums", "kick+hat - rim hat hat - rim hat |" * 15 + "kick - tick tick tock - tock - |", level=-13)
    return score.loop(16)


@sound("music/lobby", loop=True)
def lobby():
    """An easy calypso to wait to."""
    chords = "C | Am | F | G | C | Am | Dm G7 | C | F | G | Em | Am | Dm | F | G | G7"
    verse = """E5 G5 - E5 - C5 D5 E5 | C5:3 A4 -:4 | F5 A5 - F5 - C5 D5 F5 | D5:3 B4 -:2 C5 D5 |
               E5 G5 - E5 - G5 A5 G5 | E5:3 C5 - A4 C5 E5 | F5:2 A5 F5 - D5 B4 D5 | C5:3 -:5 |"""
    chorus = """A5:3 G5 F5:2 C5:2 | B4 D5 - G5:3 -:2 | G5:3 F5 E5:2 B4:2 | C5 E5 - A5:3 -:2 |
                F5:3 E5 D5:2 F5:2 | A5:3 G5 F5:2 A5:2 | G5:2 - D5 - B4 D5:2 | F5:2 - D5 -:2 C5 D5 |"""
    score = Score(124)
    score.play("steel drum", verse, level=-1, pan=-0.15)
    score.play("flute", line(chorus, bar=8), level=-1, pan=-0.1)
    score.play("marimba", accompany(chords, "1 - 5 3 - 5 3 -", "G3"), level=-7, pan=0.4)
    score.play("guitar", accompany(chords, "- x - x - x x -", "A3"), level=-9, pan=-0.4, hold=0.6)
    score.play("bass", accompany(chords, "1:3 5 1:2 5:2", "C2"), level=-4)
    score.play("drums", "kick+shaker shaker shaker rim kick+shaker shaker conga bongo |" * 16, level=-12)
    return score.loop(16)


@sound("music/chase", level=1, loop=True)
def chase():
    """A helter-skelter galop."""
    run_chords = "Dm | Dm | Gm | A7 | Dm | Bb | E7 A7 | Dm"
    chords = f"{run_chords} | F | C7 | C7 | F | Gm | Dm | E7 | A7 | {run_chords}"
    run = """D5 E5 F5 D5 A5 - A5 - | G#5 A5 F5 D5 A4 - D5 - | G5 A5 Bb5 G5 D5 - G5 - | A5 G5 E5 C#5 A4 B4 C#5 E5 |
             D5 E5 F5 D5 A5 - D6 - | D6 C6 Bb5 F5 D5 - F5 - | E5 G#5 B5 G#5 A5 G5 E5 C#5 | D5 - A4 - D5 -:3 |"""
    taunt = """A4:3 C5 F5 - C5 - | E5:3 D5 C5 - G4 - | Bb4:3 C5 E5 - G5 - | F5 E5 F5 C5 A4:2 -:2 |
               Bb4:3 D5 G5 - D5 - | F5:3 E5 D5 - A4 - | G#4 - B4 - D5 - E5 - | A4 - C#5 - E5 - G5 - |"""
    beat = "kick hat snare hat kick hat snare hat |" * 7 + "kick hat snare hat snare snare:0.5 snare:0.5 snare snare |"
    score = Score(168)
    score.play("xylophone", line(run) + line(run, bar=16), level=-1, pan=0.2)
    score.play("clarinet", line(run, octave=-1) + line(run, bar=16), level=-3, pan=-0.25, hold=0.7)
    score.play("trumpet", line(taunt, bar=8), pan=-0.1, hold=0.75)
    score.play("piano", accompany(chords, "- x - x - x - x", "A3"), level=-7, pan=0.35, hold=0.55)
    score.play("tuba", accompany(chords, "1:2 5:2 1:2 5:2", "C2"), level=-4, hold=0.5)
    score.play("drums", line(beat * 3) + line("crash:64 " * 3), level=-9)
    return score.loop(24)


@sound("music/sneak", loop=True)
def sneak():
    """Hide and seek on tiptoe."""
    chords = "Em | Em | Am | B7 | Em | C7 | F#7 B7 | Em"
    tiptoe = """E4 - G4 - B4 A#4 B4 - | -:2 E5 - B4 - G4 - | A4 - C5 - E5 D#5 E5 - | -:2 F#5 - D#5 - B4 - |
                G4 - B4 - E5 F#5 G5 - | E5 - C5 - Bb4:3 G4 | F#4 A#4 C#5 - B4 D#5 F#5 - | E5 - B4 - E4 -:3 |"""
    score = Score(138, swing=0.22)
    score.play("bassoon", line(tiptoe, octave=-1), level=-1, pan=-0.2, hold=0.6)
    score.play("pizzicato", tiptoe, level=-3, pan=0.2)
    score.play("muted trumpet", line(tiptoe, bar=8), level=-2, pan=-0.15, hold=0.7)
    score.play("xylophone", line("-:5 B5 A#5 B5", bar=7) + line("-:5 G5 F#5 D#5", bar=15), level=-6, pan=0.4)
    score.play("vibraphone", accompany(f"{chords} | {chords}", "-:2 x -:3 x -", "B3"), level=-9, pan=0.35)
    score.play("bass", accompany(f"{chords} | {chords}", "1:2 3:2 1:2 5:2", "D2"), level=-3, hold=0.7)
    score.play("drums", "kick+hat - rim hat kick+hat - rim hat | kick+hat - rim hat hat tick tock - |" * 8, level=-12)
    return score.loop(16)
