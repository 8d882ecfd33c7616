#!/usr/bin/env python3
"""Synthesises every sound of the game and writes them as WAV files.

Effects go to assets/Sound/ShotSound/{name}.wav, music to assets/Sound/BGM/.
Mono, 22050 Hz, 16-bit. Every sound has its own fixed seed, so a run always
writes the same files. Python 3 standard library only.

    python3 tools/make_sounds.py [--out assets] [--only NAME ...] [--list]
"""

import argparse
import math
import os
import random
import struct
import sys
import wave

SR = 22050
TAU = 2.0 * math.pi


# --- building blocks -----------------------------------------------------------

def frames(seconds):
    return max(1, int(round(seconds * SR)))


def silence(seconds):
    return [0.0] * frames(seconds)


def osc(seconds, f0, f1=None, shape="sine", vibrato=(0.0, 0.0), phase=0.0):
    """Oscillator gliding exponentially from f0 to f1; vibrato is (rate Hz, depth semitones)."""
    n = frames(seconds)
    f1 = f0 if f1 is None else f1
    ratio = f1 / f0
    vrate, vdepth = vibrato
    out = [0.0] * n
    ph = phase
    for i in range(n):
        t = i / n
        f = f0 * (ratio ** t)
        if vdepth:
            f *= 2.0 ** (vdepth * math.sin(TAU * vrate * i / SR) / 12.0)
        ph += f / SR
        ph -= math.floor(ph)
        if shape == "sine":
            v = math.sin(TAU * ph)
        elif shape == "square":
            v = 1.0 if ph < 0.5 else -1.0
        elif shape == "pulse25":
            v = 1.0 if ph < 0.25 else -1.0
        elif shape == "saw":
            v = 2.0 * ph - 1.0
        elif shape == "tri":
            v = 4.0 * ph - 1.0 if ph < 0.5 else 3.0 - 4.0 * ph
        else:
            raise ValueError(shape)
        out[i] = v
    return out


def noise(seconds, rng):
    return [rng.uniform(-1.0, 1.0) for _ in range(frames(seconds))]


def biquad(x, kind, freq, q=0.707):
    """RBJ cookbook filter: lowpass, highpass or bandpass (constant peak gain)."""
    freq = min(freq, SR * 0.45)
    w = TAU * freq / SR
    cw, sw = math.cos(w), math.sin(w)
    alpha = sw / (2.0 * q)
    if kind == "lp":
        b0, b1, b2 = (1 - cw) / 2, 1 - cw, (1 - cw) / 2
    elif kind == "hp":
        b0, b1, b2 = (1 + cw) / 2, -(1 + cw), (1 + cw) / 2
    elif kind == "bp":
        b0, b1, b2 = alpha, 0.0, -alpha
    else:
        raise ValueError(kind)
    a0, a1, a2 = 1 + alpha, -2 * cw, 1 - alpha
    b0, b1, b2, a1, a2 = b0 / a0, b1 / a0, b2 / a0, a1 / a0, a2 / a0
    out = [0.0] * len(x)
    x1 = x2 = y1 = y2 = 0.0
    for i, v in enumerate(x):
        y = b0 * v + b1 * x1 + b2 * x2 - a1 * y1 - a2 * y2
        x2, x1, y2, y1 = x1, v, y1, y
        out[i] = y
    return out


def lp(x, f, q=0.707):
    return biquad(x, "lp", f, q)


def hp(x, f, q=0.707):
    return biquad(x, "hp", f, q)


def bp(x, f, q=1.0):
    return biquad(x, "bp", f, q)


def decay(x, seconds, attack=0.002):
    """Exponential decay to -60 dB over `seconds`, with a short linear attack."""
    k = math.log(1000.0) / max(seconds * SR, 1.0)
    a = max(1, int(attack * SR))
    return [v * min(1.0, (i + 1) / a) * math.exp(-k * i) for i, v in enumerate(x)]


def envelope(x, points):
    """Piecewise-linear gain over time: points are (seconds, gain), sorted."""
    out = [0.0] * len(x)
    j = 0
    for i, v in enumerate(x):
        t = i / SR
        while j + 1 < len(points) and points[j + 1][0] <= t:
            j += 1
        if j + 1 < len(points):
            (t0, g0), (t1, g1) = points[j], points[j + 1]
            g = g0 + (g1 - g0) * ((t - t0) / (t1 - t0) if t1 > t0 else 1.0)
        else:
            g = points[-1][1]
        out[i] = v * g
    return out


def gain(x, g):
    return [v * g for v in x]


def add(dst, src, at=0.0, g=1.0, wrap=False):
    """Mixes src into dst from `at` seconds; grows dst, or wraps around it for loops."""
    start = int(round(at * SR))
    n = len(dst)
    for i, v in enumerate(src):
        j = start + i
        if wrap:
            dst[j % n] += v * g
        else:
            if j >= len(dst):
                dst.extend([0.0] * (j - len(dst) + 1))
            dst[j] += v * g
    return dst


def mix(*layers):
    out = []
    for layer in layers:
        add(out, layer)
    return out


def am(x, rate, depth, rng=None):
    """Amplitude wobble; with rng the wobble rate drifts, like a crowd breathing."""
    out = [0.0] * len(x)
    ph = rng.random() if rng else 0.0
    r = rate
    for i, v in enumerate(x):
        if rng and i % 512 == 0:
            r = max(0.5, r + rng.uniform(-0.4, 0.4))
        ph += r / SR
        out[i] = v * (1.0 - depth * (0.5 + 0.5 * math.sin(TAU * ph)))
    return out


def normalize(x, peak=0.89, loudness=0.2):
    """Scales to a common loudness (RMS), never past `peak`."""
    m = max((abs(v) for v in x), default=0.0)
    if m == 0:
        return x
    rms = math.sqrt(sum(v * v for v in x) / len(x))
    g = min(peak / m, loudness / rms)
    return [v * g for v in x]


def remove_dc(x, loop=False):
    """20 Hz high-pass; a loop is filtered twice over so its seam carries no step."""
    src = x + x if loop else x
    out = [0.0] * len(src)
    k = math.exp(-TAU * 20.0 / SR)
    px = py = 0.0
    for i, v in enumerate(src):
        py = v - px + k * py
        px = v
        out[i] = py
    return out[len(x):] if loop else out


def fade_edges(x, fade_in=0.002, fade_out=0.01):
    n = len(x)
    a, b = min(n, frames(fade_in)), min(n, frames(fade_out))
    for i in range(a):
        x[i] *= i / a
    for i in range(b):
        x[n - 1 - i] *= i / b
    return x


def note_hz(name):
    """'A4' -> 440; sharps with '#', flats with 'b'."""
    names = {"C": -9, "D": -7, "E": -5, "F": -4, "G": -2, "A": 0, "B": 2}
    semis = names[name[0]]
    rest = name[1:]
    if rest.startswith("#"):
        semis, rest = semis + 1, rest[1:]
    elif rest.startswith("b"):
        semis, rest = semis - 1, rest[1:]
    return 440.0 * 2.0 ** ((semis + 12 * (int(rest) - 4)) / 12.0)


# --- instruments ---------------------------------------------------------------

def blip(f, seconds=0.06, shape="sine", f_end=None):
    return decay(osc(seconds, f, f_end, shape), seconds, 0.001)


def pluck(f, seconds, rng, bright=0.5):
    """Karplus-Strong string: a noise burst in a damped delay line."""
    period = max(2, int(round(SR / f)))
    line = [rng.uniform(-1, 1) for _ in range(period)]
    out = [0.0] * frames(seconds)
    damp = 0.5 + 0.49 * bright
    idx = 0
    for i in range(len(out)):
        a = line[idx]
        b = line[(idx + 1) % period]
        line[idx] = damp * a + (1 - damp) * b
        line[idx] *= 0.996
        out[i] = a
        idx = (idx + 1) % period
    return decay(out, seconds * 1.2, 0.001)


def chime(f, seconds, partials=((1, 1.0), (2.76, 0.5), (5.4, 0.25), (8.9, 0.12))):
    out = []
    for mult, amp in partials:
        add(out, decay(osc(seconds, f * mult), seconds / (1 + mult * 0.3)), g=amp)
    return out


def brass(f, seconds, bright=2500.0):
    tone = mix(osc(seconds, f, shape="saw", vibrato=(5.5, 0.12)),
               gain(osc(seconds, f * 1.003, shape="saw"), 0.6))
    tone = lp(tone, bright, 0.9)
    return envelope(tone, [(0, 0), (0.03, 1.0), (max(0.04, seconds - 0.08), 0.8), (seconds, 0)])


def pad(freqs, seconds):
    out = []
    for f in freqs:
        for det in (0.997, 1.003):
            add(out, osc(seconds, f * det, shape="saw"), g=0.25)
    out = lp(out, 1800)
    return envelope(out, [(0, 0), (0.05, 1), (seconds - 0.1, 0.8), (seconds, 0)])


def kick_drum(seconds=0.25):
    body = decay(osc(seconds, 140, 45), seconds)
    return body


def snare(rng, seconds=0.18):
    return mix(decay(hp(noise(seconds, rng), 1200), seconds * 0.8), gain(decay(osc(seconds, 190), 0.08), 0.5))


def hat(rng, seconds=0.05):
    return gain(decay(hp(noise(seconds, rng), 7000), seconds), 0.5)


def whistle_blast(seconds, rng, pitch=2900.0):
    trill = osc(seconds, pitch, vibrato=(28.0, 0.9))
    breath = gain(bp(noise(seconds, rng), pitch, 3.0), 0.5)
    return envelope(mix(trill, breath), [(0, 0), (0.02, 1), (seconds - 0.04, 0.9), (seconds, 0)])


def crowd(seconds, rng, voices=24, lo=180.0, hi=420.0, glide=1.0, bed=0.6):
    """A crowd: a noise bed through vowel bands plus many voices gliding by `glide`."""
    out = gain(am(bp(noise(seconds, rng), 900, 0.7), 3.0, 0.5, rng), bed)
    add(out, gain(am(bp(noise(seconds, rng), 2400, 1.2), 5.0, 0.6, rng), bed * 0.5))
    for _ in range(voices):
        f = rng.uniform(lo, hi)
        start = rng.uniform(0.0, seconds * 0.3)
        length = seconds - start
        v = osc(length, f, f * glide * rng.uniform(0.95, 1.05), "saw", vibrato=(rng.uniform(4, 7), 0.3))
        v = bp(v, rng.choice((700.0, 1100.0, 1600.0)), 2.0)
        v = envelope(v, [(0, 0), (min(0.25, length * 0.3), 1), (length * 0.7, 0.8), (length, 0)])
        add(out, v, at=start, g=0.35)
    return out


# --- effects ------------------------------------------------------------------

def fx_kick(rng):
    thump = decay(osc(0.22, 160, 48), 0.22)
    slap = decay(lp(noise(0.04, rng), 3500), 0.04, 0.0005)
    return mix(thump, gain(slap, 0.8))


def fx_catch(rng):
    slap = decay(bp(noise(0.12, rng), 1500, 0.8), 0.1, 0.0005)
    thud = decay(osc(0.2, 120, 70), 0.18)
    return mix(slap, gain(thud, 0.7))


def fx_punch(rng):
    return mix(decay(osc(0.2, 110, 55), 0.2), gain(decay(bp(noise(0.1, rng), 900, 1.0), 0.08), 0.9))


def fx_post(rng, base=520.0):
    ring = chime(base, 0.9, ((1, 1.0), (2.67, 0.6), (4.98, 0.35), (7.5, 0.2)))
    hit = decay(bp(noise(0.05, rng), 3000, 1.0), 0.04, 0.0005)
    return mix(ring, gain(hit, 0.8))


def fx_net(rng):
    swish = envelope(hp(noise(0.45, rng), 1800), [(0, 0), (0.05, 1), (0.45, 0)])
    rustle = am(bp(noise(0.45, rng), 4000, 1.5), 23.0, 0.8)
    return mix(gain(swish, 0.7), gain(envelope(rustle, [(0, 0), (0.08, 1), (0.45, 0)]), 0.6))


def fx_ground(rng, f=95.0):
    thud = decay(osc(0.18, f * 1.4, f), 0.16)
    grass = decay(lp(noise(0.08, rng), 1200), 0.07, 0.001)
    return mix(thud, gain(grass, 0.6))


def fx_fence(rng, f=300.0):
    knock = decay(bp(noise(0.25, rng), f * 2.2, 4.0), 0.2, 0.0005)
    body = decay(mix(osc(0.3, f), gain(osc(0.3, f * 2.3), 0.4)), 0.25)
    return mix(gain(knock, 1.2), body)


def fx_arpeggio(notes, step, length, shape="square", cutoff=5000.0):
    out = []
    for i, n in enumerate(notes):
        add(out, lp(blip(note_hz(n), length, shape), cutoff), at=i * step, g=0.5)
    return out


def fx_fanfare(rng):
    out = []
    for t, chord, d in ((0.0, ("G4", "B4", "D5"), 0.14), (0.16, ("G4", "B4", "D5"), 0.14),
                        (0.32, ("C5", "E5", "G5"), 0.8)):
        for n in chord:
            add(out, brass(note_hz(n), d), at=t, g=0.3)
    add(out, fx_arpeggio(("C6", "E6", "G6", "C7"), 0.05, 0.25, "tri"), at=0.35, g=0.4)
    return out


def fx_win(rng):
    out = []
    melody = (("C5", 0.12), ("E5", 0.12), ("G5", 0.12), ("C6", 0.36), ("B5", 0.12), ("C6", 0.6))
    t = 0.0
    for n, d in melody:
        add(out, lp(envelope(osc(d + 0.05, note_hz(n), shape="square"),
                             [(0, 0), (0.01, 1), (d, 0.7), (d + 0.05, 0)]), 3500), at=t, g=0.4)
        t += d
    for n in ("C4", "E4", "G4"):
        add(out, pad([note_hz(n)], t), g=0.5)
    return out


def fx_fail(rng):
    """A falling four-note horn line; the last note wobbles."""
    out = []
    t = 0.0
    for n, d in (("G4", 0.3), ("F#4", 0.3), ("F4", 0.3), ("E4", 0.9)):
        tone = brass(note_hz(n), d, 1400)
        if d > 0.5:
            tone = [v * (1 + 0.3 * math.sin(TAU * 6 * i / SR)) for i, v in enumerate(tone)]
        add(out, tone, at=t, g=0.6)
        t += d
    return out


def fx_whoosh(rng, seconds=0.3, f0=400.0, f1=3000.0):
    x = noise(seconds, rng)
    out = [0.0] * len(x)
    # Swept band: filter short blocks with a rising centre.
    block = 256
    for s in range(0, len(x), block):
        t = s / len(x)
        seg = bp(x[max(0, s - 512):s + block], f0 * (f1 / f0) ** t, 2.0)[-min(block, len(x) - s):]
        for i, v in enumerate(seg):
            out[s + i] = v
    return envelope(out, [(0, 0), (seconds * 0.4, 1), (seconds, 0)])


def fx_firecracker(rng):
    out = silence(1.3)
    t = 0.0
    while t < 1.1:
        pop = decay(bp(noise(0.06, rng), rng.uniform(1500, 4000), 0.8), rng.uniform(0.02, 0.06), 0.0003)
        add(out, pop, at=t, g=rng.uniform(0.4, 1.0))
        t += rng.expovariate(18.0)
    add(out, decay(lp(noise(0.4, rng), 300), 0.35), g=0.8)
    return out


def fx_fire_shot(rng):
    roar = envelope(lp(noise(0.7, rng), 700), [(0, 0), (0.05, 1), (0.7, 0)])
    crackle = am(hp(noise(0.7, rng), 2500), 31.0, 0.9)
    return mix(fx_kick(rng), gain(roar, 0.9), gain(envelope(crackle, [(0, 0), (0.1, 0.6), (0.7, 0)]), 0.5),
               gain(fx_whoosh(rng, 0.6, 300, 2500), 0.6))


def fx_vuvuzela(rng):
    f = note_hz("Bb3")
    tone = mix(osc(1.2, f, shape="saw", vibrato=(3.0, 0.08)), gain(osc(1.2, f * 2.005, shape="saw"), 0.3))
    tone = lp(tone, 1800, 2.0)
    return envelope(tone, [(0, 0), (0.08, 1), (1.0, 0.9), (1.2, 0)])


def fx_panting(rng):
    out = silence(1.1)
    for i in range(5):
        f = 900 if i % 2 == 0 else 1300
        breath = envelope(bp(noise(0.16, rng), f, 1.5), [(0, 0), (0.05, 1), (0.16, 0)])
        add(out, breath, at=i * 0.21)
    return out


def fx_coin_drop(rng):
    out = []
    t, g = 0.0, 1.0
    for _ in range(5):
        add(out, chime(2400 * rng.uniform(0.98, 1.02), 0.15, ((1, 1), (2.4, 0.5), (3.9, 0.3))), at=t, g=g)
        t += 0.11 * g + 0.02
        g *= 0.7
    return out


def fx_coin_up(rng):
    return mix(blip(note_hz("B5"), 0.09, "square"),
               add([], decay(osc(0.3, note_hz("E6"), shape="square"), 0.3), at=0.07))


def fx_level_up(rng):
    out = fx_arpeggio(("C5", "E5", "G5", "C6", "E6", "G6"), 0.07, 0.3, "square", 4500)
    add(out, chime(note_hz("C7"), 0.5), at=0.42, g=0.3)
    return out


def fx_combo(rng):
    out = []
    for i in range(4):
        add(out, blip(700 * 1.26 ** i, 0.08, "pulse25", 900 * 1.26 ** i), at=i * 0.06, g=0.5)
    return out


def fx_double(rng):
    return mix(blip(600, 0.15, "square", 1200), add([], blip(800, 0.2, "square", 1600), at=0.15))


def fx_big_ball(rng):
    boing = envelope(osc(0.6, 120, 480, "sine", vibrato=(9.0, 0.5)), [(0, 0), (0.02, 1), (0.45, 0.8), (0.6, 0)])
    return mix(boing, gain(fx_whoosh(rng, 0.5, 200, 1500), 0.4))


def fx_star(rng):
    out = chime(note_hz("E6"), 0.6)
    add(out, chime(note_hz("B6"), 0.5), at=0.06, g=0.6)
    add(out, gain(decay(hp(noise(0.3, rng), 6000), 0.3), 0.3))
    return out


def fx_logo_ci(rng):
    out = []
    for i, n in enumerate(("C5", "G5", "E6")):
        add(out, chime(note_hz(n), 1.2), at=i * 0.1, g=0.5)
    add(out, pad([note_hz("C4"), note_hz("G4")], 1.3), g=0.6)
    return out


def fx_target(rng):
    return mix(chime(note_hz("A5"), 0.3), add([], chime(note_hz("E5"), 0.45), at=0.16))


def fx_goal_signal(rng, extra=False):
    notes = ("C6", "E6", "G6", "C7", "E7") if extra else ("E6", "G6", "C7")
    out = fx_arpeggio(notes, 0.06, 0.35, "tri")
    if extra:
        add(out, gain(fx_star(rng), 0.6), at=0.25)
    return out


def fx_bonus(rng):
    out = fx_arpeggio(("G5", "C6", "E6", "G6", "C7"), 0.08, 0.3, "tri")
    add(out, fx_star(rng), at=0.4, g=0.6)
    return out


def fx_menu_sting(rng, fast=False):
    bpm = 180.0 if fast else 120.0
    beat = 60.0 / bpm
    out = []
    melody = ("C5", "E5", "G5", "E5", "F5", "A5", "G5", "C6")
    for i, n in enumerate(melody):
        add(out, pluck(note_hz(n), beat * 1.5, rng, 0.7), at=i * beat * 0.5, g=0.5)
    for i, n in enumerate(("C3", "F3", "G3", "C3")):
        add(out, lp(osc(beat, note_hz(n), shape="tri"), 800), at=i * beat, g=0.5)
    return out


def fx_crowd_out(rng):
    return crowd(1.5, rng, voices=20, lo=200, hi=380, glide=0.7, bed=0.5)


def fx_crowd_goal(rng):
    x = crowd(2.0, rng, voices=32, lo=250, hi=520, glide=1.15, bed=0.8)
    return envelope(x, [(0, 0), (0.15, 1), (1.5, 0.9), (2.0, 0)])


def fx_sighs(rng):
    x = crowd(1.3, rng, voices=18, lo=220, hi=360, glide=0.6, bed=0.3)
    return envelope(x, [(0, 0), (0.2, 1), (1.3, 0)])


def fx_scream(rng, lo, hi, glide, seconds):
    x = crowd(seconds, rng, voices=16, lo=lo, hi=hi, glide=glide, bed=0.5)
    return envelope(x, [(0, 0), (0.1, 1), (seconds * 0.7, 0.8), (seconds, 0)])


def click(f, seconds=0.05, shape="sine"):
    return mix(blip(f, seconds, shape), gain(blip(f * 2, seconds * 0.5, "sine"), 0.3))


def fx_count_beep(rng):
    return envelope(osc(0.2, 880, shape="square"), [(0, 0), (0.005, 0.5), (0.15, 0.5), (0.2, 0)])


EFFECTS = {
    # Pool names of the sound table and the sound service's fixed names.
    "Kick_Sound": fx_kick,
    "goalkeeper_catch": fx_catch,
    "whistle": lambda r: whistle_blast(0.6, r),
    "crowd_goal": fx_crowd_goal,
    "crowd_out": fx_crowd_out,
    "button": lambda r: click(1200),
    "ball_hit_bar": fx_post,
    "ball_hit_bar 1": lambda r: fx_post(r, 560.0),
    "InGame_NetHit02": fx_net,
    "ball_hit_goal_signal": lambda r: fx_goal_signal(r),
    "ball_hit_goal_extra_signal": lambda r: fx_goal_signal(r, True),
    "BG_Football_Menu": lambda r: fx_menu_sting(r),
    "BG_Football_Fast": lambda r: fx_menu_sting(r, True),
    "SOUND_SLIDE_POPUP": lambda r: fx_whoosh(r, 0.3),
    "SOUND_BUTTON": lambda r: click(900, 0.06, "tri"),
    "SOUND_MISSION_CLEAR": fx_fanfare,
    "SOUND_TARGET": fx_target,
    "SOUND_RESULT_WIN": fx_win,
    "bonus": fx_bonus,
    "Keeper_Punch_01": fx_punch,
    "InGame_StartCount": fx_count_beep,
    "InGame_StartWhistle": lambda r: whistle_blast(0.8, r),
    "InGame_EndWhistle": lambda r: mix(whistle_blast(0.25, r),
                                       add([], whistle_blast(0.25, r), at=0.35),
                                       add([], whistle_blast(0.8, r), at=0.7)),
    "InGame_Sighs": fx_sighs,
    "InGame_PantingMale": fx_panting,
    "InGame_BuBuJella": fx_vuvuzela,
    "InGame_Scrim00": lambda r: fx_scream(r, 300, 600, 1.2, 1.2),
    "InGame_Scrim01": lambda r: fx_scream(r, 250, 450, 1.0, 1.4),
    "InGame_Scrim02": lambda r: fx_scream(r, 350, 700, 1.3, 1.0),
    "InGame_Scrim03": lambda r: fx_scream(r, 200, 400, 0.8, 1.3),
    "InGame_Scrim04": lambda r: fx_scream(r, 280, 550, 1.1, 1.5),
    "InGame_Firecracker_Medium": fx_firecracker,
    "Ground01": lambda r: fx_ground(r, 90.0),
    "Ground02": lambda r: fx_ground(r, 105.0),
    "Ground03": lambda r: fx_ground(r, 80.0),
    "Pence00": lambda r: fx_fence(r, 280.0),
    "Pence01": lambda r: fx_fence(r, 330.0),
    "Pence02": lambda r: fx_fence(r, 240.0),
    "InGame_MissionFail": fx_fail,
    "FireShot": fx_fire_shot,
    "GK_LevelUp": fx_level_up,
    "Combo_Up": fx_combo,
    "double_score": fx_double,
    "big_ball": fx_big_ball,
    "ScoreCount": lambda r: click(1800, 0.04, "square"),
    "SOUND_RESULT_STAR": fx_star,
    "menu move": lambda r: fx_whoosh(r, 0.22, 800, 4000),
    "coin_drop": fx_coin_drop,
    "coin up": fx_coin_up,
    "SOUND_ci": fx_logo_ci,
    "Click02": lambda r: click(1000),
    "OpenMenu": lambda r: mix(click(600, 0.08, "tri"), add([], click(900, 0.08, "tri"), at=0.05)),
    "Click04": lambda r: click(1500, 0.04),
    "menu_select_2": lambda r: click(1300, 0.07, "tri"),
}


# --- music --------------------------------------------------------------------

def render_song(bpm, bars, chords, melody, rng, drums="pop", lead="pluck", bass_shape="tri"):
    """A seamless loop: bars of 4 beats; notes that ring past the end wrap to the start."""
    beat = 60.0 / bpm
    length = bars * 4 * beat
    out = silence(length)
    for bar in range(bars):
        root, triad = chords[bar % len(chords)]
        t0 = bar * 4 * beat
        add(out, pad([note_hz(n) for n in triad], 4 * beat), at=t0, g=0.22, wrap=True)
        for b in range(8):
            n = root if b % 4 != 3 else triad[0][:-1] + str(int(triad[0][-1]) - 1)
            tone = envelope(lp(osc(beat * 0.45, note_hz(n), shape=bass_shape), 900),
                            [(0, 0), (0.01, 1), (beat * 0.35, 0.7), (beat * 0.45, 0)])
            add(out, tone, at=t0 + b * beat * 0.5, g=0.45, wrap=True)
        for b in range(4):
            t = t0 + b * beat
            if drums == "pop":
                if b in (0, 2):
                    add(out, kick_drum(), at=t, g=0.8, wrap=True)
                if b in (1, 3):
                    add(out, snare(rng), at=t, g=0.45, wrap=True)
            elif drums == "march":
                add(out, kick_drum(), at=t, g=0.7, wrap=True)
                add(out, snare(rng, 0.1), at=t + beat * 0.5, g=0.3, wrap=True)
            elif drums == "busy":
                add(out, kick_drum(), at=t, g=0.8, wrap=True)
                if b % 2 == 1:
                    add(out, snare(rng), at=t, g=0.5, wrap=True)
                add(out, kick_drum(0.15), at=t + beat * 0.75, g=0.4, wrap=True)
            for h in range(2):
                add(out, hat(rng), at=t + h * beat * 0.5, g=0.35 if h == 0 else 0.22, wrap=True)
    t = 0.0
    for n, d in melody:
        if n != "-":
            dur = d * beat
            if lead == "pluck":
                tone = pluck(note_hz(n), dur + 0.2, rng, 0.8)
            else:
                tone = lp(envelope(osc(dur, note_hz(n), shape="pulse25", vibrato=(5.0, 0.1)),
                                   [(0, 0), (0.01, 1), (dur * 0.8, 0.7), (dur, 0)]), 3000)
            add(out, tone, at=t, g=0.3, wrap=True)
        t += d * beat
    return out


def music_lobby(rng):
    chords = [("C3", ("C4", "E4", "G4")), ("A2", ("A3", "C4", "E4")),
              ("F2", ("F3", "A3", "C4")), ("G2", ("G3", "B3", "D4"))]
    melody = [("E5", 1), ("G5", 0.5), ("E5", 0.5), ("C5", 1), ("D5", 1),
              ("E5", 0.5), ("C5", 0.5), ("A4", 1), ("-", 1), ("C5", 1),
              ("F5", 1), ("E5", 0.5), ("D5", 0.5), ("C5", 1), ("A4", 1),
              ("B4", 1), ("D5", 1), ("G5", 2)]
    return render_song(132, 4, chords, melody, rng, "pop", "pluck")


def music_ingame0(rng):
    chords = [("A2", ("A3", "C4", "E4")), ("F2", ("F3", "A3", "C4")),
              ("C3", ("C4", "E4", "G4")), ("G2", ("G3", "B3", "D4"))]
    melody = [("A4", 0.5), ("C5", 0.5), ("E5", 1), ("D5", 0.5), ("C5", 0.5), ("B4", 1),
              ("A4", 0.5), ("F4", 0.5), ("A4", 1), ("C5", 2), ("E5", 1), ("G5", 1),
              ("E5", 1), ("D5", 1), ("B4", 1), ("G4", 1)]
    return render_song(150, 4, chords, melody, rng, "busy", "lead")


def music_ingame1(rng):
    chords = [("D3", ("D4", "F#4", "A4")), ("B2", ("B3", "D4", "F#4")),
              ("G2", ("G3", "B3", "D4")), ("A2", ("A3", "C#4", "E4"))]
    melody = [("F#5", 1), ("A5", 1), ("F#5", 0.5), ("E5", 0.5), ("D5", 1),
              ("B4", 1), ("D5", 1), ("F#5", 2), ("G5", 1), ("F#5", 0.5), ("E5", 0.5),
              ("D5", 1), ("B4", 1), ("E5", 1), ("C#5", 1), ("A4", 2)]
    return render_song(140, 4, chords, melody, rng, "march", "pluck")


def music_ingame2(rng):
    chords = [("E2", ("E3", "G3", "B3")), ("C3", ("C4", "E4", "G4")),
              ("D3", ("D4", "F#4", "A4")), ("B2", ("B3", "D#4", "F#4"))]
    melody = [("E5", 0.5), ("E5", 0.5), ("G5", 0.5), ("E5", 0.5), ("B5", 1), ("A5", 1),
              ("G5", 0.5), ("E5", 0.5), ("C5", 1), ("D5", 1), ("F#5", 1),
              ("A5", 1), ("F#5", 1), ("D#5", 1), ("B4", 1)]
    return render_song(160, 4, chords, melody, rng, "busy", "lead")


def music_success(rng):
    chords = [("C3", ("C4", "E4", "G4")), ("F2", ("F3", "A3", "C4"))]
    melody = [("C5", 0.5), ("E5", 0.5), ("G5", 1), ("E5", 0.5), ("G5", 0.5), ("C6", 2),
              ("A5", 0.5), ("G5", 0.5), ("F5", 1), ("A5", 1), ("G5", 1)]
    return render_song(120, 2, chords, melody, rng, "march", "lead")


def music_logo(rng):
    out = []
    for i, n in enumerate(("G4", "C5", "E5", "G5")):
        add(out, chime(note_hz(n), 1.6), at=i * 0.12, g=0.4)
    add(out, pad([note_hz("C4"), note_hz("E4"), note_hz("G4")], 2.5), g=0.6)
    out = out[:frames(2.5)]
    return envelope(out, [(0, 1), (2.0, 1), (2.5, 0)])


MUSIC = {
    "LobbyMusic": music_lobby,
    "InGame_BGM0": music_ingame0,
    "InGame_BGM1": music_ingame1,
    "InGame_BGM2": music_ingame2,
    "InGame_MissionSuccess": music_success,
    "LogoMusic": music_logo,
}
LOOPS = {"LobbyMusic", "InGame_BGM0", "InGame_BGM1", "InGame_BGM2", "InGame_MissionSuccess"}


# --- output -------------------------------------------------------------------

def seed_of(name):
    """A seed from the name alone, the same on every machine (str hash is salted)."""
    h = 2166136261
    for ch in name.encode("utf-8"):
        h = ((h ^ ch) * 16777619) & 0xFFFFFFFF
    return h ^ 0x5EED


def write_wav(path, samples):
    os.makedirs(os.path.dirname(path), exist_ok=True)
    data = bytearray()
    for v in samples:
        s = int(round(max(-1.0, min(1.0, v)) * 32767.0))
        data += struct.pack("<h", s)
    with wave.open(path, "wb") as w:
        w.setnchannels(1)
        w.setsampwidth(2)
        w.setframerate(SR)
        w.writeframes(bytes(data))


def render(name, fn, loop):
    samples = fn(random.Random(seed_of(name)))
    samples = remove_dc(samples, loop)
    if loop:
        return normalize(samples, 0.8, 0.15)  # no fades: the loop's ends meet
    return fade_edges(normalize(samples))


def main(argv):
    here = os.path.dirname(os.path.abspath(__file__))
    parser = argparse.ArgumentParser(description=__doc__.splitlines()[0])
    parser.add_argument("--out", default=os.path.join(here, "..", "assets"), help="asset root")
    parser.add_argument("--only", nargs="*", help="render only these names")
    parser.add_argument("--list", action="store_true", help="print the names and exit")
    args = parser.parse_args(argv)

    jobs = [(n, f, os.path.join("Sound", "ShotSound", n + ".wav"), False) for n, f in EFFECTS.items()]
    jobs += [(n, f, os.path.join("Sound", "BGM", n + ".wav"), n in LOOPS) for n, f in MUSIC.items()]
    if args.list:
        for _, _, rel, _ in jobs:
            print(rel)
        return 0
    unknown = set(args.only or []) - {j[0] for j in jobs}
    if unknown:
        print("unknown sound(s): " + ", ".join(sorted(unknown)), file=sys.stderr)
        return 2
    total = 0
    for name, fn, rel, loop in jobs:
        if args.only and name not in args.only:
            continue
        samples = render(name, fn, loop)
        path = os.path.join(args.out, rel)
        write_wav(path, samples)
        total += 44 + 2 * len(samples)
        print("%-48s %6.2f s" % (rel, len(samples) / SR))
    print("%d bytes" % total)
    return 0


if __name__ == "__main__":
    sys.exit(main(sys.argv[1:]))
