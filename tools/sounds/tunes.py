"""The three tunes. score.py explains the notation."""

from score import Instrument, Tune, bass, chords, drum, line, strum

MARIMBA = Instrument(12, level=0, pan=-0.1)
MELLOW_MARIMBA = Instrument(12, level=-2, pan=-0.1, room=-7)
FLUTE = Instrument(73, level=-0.5, pan=0.1, room=-9)
LEAD_CELESTA = Instrument(8, level=-1, pan=-0.1, room=-9)
STEEL_PAN = Instrument(114, level=0, pan=0.1)
CLARINET = Instrument(71, level=-7.5, pan=-0.4, room=-10)
GLOCKENSPIEL = Instrument(9, level=-11, pan=0.45, room=-7)
CELESTA = Instrument(8, level=-6, pan=0.4, room=-7)
SOFT_MARIMBA = Instrument(12, level=-8, pan=-0.45)
UKULELE = Instrument(24, level=-6.5, pan=0.4, room=-15)  # a nylon guitar, in a ukulele's tuning
GUITAR = Instrument(24, level=-7, pan=0.4, room=-9)
HARP = Instrument(46, level=-7, pan=0.35, room=-9)
STRINGS = Instrument(48, level=-12, pan=-0.25, room=-6)  # the font's are flat below G3
BASS = Instrument(32, level=-5.5, room=-26)
SHAKER = Instrument(None, level=-19, pan=-0.5, room=-16)
DRUMS = Instrument(None, level=-14, pan=0.2, room=-16)

# Keys of the drum kit.
KICK, RIM, HIGH_BONGO, HIGH_CONGA, LOW_CONGA = 36, 37, 60, 63, 64
HIGH_BLOCK, LOW_BLOCK, SHAKE = 76, 77, 82


def open_the_gates():
    """The title: a skipping tune in C, whose hook hops over the second beat."""
    verse = "C | F C | Dm G7 | C G7 | C C7 | F D7 | C/G G7 | C"
    hook = """E5 G5 r G5 E5 C5 E5:2 | F5 A5 r A5 G5:4 | D5 F5 r F5 D5 B4 D5:2 | E5 G5 r E5 D5:4 |
              E5 G5 r G5 E5 C5 E5 G5 | A5 C6 r C6 A5:2 F#5 A5 | G5:2 E5 C5 D5 F5 r B4 |"""
    rhythm = [(UKULELE, strum("D-DU-UDU")), (BASS, bass("1--.5--.")),
              (SHAKER, drum(SHAKE, "xxXxxxXx"))]
    return Tune(tempo=126, bar=8, swing=0.2, sections=[
        (verse, [
            (MARIMBA, line(hook + "C5:4 r G4 C5 D5")),
            (GLOCKENSPIEL, line("r:8 | r:5 E6 G6 C6 | r:8 | r:5 B5 D6 G6 | r:8 | r:8 | r:8 |"
                                "r:2 G6:2 C6:4")),
            (DRUMS, drum(HIGH_BLOCK, "..x.....")), (DRUMS, drum(LOW_BLOCK, "......x.")),
            *rhythm]),
        (verse, [
            (FLUTE, line(hook + "C5:4 r C5 E5 G5")),
            (CLARINET, line("""G4:4 E4:2 G4:2 | A4:2 F4:2 E4 G4 C5 G4 | F4:2 A4:2 G4:2 F4:2 |
                               E4:2 G4:2 B4 A4 G4 F4 | E4:2 G4:2 Bb4:4 | A4:2 F4:2 F#4:2 D4:2 |
                               E4:2 G4:2 F4:2 D4:2 | E4:4 r:4""")),
            (SOFT_MARIMBA, chords("..X...X.", "G3")),
            (DRUMS, drum(KICK, "X...x...")), (DRUMS, drum(RIM, "..x...x.")),
            *rhythm]),
        ("F | G | Em | Am | Dm | C/E Am | D7 | G", [
            (FLUTE, line("""A5:3 G5 F5:2 C5:2 | D5:2 G5:4 r:2 | G5:3 F5 E5:2 B4:2 | C5:2 E5:4 r:2 |
                            F5:3 E5 D5:2 F5:2 | G5:2 E5:2 A5:2 C6:2 | A5:3 G5 F#5:2 D5:2 |
                            G5:6 r:2""")),
            (MARIMBA, line("r:8 | r:4 B4 D5 r B4 | r:8 | r:4 A4 C5 r A4 | r:8 | r:8 | r:8 |"
                           "r:3 G4 B4 D5 G5:2")),
            (STRINGS, chords("X---X---", "G3")), (UKULELE, strum("D--UD-DU")),
            (BASS, bass("1--15---")), (SHAKER, drum(SHAKE, "x.Xxx.Xx"))]),
        ("F | Fm | C/G Am | Dm G7", [
            (MARIMBA, line("A5 C6 r C6 A5 F5 r:2 | Ab5 C6 r C6 Ab5 F5 r:2 | G5:2 E5:2 C5:2 E5:2 |"
                           "D5:2 r:3 G4 B4 D5")),
            (GLOCKENSPIEL, line("r:6 C6 F6 | r:6 C6 F6 | E6:4 r:4 | r:8")),
            (CLARINET, line("A4:8 | Ab4:8 | G4:4 E4:4 | F4:6 r:2")),
            (DRUMS, drum(KICK, "X...x...")), (DRUMS, drum(RIM, "..x...x.")),
            *rhythm]),
    ])


def there_there():
    """The levels: a slow waltz in F. No part of it comes twice, and it leaves room for effects."""
    rocking = [(HARP, chords("123232", "A3")), (BASS, bass("1-----"))]
    waltzing = [(GUITAR, chords("..X-X-", "A3")), (BASS, bass("1-----")),
                (SHAKER, drum(SHAKE, "..x.x."))]
    return Tune(tempo=100, bar=6, swing=0.06, sections=[
        ("F | Am | Bb | F | Gm | Dm | G7 | C", [
            (LEAD_CELESTA, line("""C5:2 F5:3 G5 | A5:4 E5:2 | D5:2 F5:3 D5 | C5:6 |
                                   Bb4:2 D5:3 E5 | F5:2 A5:2 F5:2 | D5:3 E5 F5:2 | E5:2 G5:4""")),
            (GLOCKENSPIEL, line("r:6 | r:6 | r:6 | r:2 A5:2 C6:2 | r:6 | r:6 | r:6 | r:4 C6:2")),
            *waltzing]),
        ("F | F7 | Bb | Bbm | F/C | C7 | F | A7", [
            (FLUTE, line("""C5:2 F5:3 G5 | A5:4 C6:2 | Bb5:2 F5:3 D5 | Db5:2 F5:4 |
                            A5:3 G5 F5:2 | G5:2 C5:2 E5:2 | F5:6 | r:6""")),
            (CLARINET, line("""A4:6 | F4:2 Eb4:4 | D4:4 F4:2 | Bb4:6 | C5:2 A4:4 | Bb4:4 G4:2 |
                               A4:3 G4 F4:2 | E4:2 G4:2 C#4:2""")),
            (SHAKER, drum(SHAKE, "..x.x.")),
            *rocking]),
        ("Dm | Am | Bb | F | Gm | Dm | G7 | C7", [
            (MELLOW_MARIMBA, line("""
                A4 D5 F5:2 E5 D5 | E5:2 C5:2 A4:2 | F4 Bb4 D5:2 C5 Bb4 | C5:2 A4:2 F4:2 |
                G4 Bb4 D5:2 G5:2 | F5:3 E5 D5:2 | B4:2 D5:2 F5:2 | E5:4 r:2""")),
            (STRINGS, chords("X-----", "G3")),
            *waltzing]),
        ("Bb | C | Am | Dm | Gm | C7 | F | C7", [
            (FLUTE, line("""D5:2 F5:4 | E5:2 G5:4 | C5:2 E5:4 | D5:2 F5:2 A5:2 | Bb5:3 A5 G5:2 |
                            E5:2 C5:2 G5:2 | F5:6 | r:6""")),
            (CELESTA, line("""r:4 Bb5 D6 | r:4 C6 E6 | r:4 A5 C6 | r:6 | r:6 | r:6 |
                              r:2 C6:2 A5:2 | G5:2 E5:2 Bb4:2""")),
            (STRINGS, chords("X-----", "G3")),
            *rocking]),
    ])


def feeding_time():
    """A calypso in G, in steps of three, three and two."""
    verse = "G | C | D7 | G | G | Am | D7 | G"
    hook = """B4:3 D5:3 G5:2 | E5 E5 r G5:2 E5 C5:2 | A4:3 C5:3 F#5:2 | D5 D5 r G5:2 D5 B4:2 |
              B4:3 D5:3 G5:2 | A5 A5 r E5:2 C5 E5:2 | D5:2 F#5 A5:2 F#5 E5 F#5 | G5:3 D5:3 r:2"""
    rhythm = [(UKULELE, strum("D-xU-UxU")), (BASS, bass("1--5--1.")),
              (SHAKER, drum(SHAKE, "XxxXxxXx")), (DRUMS, drum(LOW_CONGA, "X.....x.")),
              (DRUMS, drum(HIGH_CONGA, "...X...x")), (DRUMS, drum(HIGH_BONGO, "..x..x.."))]
    return Tune(tempo=120, bar=8, swing=0, sections=[
        (verse, [(STEEL_PAN, line(hook)), *rhythm]),
        ("Em | Bm | C | G | Am | G/B Em | A7 | D7", [
            (FLUTE, line("""r:2 G5 A5 B5:2 G5:2 | F#5:3 D5:5 | r:2 E5 F#5 G5:2 E5:2 | D5:3 B4:5 |
                            r:2 C5 D5 E5:2 A5:2 | G5:3 D5 E5:2 G5:2 | A5:3 G5:3 E5:2 |
                            F#5:3 D5:3 r:2""")),
            (SOFT_MARIMBA, chords("13213213", "G3")),
            *rhythm]),
        (verse, [
            (STEEL_PAN, line(hook)),
            (CLARINET, line("""G4:4 B4:2 A4 G4 | G4:3 E4:5 | F#4:4 A4:2 G4 F#4 | G4:3 B4:3 G4:2 |
                               D4:3 G4:3 B4:2 | C5:3 A4:5 | F#4:3 A4:3 C5:2 | B4:6 r:2""")),
            (GLOCKENSPIEL, line("r:8 | r:8 | r:8 | r:5 B5 D6 G6 | r:8 | r:8 | r:8 |"
                                "r:4 G6 D6 B5:2")),
            *rhythm]),
    ])


TUNES = {"bgSnd": open_the_gates, "levelBg": there_there, "bgSnd2": feeding_time}
