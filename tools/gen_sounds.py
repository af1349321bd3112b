#!/usr/bin/env python3
"""Synthesises every sound of the game's AudioConfig into the streaming-assets bundles.

Each sound is a few parameters in the tables below: layers of tones (a wave, a pitch glide,
an attack and a decay, optionally frequency modulation for bells and metal) and of filtered
noise (whooshes, hits, bursts), or, for music, a song of a few bars (tempo, key, mode,
chords and patterns for bass, arpeggio, pad and drums) rendered as a seamless loop.
Nothing is recorded or copied: every sample comes from this file.

    python3 tools/gen_sounds.py            # writes into resources/
    python3 tools/gen_sounds.py --out DIR  # writes the same files under DIR

It prints each written file relative to the output folder. The list of sounds is read from
shell/audio/AudioConfig.h (every `static constexpr const char* Name = "path"`); a name there
without a sound here stops the run with an error, so a new clip cannot ship silent. A clip
path's bundle is StreamingAssets/AssetBundle/Android/ + the path in lower case, where the
sound manager looks for it. Whatever the path's extension, each bundle holds a 16-bit mono
PCM WAV file (SDL_mixer recognises the data, not the name; the clip length is read from the
WAV header, which one-shot sounds need): effects at 22050 Hz, music at 16000 Hz.

The output is byte for byte the same on every run and machine: only IEEE arithmetic (+, -,
*, /, floor) is used, the sine comes from a polynomial, pitches from just-intonation ratios,
noise from a fixed xorshift generator; no clock, no library randomness, no libm calls.
"""
import argparse
import os
import re
import struct
import sys

EFFECT_RATE = 22050
MUSIC_RATE = 16000
TABLE_SIZE = 4096  # samples of one wave cycle in the oscillator tables
PEAK = 0.85        # every sound is normalised to this peak, its layers' volumes are relative


# ---------------------------------------------------------------------------
# Deterministic building blocks
# ---------------------------------------------------------------------------
def _sin_turns(t):
    """sin(2*pi*t) from a Taylor polynomial on the folded quarter wave (error < 1e-6)."""
    t -= int(t) if t >= 0 else int(t) - 1
    if t < 0.25:
        y = t
    elif t < 0.75:
        y = 0.5 - t
    else:
        y = t - 1.0
    a = y * 6.283185307179586
    a2 = a * a
    # Horner form of a - a^3/3! + a^5/5! - ... + a^13/13!
    return a * (1 + a2 * (-1 / 6 + a2 * (1 / 120 + a2 * (-1 / 5040 + a2 * (1 / 362880 + a2 * (
        -1 / 39916800 + a2 * (1 / 6227020800)))))))


def _table(harmonics):
    """One cycle as a sum of sine harmonics [(k, amplitude)], scaled to a peak of 1."""
    sine = [_sin_turns(i / TABLE_SIZE) for i in range(TABLE_SIZE)]
    out = [0.0] * TABLE_SIZE
    for k, amp in harmonics:
        for i in range(TABLE_SIZE):
            out[i] += amp * sine[(i * k) % TABLE_SIZE]
    peak = max(abs(v) for v in out)
    return [v / peak for v in out]


# Band-limited to a few harmonics, so high notes do not alias into hiss at the low rates.
WAVES = {
    "sine": _table([(1, 1.0)]),
    "tri": _table([(1, 1.0), (3, -1 / 9), (5, 1 / 25), (7, -1 / 49)]),
    "square": _table([(1, 1.0), (3, 1 / 3), (5, 1 / 5), (7, 1 / 7), (9, 1 / 9)]),
    "saw": _table([(k, 1 / k) for k in range(1, 9)]),
    "organ": _table([(1, 1.0), (2, 0.5), (3, 0.25), (4, 0.12)]),
    "reed": _table([(1, 1.0), (2, 0.6), (3, 0.45), (5, 0.3), (7, 0.15)]),
}


def _noise_table(size=1 << 16):
    """Uniform noise in [-1, 1) from a 32-bit xorshift generator with a fixed seed."""
    x = 0x9E3779B9
    out = []
    for _ in range(size):
        x ^= (x << 13) & 0xFFFFFFFF
        x ^= x >> 17
        x ^= (x << 5) & 0xFFFFFFFF
        out.append(x / 2147483648.0 - 1.0)
    return out


NOISE = _noise_table()

# Just intonation: exact ratios, so pitches need no pow() and chords beat less.
_JUST = [1.0, 16 / 15, 9 / 8, 6 / 5, 5 / 4, 4 / 3, 45 / 32, 3 / 2, 8 / 5, 5 / 3, 9 / 5, 15 / 8]
C4 = 261.6256


def note(semitones, base=C4):
    """The frequency `semitones` above (or below) base."""
    octave, step = divmod(semitones, 12)
    f = base * _JUST[step]
    for _ in range(abs(octave)):  # exact doublings and halvings, no pow()
        f = f * 2.0 if octave > 0 else f * 0.5
    return f


# ---------------------------------------------------------------------------
# Layers
# ---------------------------------------------------------------------------
def tone(freq, to=None, dur=0.1, wave="sine", vol=1.0, at=0.0, attack=0.003, decay=None, fm=None, vibrato=None):
    """A pitched voice: `freq` gliding linearly to `to` over `dur` seconds, starting `at`;
    linear attack, then exponential decay with time constant `decay` (None: held);
    fm=(ratio, index) modulates the phase for bells and metal; vibrato=(rate Hz, depth)."""
    return ("tone", at, dur, vol, attack, decay, freq, freq if to is None else to, wave, fm, vibrato)


def noise(dur=0.1, cut=4000, to=None, hp=0.0, vol=1.0, at=0.0, attack=0.002, decay=None, seed=0):
    """Noise through a one-pole low-pass whose cut-off glides from `cut` to `to`, and an
    optional one-pole high-pass at `hp`; envelope as for tone()."""
    return ("noise", at, dur, vol, attack, decay, cut, cut if to is None else to, hp, seed)


def notes(seq, base=C4, step=0.08, dur=0.2, wave="tri", vol=1.0, at=0.0, decay=0.08, fm=None):
    """A phrase: one tone per entry of seq (semitones above base, None a rest), `step` apart."""
    out = []
    for i, n in enumerate(seq):
        if n is not None:
            out.append(tone(note(n, base), dur=dur, wave=wave, vol=vol, at=at + i * step, decay=decay, fm=fm))
    return out


def _coefficient(cut, rate):
    """One-pole low-pass step for a cut-off, a rational stand-in for 1 - exp(-2 pi fc / fs)."""
    w = 6.283185307179586 * cut
    return w / (rate + w)


def _render(layer, buf, rate, wrap):
    """Adds a layer into buf; with wrap, samples past the end continue at its start (loops)."""
    kind, at, dur, vol, attack, decay = layer[:6]
    n = max(1, int(dur * rate))
    start = int(at * rate + 0.5)
    size = len(buf)
    na = max(1, int(attack * rate))
    nr = min(n, max(1, int(0.004 * rate)))  # a short fade at the end, so nothing clicks
    fall = 1.0 - 1.0 / (decay * rate) if decay else 1.0
    env = 0.0
    held = 1.0
    if kind == "tone":
        f0, f1, wave, fm, vibrato = layer[6:]
        tab = WAVES[wave]
        sine = WAVES["sine"]
        inc = f0 / rate
        dinc = (f1 - f0) / rate / n
        ph = 0.0
        mratio, mindex = fm if fm else (0.0, 0.0)
        mph = 0.0
        vrate, vdepth = vibrato if vibrato else (0.0, 0.0)
        vinc = vrate / rate
        vph = 0.0
        for i in range(n):
            if i < na:
                env = (i + 1) / na
            else:
                held *= fall
                env = held
            if i >= n - nr:
                env *= (n - i) / nr
            p = ph
            if mindex:
                p += mindex * env * sine[int(mph * TABLE_SIZE) % TABLE_SIZE]
                mph += inc * mratio
                if mph >= 1.0:
                    mph -= int(mph)
            s = tab[int(p * TABLE_SIZE) % TABLE_SIZE]
            j = start + i
            if wrap:
                j %= size
            elif j >= size:
                break
            buf[j] += vol * env * s
            step = inc
            if vdepth:
                step *= 1.0 + vdepth * sine[int(vph * TABLE_SIZE) % TABLE_SIZE]
                vph += vinc
                if vph >= 1.0:
                    vph -= 1.0
            ph += step
            if ph >= 1.0:
                ph -= int(ph)
            inc += dinc
    else:
        c0, c1, hp, seed = layer[6:]
        lp = 0.0
        hpstate = 0.0
        ahp = _coefficient(hp, rate) if hp else 0.0
        offset = (seed * 7919 + start * 31) % len(NOISE)
        total = len(NOISE)
        for i in range(n):
            if i < na:
                env = (i + 1) / na
            else:
                held *= fall
                env = held
            if i >= n - nr:
                env *= (n - i) / nr
            a = _coefficient(c0 + (c1 - c0) * i / n, rate)
            lp += a * (NOISE[(offset + i) % total] - lp)
            s = lp
            if ahp:
                hpstate += ahp * (s - hpstate)
                s -= hpstate
            j = start + i
            if wrap:
                j %= size
            elif j >= size:
                break
            buf[j] += vol * env * s


def _length(layers):
    return max(l[1] + l[2] for l in layers)


def _normalise(buf, peak=PEAK):
    top = max(abs(v) for v in buf) or 1.0
    return [v * (peak / top) for v in buf]


def effect(*parts, gain=1.0):
    """A one-shot sound from layers (lists of layers are flattened)."""
    layers = []
    for p in parts:
        layers.extend(p if isinstance(p, list) else [p])
    return ("effect", layers, gain)


# ---------------------------------------------------------------------------
# Songs
# ---------------------------------------------------------------------------
MAJOR = [0, 2, 4, 5, 7, 9, 11]
MINOR = [0, 2, 3, 5, 7, 8, 10]


def song(bpm, root, mode, chords, bass, arp, drums, lead="tri", pad="organ", beats=4, gain=1.0,
         arp_octave=12, pad_vol=0.22, swing=0.0):
    """A loop of len(chords) bars: chords are scale degrees (0 the tonic) one a bar; bass is a
    pattern of eighths ('r' root, 'f' fifth, 'o' octave, '.' rest), arp one of sixteenths
    (digits pick the chord's tones from the root upwards, '.' a rest), drums a dict of
    sixteenth patterns for 'k' kick, 's' snare and 'h' hat ('x' hit, 'o' soft hit)."""
    return ("song", dict(bpm=bpm, root=root, mode=mode, chords=chords, bass=bass, arp=arp, drums=drums,
                         lead=lead, pad=pad, beats=beats, gain=gain, arp_octave=arp_octave,
                         pad_vol=pad_vol, swing=swing))


def _chord(scale, degree):
    """Semitones of the triad on a degree, plus its octave, from the scale's tonic."""
    out = []
    for k in (0, 2, 4, 7):
        d = degree + k
        out.append(scale[d % 7] + 12 * (d // 7))
    return out


def _song_layers(p):
    scale = MAJOR if p["mode"] == "major" else MINOR
    beat = 60.0 / p["bpm"]
    bar = beat * p["beats"]
    six = beat / 4
    layers = []
    for b, degree in enumerate(p["chords"]):
        t0 = b * bar
        ch = _chord(scale, degree)
        for k in ch[:3]:
            layers.append(tone(note(k, p["root"]), dur=bar * 1.05, wave=p["pad"], vol=p["pad_vol"],
                               at=t0, attack=bar * 0.3, decay=bar * 1.2, vibrato=(5.0, 0.002)))
        eighths = p["beats"] * 2
        for i in range(eighths):
            c = p["bass"][i % len(p["bass"])]
            if c == ".":
                continue
            k = {"r": ch[0], "f": ch[0] + 7, "o": ch[0] + 12}[c]
            layers.append(tone(note(k - 24, p["root"]), dur=beat * 0.45, wave="tri", vol=0.55,
                               at=t0 + i * beat / 2, attack=0.004, decay=beat * 0.5))
        for i in range(p["beats"] * 4):
            c = p["arp"][i % len(p["arp"])]
            if c == ".":
                continue
            k = ch[int(c) % 4] + p["arp_octave"]
            shift = p["swing"] * six if i % 2 else 0.0
            layers.append(tone(note(k, p["root"]), dur=six * 1.8, wave=p["lead"], vol=0.3,
                               at=t0 + i * six + shift, attack=0.003, decay=six * 0.9))
        for i in range(p["beats"] * 4):
            at = t0 + i * six
            for voice, pattern in sorted(p["drums"].items()):
                c = pattern[i % len(pattern)]
                if c == ".":
                    continue
                v = 1.0 if c == "x" else 0.5
                if voice == "k":
                    layers.append(tone(110, to=40, dur=0.22, vol=0.9 * v, at=at, attack=0.002, decay=0.09))
                elif voice == "s":
                    layers.append(noise(0.16, cut=5000, to=2500, hp=400, vol=0.7 * v, at=at, decay=0.05, seed=i))
                    layers.append(tone(196, to=160, dur=0.08, vol=0.25 * v, at=at, decay=0.03))
                else:
                    layers.append(noise(0.05, cut=7000, hp=3000, vol=0.35 * v, at=at, decay=0.015, seed=i + 3))
    return layers, bar * len(p["chords"])


# ---------------------------------------------------------------------------
# The sounds, by AudioConfig name
# ---------------------------------------------------------------------------
def _whoosh(dur, c0, c1, vol=1.0, at=0.0, seed=0):
    return noise(dur, cut=c0, to=c1, hp=200, vol=vol, at=at, attack=dur * 0.4, decay=dur * 0.5, seed=seed)


def _sparkle(base, count=5, step=0.045, at=0.0, vol=0.6):
    seq = [0, 7, 12, 16, 19, 24, 28][:count]
    return notes(seq, base=base, step=step, dur=0.25, wave="sine", vol=vol, at=at, decay=0.07, fm=(3.5, 0.3))


G5 = note(19)
C5 = note(12)
C6 = note(24)
A3 = note(-3)
E4 = note(4)

SOUNDS = {
    # Buttons and interface
    "Click": effect(tone(1500, to=900, dur=0.05, vol=0.8, decay=0.012), noise(0.012, cut=6000, vol=0.3)),
    "ClickSmall": effect(tone(2200, to=1600, dur=0.03, vol=0.7, decay=0.008)),
    "ClickClassic": effect(tone(900, to=700, dur=0.06, wave="square", vol=0.4, decay=0.012),
                           noise(0.02, cut=3000, vol=0.4)),
    "TickHigh": effect(tone(3000, dur=0.025, vol=0.6, decay=0.006)),
    "ButtonDown": effect(tone(600, to=380, dur=0.07, vol=0.8, decay=0.02), noise(0.015, cut=2500, vol=0.3)),
    "Error": effect(tone(220, to=200, dur=0.12, wave="square", vol=0.6, decay=0.08),
                    tone(165, to=150, dur=0.18, wave="square", vol=0.6, at=0.13, decay=0.1)),
    "Slide": effect(_whoosh(0.22, 800, 4000)),
    "SlideSoft": effect(_whoosh(0.18, 600, 2200, vol=0.7)),
    "SlideSoftReverse": effect(_whoosh(0.18, 2200, 600, vol=0.7, seed=1)),
    "SlideSlow": effect(_whoosh(0.45, 500, 2500, vol=0.8, seed=2)),
    "QuickSlide": effect(_whoosh(0.1, 1500, 5000, seed=3)),
    "FairyTalk": effect(notes([12, 16, 14, 19, 17], step=0.06, dur=0.05, wave="square", vol=0.35, decay=0.03)),
    # Village, shop and chests
    "StallOpen": effect(noise(0.25, cut=900, to=400, vol=0.6, decay=0.1), notes([7, 12], base=C5, step=0.08, wave="sine",
                                                                                  vol=0.6, at=0.08, decay=0.15)),
    "StallLevel": effect(notes([0, 4, 7, 12], base=C5, step=0.07, dur=0.3, wave="tri", decay=0.12)),
    "Collect": effect(notes([0, 7], base=C5, step=0.07, dur=0.2, wave="sine", decay=0.08, fm=(2.0, 0.4))),
    "Coin": effect(tone(note(23), dur=0.06, wave="square", vol=0.5, decay=0.05),
                   tone(note(28), dur=0.3, wave="square", vol=0.5, at=0.06, decay=0.09)),
    "CoinTick": effect(tone(note(28), dur=0.05, wave="square", vol=0.5, decay=0.02)),
    "CoinSoft": effect(tone(note(23), dur=0.05, vol=0.6, decay=0.04, fm=(3.0, 0.5)),
                       tone(note(28), dur=0.22, vol=0.6, at=0.05, decay=0.07, fm=(3.0, 0.5))),
    "BuyWithGold": effect([tone(note(23 + k), dur=0.15, wave="square", vol=0.35, at=0.05 * i, decay=0.05)
                           for i, k in enumerate([0, 5, 2, 7, 4, 9])]),
    "GemCollect": effect(tone(note(31), dur=0.5, vol=0.7, decay=0.15, fm=(3.5, 1.2)),
                         tone(note(36), dur=0.4, vol=0.4, at=0.05, decay=0.12, fm=(3.5, 0.8))),
    "ChestOpen": effect(noise(0.3, cut=700, to=300, vol=0.7, decay=0.12), tone(120, to=70, dur=0.2, vol=0.8, at=0.18,
                                                                                  decay=0.06)),
    "ChestItem": effect(_sparkle(C6, count=4)),
    "MagicChest": effect(_sparkle(C5, count=7, step=0.06), tone(note(0), dur=0.8, wave="organ", vol=0.3, attack=0.1,
                                                                 decay=0.4)),
    "SelectPotion": effect(tone(500, to=900, dur=0.08, vol=0.6, decay=0.04), tone(700, to=1300, dur=0.08, vol=0.5,
                                                                                  at=0.07, decay=0.04)),
    "BubblePop": effect(tone(400, to=1400, dur=0.07, vol=0.8, decay=0.03)),
    # Hero growth
    "HeroLevelButton": effect(notes([0, 4, 7, 12, 16], base=C5, step=0.05, dur=0.25, wave="square", vol=0.4,
                                    decay=0.08)),
    "XPLevel": effect(notes([0, 2, 4, 7, 9, 12], base=C5, step=0.06, dur=0.3, wave="tri", decay=0.1)),
    "XPCollect": effect(tone(900, to=1800, dur=0.09, vol=0.6, decay=0.05)),
    "XPShort": effect(tone(1200, to=1700, dur=0.05, vol=0.6, decay=0.03)),
    "HeroJingle": effect(notes([0, 4, 7, 12, None, 7, 12], base=C5, step=0.1, dur=0.35, wave="square", vol=0.35,
                               decay=0.12), tone(note(-12), dur=0.8, wave="organ", vol=0.3, attack=0.05, decay=0.4)),
    "HeroShimmer": effect(_sparkle(G5, count=7, step=0.07, vol=0.45)),
    "HeroCollect": effect(notes([7, 12, 16, 19, 24], base=C4, step=0.08, dur=0.4, wave="tri", decay=0.14),
                          _sparkle(C6, count=3, at=0.4, vol=0.4)),
    "StarUpdate": effect(tone(note(24), dur=0.35, vol=0.7, decay=0.1, fm=(2.5, 1.0)), _sparkle(C6, count=3,
                                                                                           at=0.05, vol=0.35)),
    "StarFly": effect(_whoosh(0.3, 1000, 5000, vol=0.6), tone(note(28), dur=0.3, vol=0.5, at=0.2, decay=0.1,
                                                            fm=(2.5, 0.8))),
    # The board
    "TileMove": effect(tone(520, to=700, dur=0.06, vol=0.6, decay=0.025), _whoosh(0.07, 1500, 3000, vol=0.3)),
    "TileMatch": effect(notes([12, 16, 19], step=0.0, dur=0.25, wave="tri", vol=0.5, decay=0.07)),
    "Match2": effect(notes([14, 19], step=0.0, dur=0.22, wave="tri", vol=0.5, decay=0.06)),
    "MatchNew": effect(tone(note(24), dur=0.18, wave="tri", vol=0.7, decay=0.05), tone(note(31), dur=0.18,
                                                                                     wave="sine", vol=0.4, decay=0.05)),
    "Combo": effect(notes([12, 19, 24], step=0.05, dur=0.25, wave="square", vol=0.35, decay=0.07)),
    "TileFall": effect(tone(260, to=150, dur=0.08, vol=0.7, decay=0.025), noise(0.03, cut=1500, vol=0.3)),
    "TileEntrance": effect([noise(0.03, cut=3500, vol=0.5, at=0.04 * i, decay=0.01, seed=i) for i in range(6)]),
    "Fuse": effect(noise(0.02, cut=5000, hp=1500, vol=0.7, decay=0.006), tone(1800, dur=0.02, vol=0.3, decay=0.005)),
    "Merge": effect(tone(300, to=900, dur=0.15, wave="tri", vol=0.6, decay=0.1), _sparkle(C6, count=2, at=0.12,
                                                                                           vol=0.4)),
    "PowerTile": effect(tone(200, to=1200, dur=0.2, wave="saw", vol=0.35, decay=0.15),
                        notes([12, 19, 24], base=C5, step=0.04, dur=0.3, wave="sine", vol=0.5, at=0.15, decay=0.1,
                              fm=(2.0, 0.6))),
    "TileExplosion": effect(noise(0.5, cut=3000, to=200, vol=1.0, decay=0.14), tone(90, to=35, dur=0.35, vol=0.9,
                                                                                    decay=0.12)),
    # Combat
    "Attack": effect(noise(0.16, cut=7000, to=1500, hp=800, vol=1.0, attack=0.02, decay=0.05)),
    "EnemyDeath": effect(noise(0.3, cut=2500, to=300, vol=0.9, decay=0.08), tone(300, to=90, dur=0.25, vol=0.6,
                                                                                    decay=0.08)),
    "Jump": effect(tone(250, to=700, dur=0.14, wave="square", vol=0.4, decay=0.1)),
    "Headbutt": effect(tone(140, to=60, dur=0.16, vol=1.0, decay=0.05), noise(0.06, cut=1800, vol=0.5)),
    "EnemyBite": effect(noise(0.08, cut=3500, to=1200, vol=0.8, decay=0.03), noise(0.08, cut=3000, to=900, vol=0.8,
                                                                                  at=0.09, decay=0.03, seed=1),
                        tone(160, to=90, dur=0.1, vol=0.5, at=0.09, decay=0.04)),
    "EnemySpit": effect(noise(0.18, cut=1800, to=5000, hp=300, vol=0.8, attack=0.03, decay=0.07)),
    "SpitImpact": effect(noise(0.2, cut=2500, to=500, vol=0.8, decay=0.06), tone(220, to=110, dur=0.1, vol=0.4,
                                                                                    decay=0.04)),
    "EnemyHeal": effect(notes([0, 3, 7, 12], base=A3, step=0.08, dur=0.4, wave="organ", vol=0.5, decay=0.15)),
    "PlayerHeal": effect(notes([0, 4, 7, 12, 16], base=C5, step=0.07, dur=0.4, wave="sine", vol=0.6, decay=0.15,
                               fm=(2.0, 0.3))),
    "Shield": effect(tone(440, dur=0.6, vol=0.8, decay=0.2, fm=(1.41, 3.0)), noise(0.05, cut=4000, vol=0.3)),
    "Confuse": effect(tone(600, to=500, dur=0.5, wave="tri", vol=0.6, decay=0.3, vibrato=(9.0, 0.08))),
    "Lightning": effect(noise(0.05, cut=9000, vol=1.0, decay=0.02), noise(0.6, cut=2500, to=150, vol=0.8, at=0.03,
                                                                              decay=0.2, seed=2)),
    "EnergyCharge": effect(tone(200, to=900, dur=0.45, wave="saw", vol=0.4, attack=0.05, decay=0.5,
                                vibrato=(12.0, 0.02))),
    "SkillCharged": effect(notes([0, 7, 12, 19], base=C5, step=0.05, dur=0.4, wave="sine", vol=0.6, decay=0.12,
                                 fm=(3.0, 0.6))),
    "SkillUsed": effect(_whoosh(0.3, 600, 4500, vol=0.7), notes([0, 4, 7], base=C5, step=0.0, dur=0.45, wave="saw",
                                                              vol=0.25, at=0.12, decay=0.15)),
    "EnemyWarning": effect(tone(880, dur=0.12, wave="square", vol=0.4, decay=0.1),
                           tone(880, dur=0.12, wave="square", vol=0.4, at=0.18, decay=0.1)),
    # Results
    "VictoryJingle": effect(notes([0, 4, 7, None, 4, 7, 12], base=C5, step=0.12, dur=0.4, wave="square", vol=0.35,
                                  decay=0.14),
                            tone(note(12, C5), dur=0.9, wave="square", vol=0.35, at=0.84, decay=0.4),
                            tone(note(-12), dur=1.7, wave="organ", vol=0.3, attack=0.05, decay=0.8)),
    "GameOverJingle": effect(notes([7, 6, 5], base=C4, step=0.3, dur=0.35, wave="reed", vol=0.45, decay=0.2),
                             tone(note(4), to=note(3), dur=1.0, wave="reed", vol=0.45, at=0.9, decay=0.5,
                                  vibrato=(5.0, 0.01))),
}

# Music: loops. Light songs in major keys, dark ones in minor.
_FOUR = "x...x...x...x..."
_BACK = "....x.......x..."
_HATS = "..x...x...x...x."
SOUNDS.update({
    "MarketSong": song(100, note(-5), "major", [0, 5, 3, 4], "r.f.o.f.", "0.1.2.1.3.2.1.2.",
                       {"k": "x.......x.......", "h": _HATS}, lead="tri"),
    "BattleSong": song(126, note(-3), "major", [0, 3, 4, 4], "rrfrorfr", "02130213",
                       {"k": _FOUR, "s": _BACK, "h": "x.x.x.x.x.x.x.x."}, lead="square", arp_octave=12),
    "BossSong": song(138, note(-3), "minor", [0, 5, 6, 4], "rrrrorrr", "0123210301232103",
                     {"k": "x..x..x.x..x..x.", "s": _BACK, "h": "xoxoxoxoxoxoxoxo"}, lead="saw"),
    "ArenaSong": song(132, note(-1), "major", [0, 4, 5, 3], "r.rfr.ro", "0.2.1.3.2.1.0.2.",
                      {"k": _FOUR, "s": "....x..x....x...", "h": _HATS}, lead="square"),
    "ChestMusic": song(110, note(0), "major", [0, 3], "r...f...", "0123321001233210",
                       {"h": "x.o.x.o.x.o.x.o."}, lead="sine", arp_octave=24),
    "VictoryShimmer": song(90, note(0), "major", [0, 3], "........", "0.1.2.3.2.1.0.1.", {}, lead="sine",
                           arp_octave=24, pad_vol=0.3),
    "DarkMarketSong": song(92, note(-3), "minor", [0, 5, 3, 4], "r.f.o.f.", "0.1.2.1.3.2.1.2.",
                           {"k": "x.......x.......", "h": _HATS}, lead="reed", swing=0.3),
    "DarkBattleSong": song(120, note(-4), "minor", [0, 6, 5, 4], "rrfrorfr", "02130213",
                           {"k": _FOUR, "s": _BACK, "h": "x.x.x.x.x.x.x.x."}, lead="reed"),
    "DarkBossSong": song(144, note(-6), "minor", [0, 1, 5, 4], "rrrrrrro", "0123210301232103",
                         {"k": "x.xx..x.x.xx..x.", "s": _BACK, "h": "xoxoxoxoxoxoxoxo"}, lead="saw"),
    "GameOverShimmer": song(70, note(-3), "minor", [0, 5], "r.......", "0...1...2...1...", {}, lead="sine",
                            arp_octave=12, pad_vol=0.3),
})


# ---------------------------------------------------------------------------
# Output
# ---------------------------------------------------------------------------
def synthesise(definition):
    """The samples (floats, peak PEAK times the gain) and the rate of one sound."""
    kind, body = definition[0], definition[1:]
    if kind == "song":
        params = body[0]
        layers, seconds = _song_layers(params)
        buf = [0.0] * int(seconds * MUSIC_RATE)
        for layer in layers:
            _render(layer, buf, MUSIC_RATE, wrap=True)
        return _normalise(buf, PEAK * params["gain"]), MUSIC_RATE
    layers, gain = body
    buf = [0.0] * (int(_length(layers) * EFFECT_RATE) + 1)
    for layer in layers:
        _render(layer, buf, EFFECT_RATE, wrap=False)
    return _normalise(buf, PEAK * gain), EFFECT_RATE


def wav_bytes(samples, rate):
    """A 16-bit mono PCM RIFF/WAVE file."""
    pcm = bytearray()
    for v in samples:
        q = int(v * 32767.0 + (0.5 if v >= 0 else -0.5))
        pcm += struct.pack("<h", max(-32768, min(32767, q)))
    header = b"RIFF" + struct.pack("<I", 36 + len(pcm)) + b"WAVE"
    header += b"fmt " + struct.pack("<IHHIIHH", 16, 1, 1, rate, rate * 2, 2, 16)
    header += b"data" + struct.pack("<I", len(pcm))
    return header + bytes(pcm)


_ENTRY = re.compile(r'static\s+constexpr\s+const\s+char\s*\*\s*(\w+)\s*=\s*"([^"]+)"\s*;')


def clip_paths(header_path):
    """(name, clip path) of every sound AudioConfig declares, in file order."""
    with open(header_path, encoding="utf-8") as f:
        return _ENTRY.findall(f.read())


def bundle_path(clip_path):
    """Where the sound manager looks for a clip: its bundle under the streaming assets."""
    return "StreamingAssets/AssetBundle/Android/" + clip_path.lower()


def generate(out_dir, header_path):
    entries = clip_paths(header_path)
    missing = [name for name, _ in entries if name not in SOUNDS]
    if missing:
        raise SystemExit("gen_sounds: no sound defined for " + ", ".join(missing))
    written = []
    for name, path in entries:
        rel = bundle_path(path)
        samples, rate = synthesise(SOUNDS[name])
        full = os.path.join(out_dir, rel)
        os.makedirs(os.path.dirname(full), exist_ok=True)
        with open(full, "wb") as f:
            f.write(wav_bytes(samples, rate))
        written.append(rel)
    return written


def main():
    ap = argparse.ArgumentParser(description=__doc__.splitlines()[0])
    here = os.path.dirname(os.path.abspath(__file__))
    ap.add_argument("--out", default=os.path.join(here, "..", "resources"))
    ap.add_argument("--config", default=os.path.join(here, "..", "shell", "audio", "AudioConfig.h"),
                    help="the header that lists the clip paths")
    args = ap.parse_args()
    for rel in generate(os.path.abspath(args.out), args.config):
        print(rel)


if __name__ == "__main__":
    sys.exit(main())
