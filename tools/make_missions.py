#!/usr/bin/env python3
"""Writes the mission table: 1,000 stages in the 52-column CSV that the game
loads (assets/mission/MissionTable.csv).

The stages climb from a ball straight in front of an empty goal to far,
off-centre free kicks over a five-man wall against a strong keeper, with
small targets, short clocks and few spare shots. Each stage's objective line
is written in the 14 interface languages from the localization table's phrase
texts (assets/localization/texts.csv), joined in the order and with the
numbers of the game's own English objective builder, so a stage reads the
same whatever language shows it.

Deterministic: a fixed seed, Python 3 standard library only.
  python3 tools/make_missions.py [--out PATH] [--summary]
"""

import argparse
import csv
import io
import math
import os
import random
import sys

SEED = 20240917
STAGES = 1000

ROOT = os.path.dirname(os.path.dirname(os.path.abspath(__file__)))
DEFAULT_OUT = os.path.join(ROOT, "assets", "mission", "MissionTable.csv")
TEXTS_CSV = os.path.join(ROOT, "assets", "localization", "texts.csv")

COLUMNS = [
    "ID", "ModeIcnNum", "ModeGame", "ModeTarget", "ModeTargetPersent", "ModeTargetSpeed",
    "ModeTargetMinX", "ModeTargetMinY", "ModeTargetMaxX", "ModeTargetMaxY", "ModeBonus",
    "ModeBonusPersent", "ModeBonusVisiblePersent", "ShootCount", "TimeAttack",
    "GoalTargetPathCount", "GoalTargetPathModeNum", "PostNWallSide", "TargetMinScale",
    "TargetMaxScale", "BallMinX", "BallMaxX", "BallMinZ", "BallMaxZ", "GoalKeeper", "InARow",
    "GoalCount", "Score", "PointExactly", "MP", "XP", "WallPersent", "WallCount",
    "WallRandomWidth", "GoalKeeperVisible", "StagePay", "SkillPay", "ZazudovuShootPay",
    "Languge_Ko", "Languge_En", "Languge_Ja", "Languge_Ch", "Languge_Ch_Chs", "Languge_Fr",
    "Languge_Ge", "Languge_Ru", "Languge_Th", "Languge_vi", "Languge_Ital", "Languge_Por",
    "Languge_Spain", "Languge_Indonesia",
]

# Language columns in table order and the localization table's code of each.
LANG_COLUMNS = COLUMNS[38:]
LANG_CODES = ["ko", "en", "ja", "zh-CN", "zh-CHS", "fr", "de-DE", "ru-RU", "th-TH", "vi-VN",
              "it-IT", "pt-PT", "es", "id-ID"]

MODES = ["empty", "arcade", "timeattack", "notmiss", "bonus", "multimode", "none"]
COLORS = ["empty", "blue", "red", "yellow", "none"]
BONUSES = ["empty", "x2", "x4", "x6", "ball", "time", "none"]
AREAS = ["wallSide", "wallConer", "wallTop", "goalPost", "none"]

# The wall pool of the scene holds five men; path layouts 0..2 with three gates each.
MAX_WALL = 5
PATH_LAYOUTS = 3
PATH_GATES = 3
# The shortest kick cycle of a time-attack stage: swipe, flight and the turn delay.
SECONDS_PER_KICK = 4

# The phrase keys of the objective line; their texts come from the
# localization table, one column per language code.
PHRASE_KEYS = [
    "U_개의 공으로", "U_초동안", "U_실수없이", "U_파란색원에", "U_빨간색원에", "U_노란색원에", "U_X2 아이콘에",
    "U_X4 아이콘에", "U_X6 아이콘에", "U_볼 아이콘에", "U_Time 아이콘에", "U_골대 양옆 쪽으로",
    "U_골대 상단 양끝 쪽으로", "U_골대 상단 쪽으로", "U_골 포스트를 맞춰서", "U_개의 원을 통과해서", "U_골키퍼 레벨",
    "U_이상에서", "U_연속", "U_골을 넣으세요", "U_점을 달성하세요",
]


def load_phrases(path):
    """The localization table's text of every phrase key, in LANG_CODES order.
    An empty cell reads as the English text, as the store answers it."""
    with open(path, encoding="utf-8-sig", newline="") as f:
        rows = list(csv.reader(f))
    if not rows:
        raise SystemExit(path + " is empty")
    header = rows[0]
    missing = [code for code in LANG_CODES + ["en"] if code not in header]
    if missing:
        raise SystemExit(path + " has no column for " + ", ".join(missing))
    cols = [header.index(code) for code in LANG_CODES]
    english = header.index("en")
    by_key = {r[0]: r for r in rows[1:] if r}
    table = {}
    for key in PHRASE_KEYS:
        row = by_key.get(key)
        if row is None or len(row) < len(header):
            raise SystemExit(path + " has no full row for the key " + key)
        table[key] = [row[c] if row[c] else row[english] for c in cols]
    return table


def objective_line(m, texts, lang):
    """The objective line of a stage in one language, phrase by phrase as the
    game's English builder joins them (without its "EN_" marker)."""
    t = lambda key: texts[key][lang]
    out = ""
    mode = m["ModeGame"]
    if mode == "arcade":
        out += str(m["ShootCount"]) + t("U_개의 공으로")
    elif mode == "timeattack":
        out += str(m["TimeAttack"]) + t("U_초동안")
    elif mode == "notmiss":
        out += t("U_실수없이")
    out += {"blue": t("U_파란색원에"), "red": t("U_빨간색원에"), "yellow": t("U_노란색원에")}.get(m["ModeTarget"], "")
    out += {"x2": t("U_X2 아이콘에"), "x4": t("U_X4 아이콘에"), "x6": t("U_X6 아이콘에"), "ball": t("U_볼 아이콘에"),
            "time": t("U_Time 아이콘에")}.get(m["ModeBonus"], "")
    out += {"wallSide": t("U_골대 양옆 쪽으로"), "wallConer": t("U_골대 상단 양끝 쪽으로"),
            "wallTop": t("U_골대 상단 쪽으로"), "goalPost": t("U_골 포스트를 맞춰서")}.get(m["PostNWallSide"], "")
    if m["GoalTargetPathCount"] > 0 and m["ShootCount"] > 0:
        out += " " + str(m["GoalTargetPathCount"]) + t("U_개의 원을 통과해서")
    if m["GoalKeeper"] > 0:
        out += t("U_골키퍼 레벨") + str(m["GoalKeeper"]) + t("U_이상에서")
    if m["InARow"] > 0:
        out += t("U_연속")
        out += str(m["InARow"]) if m["GoalCount"] == 1 else " " + str(m["GoalCount"])
        out += t("U_골을 넣으세요")
    else:
        if m["GoalCount"] > 0:
            out += " " + str(m["GoalCount"]) + t("U_골을 넣으세요")
        if m["Score"] > 0:
            out += " " + str(m["Score"]) + t("U_점을 달성하세요")
    return out


# --- reachability of targets -------------------------------------------------

def run_points(n):
    """Points of n plain central goals in a row: the kick after k goals in a row
    is scored with weight max(k, 1), 10 points a unit."""
    return 10 * (1 + n * (n - 1) // 2) if n > 0 else 0


def kicks_for_score(score):
    """Fewest kicks that reach `score` with plain goals in one run."""
    n = 1
    while run_points(n) < score:
        n += 1
    return n


def kicks_for_exact(points):
    """Fewest kicks that land exactly on `points` with plain goals: runs of
    goals, a miss between two runs. None when no such sequence exists."""
    if points <= 0 or points % 10:
        return None
    units = points // 10
    best = [None] * (units + 1)
    best[0] = -1  # no miss before the first run
    for v in range(1, units + 1):
        n = 1
        while run_points(n) // 10 <= v:
            prev = best[v - run_points(n) // 10]
            if prev is not None:
                cost = prev + 1 + n
                if best[v] is None or cost < best[v]:
                    best[v] = cost
            n += 1
    return best[units]


def keeper_goals_to_level(levels):
    """Goals in one run that raise the keeper by `levels` (100 experience a
    level; the k-th goal of a run gives 9 + k)."""
    need, got, n = 100 * levels, 0, 0
    while got < need:
        n += 1
        got += 9 + n
    return n


def kick_budget(m):
    """Kicks a stage allows: None for no limit."""
    if m["ModeGame"] == "arcade":
        return m["ShootCount"]
    if m["ModeGame"] == "timeattack":
        return m["TimeAttack"] // SECONDS_PER_KICK
    return None


def min_kicks(m):
    """Fewest kicks that can clear the stage, or None when it cannot be cleared."""
    if m["GoalCount"] > 0:
        n = m["GoalCount"]
        if m["InARow"] > 0:
            n += m["InARow"] - 1
        lift = m["GoalKeeper"] - m["GoalKeeperVisible"]
        if m["GoalKeeper"] > 0 and lift > 0:
            n += keeper_goals_to_level(lift)
        return n
    if m["Score"] > 0:
        return kicks_for_score(m["Score"])
    if m["PointExactly"] > 0:
        return kicks_for_exact(m["PointExactly"])
    return None


def check_stage(m):
    """Every reason the stage could not be won or would break play."""
    bad = []
    mode = m["ModeGame"]
    if mode not in ("arcade", "timeattack", "notmiss", "bonus"):
        bad.append("mode " + mode)
    if m["GoalCount"] <= 0 and m["Score"] <= 0 and m["PointExactly"] <= 0:
        bad.append("no target: won before the first kick")
    if mode == "timeattack" and m["GoalCount"] <= 0 and m["Score"] <= 0:
        bad.append("time limit without a goal count or score")
    if mode == "timeattack" and m["ModeBonus"] == "ball":
        bad.append("ball icon in a time-attack stage")
    if mode == "notmiss" and m["GoalCount"] <= 0:
        bad.append("not-miss stage without a goal count")
    if mode == "arcade" and m["ShootCount"] <= 0:
        bad.append("arcade stage without shots")
    if m["PointExactly"] > 0 and (m["PointExactly"] % 10 or mode == "notmiss"):
        bad.append("exact score no goal sequence reaches")
    if m["ModeTarget"] in ("blue", "red", "yellow", "none") and m["ModeTargetPersent"] <= 0:
        bad.append("ring colour asked but the ring never shows")
    if m["ModeBonus"] not in ("empty", "none"):
        if m["ModeBonusPersent"] <= 0 or m["ModeBonusVisiblePersent"] <= 0:
            bad.append("bonus icon asked but it never shows")
    if m["ModeBonus"] == "none":
        bad.append("bonus kind none can never be hit")
    if m["GoalKeeper"] > 0 and m["GoalKeeperVisible"] <= 0:
        bad.append("keeper level asked without a keeper")
    if m["InARow"] > 0 and m["GoalCount"] != 1:
        bad.append("goals in a row need a goal count of 1")
    if not 0 <= m["WallCount"] <= MAX_WALL:
        bad.append("wall larger than the pool")
    if m["GoalTargetPathCount"] > 0 and not 0 <= m["GoalTargetPathModeNum"] < PATH_LAYOUTS:
        bad.append("path layout that the scene lacks")
    if not 0 < m["TargetMinScale"] <= m["TargetMaxScale"]:
        bad.append("ring scale range")
    if not (-15 <= m["BallMinX"] <= m["BallMaxX"] <= 15 and 16.5 <= m["BallMinZ"] <= m["BallMaxZ"] <= 35):
        bad.append("ball area")
    need = min_kicks(m)
    budget = kick_budget(m)
    if need is None:
        bad.append("target that no sequence of goals reaches")
    elif budget is not None and need > budget:
        bad.append("needs %d kicks, allows %d" % (need, budget))
    return bad


# --- the stage map -------------------------------------------------------------

TUTORIAL_EASY = (0, 4, 14)


def round_to(x, step):
    return int(round(x / step)) * step


def half(x):
    return round(x * 2) / 2


def base_stage(i):
    d = i / (STAGES - 1)
    return {
        "ID": i, "ModeIcnNum": 0, "ModeGame": "arcade", "ModeTarget": "empty", "ModeTargetPersent": 0,
        "ModeTargetSpeed": 2, "ModeTargetMinX": 2, "ModeTargetMinY": 2, "ModeTargetMaxX": 8,
        "ModeTargetMaxY": 8, "ModeBonus": "empty", "ModeBonusPersent": 0, "ModeBonusVisiblePersent": 0,
        "ShootCount": 10, "TimeAttack": 0, "GoalTargetPathCount": 0, "GoalTargetPathModeNum": 0,
        "PostNWallSide": "none", "TargetMinScale": 0.5, "TargetMaxScale": 0.8, "BallMinX": 0.0,
        "BallMaxX": 0.0, "BallMinZ": 18.0, "BallMaxZ": 18.0, "GoalKeeper": 0, "InARow": 0, "GoalCount": 0,
        "Score": 0, "PointExactly": 0, "MP": 0, "XP": 0, "WallPersent": 0, "WallCount": 0,
        "WallRandomWidth": 0, "GoalKeeperVisible": 0, "StagePay": 0, "SkillPay": round_to(50 + 250 * d, 10),
        "ZazudovuShootPay": 100,
    }


def tutorial(i, m):
    """The first stages teach one thing each and are easy to clear."""
    plans = {
        0: dict(ShootCount=5, GoalCount=1),                                  # the first swipe
        1: dict(ShootCount=6, GoalCount=2, BallMinX=-1.0, BallMaxX=1.0),
        2: dict(ShootCount=6, GoalCount=2, BallMinX=-2.0, BallMaxX=2.0, BallMaxZ=19.0),
        3: dict(ShootCount=6, GoalCount=1, BallMinX=-1.0, BallMaxX=1.0),    # fire-shot skill page
        4: dict(ShootCount=6, GoalCount=1, BallMinX=3.0, BallMaxX=5.0),     # bend the ball
        14: dict(ShootCount=8, GoalCount=2, BallMinX=-3.0, BallMaxX=3.0, BallMaxZ=20.0,  # drag hint
                 WallPersent=0, WallCount=0),
    }
    m.update(plans[i])


def pick(rng, weighted):
    total = sum(w for _, w in weighted)
    x = rng.random() * total
    for item, w in weighted:
        x -= w
        if x < 0:
            return item
    return weighted[-1][0]


def conditions_open(i, mode):
    """Goal conditions a stage may ask for, each from the stage it is introduced."""
    out = []
    if i >= 5: out.append(("ring", "blue"))
    if i >= 15: out.append(("ring", "none"))
    if i >= 25: out.append(("ring", "red"))
    if i >= 60: out.append(("ring", "yellow"))
    if i >= 12: out.append(("icon", "x2"))
    if i >= 22: out.append(("icon", "x4"))
    if i >= 35: out.append(("icon", "x6"))
    if i >= 28 and mode != "timeattack": out.append(("icon", "ball"))
    if i >= 28: out.append(("icon", "time"))
    if i >= 20: out.append(("area", "wallSide"))
    if i >= 30: out.append(("area", "wallTop"))
    if i >= 50: out.append(("area", "wallConer"))
    if i >= 80: out.append(("area", "goalPost"))
    if i >= 35: out.append(("inarow", None))
    if i >= 45: out.append(("keeper", None))
    if i >= 70: out.append(("path", None))
    return out


def make_stage(i, rng):
    d = i / (STAGES - 1)
    boss = i % 10 == 9 and i > 9
    dd = min(1.0, d + (0.06 if boss else 0.0))
    m = base_stage(i)

    # Where the ball lies: straight in front at first, then wider and farther.
    hw = half(1 + 11 * dd + rng.uniform(-1, 1)) if i >= 5 else 1.0
    zmin = half(17 + 5 * dd + rng.uniform(-0.5, 0.5))
    zmax = min(30.0, half(zmin + 1 + 7 * dd))
    m.update(BallMinX=-max(hw, 0.0), BallMaxX=max(hw, 0.0), BallMinZ=max(zmin, 17.0), BallMaxZ=zmax)

    # Wall from stage 10, keeper from stage 15.
    if i >= 10:
        m["WallPersent"] = min(100, round_to(30 + 75 * dd + rng.uniform(-10, 10), 5))
        m["WallCount"] = min(MAX_WALL, 2 + int(dd * 3.2 + rng.random() * 0.5))
        m["WallRandomWidth"] = 1 if rng.random() < 0.7 - 0.7 * dd else 0
    if i >= 15 and not (dd < 0.2 and rng.random() < 0.25):
        m["GoalKeeperVisible"] = max(1, min(9, 1 + int(dd * 8.99 + rng.uniform(-0.8, 0.4))))

    # The ring target: bigger and slower early.
    lo = round(0.5 + 0.6 * dd, 2)
    m.update(TargetMinScale=lo, TargetMaxScale=round(lo + 0.3 + 0.2 * dd, 2),
             ModeTargetSpeed=2 + int(12 * dd) + rng.randint(0, 2),
             ModeTargetMinX=rng.randint(0, 3), ModeTargetMinY=rng.randint(0, 4),
             ModeTargetMaxX=rng.randint(7, 10), ModeTargetMaxY=rng.randint(6, 10),
             ModeTargetPersent=0 if i < 5 else round_to(20 + 20 * dd, 5))
    if i >= 12:
        m.update(ModeBonusPersent=round_to(10 + 20 * dd, 5))

    if i in TUTORIAL_EASY or i in (1, 2, 3):
        tutorial(i, m)
        return finish(i, m, rng, d, boss, "goals", None)

    # Mode of the stage.
    modes = [("arcade", 55)]
    if i >= 7: modes.append(("timeattack", 20))
    if i >= 12: modes.append(("notmiss", 17))
    if i >= 20: modes.append(("bonus", 6))
    mode = pick(rng, modes)
    if i == 41:
        mode = "arcade"
    m["ModeGame"] = mode

    # What clears it.
    kinds = [("goals", 70)]
    if i >= 8 and mode != "notmiss": kinds.append(("score", 20))
    # The objective line names no exact score, so an exact stage keeps its shot count in view.
    if i >= 40 and mode == "arcade": kinds.append(("exact", 8))
    kind = pick(rng, kinds)
    if i == 11:
        mode, kind = "arcade", "score"  # the double-score skill page
        m["ModeGame"] = mode
    if i == 41:
        kind = "goals"

    cond = None
    if kind == "goals":
        chance = 0.0 if i < 5 else min(0.8, 0.3 + 0.6 * d)
        if i == 41:
            cond = ("area", "wallTop")  # the big-ball skill needs an area to home in on
        elif rng.random() < chance:
            cond = pick(rng, [(c, 1) for c in conditions_open(i, mode)])
        if cond and cond[0] == "keeper" and m["GoalKeeperVisible"] <= 0:
            m["GoalKeeperVisible"] = 1
    return finish(i, m, rng, d, boss, kind, cond)


def finish(i, m, rng, d, boss, kind, cond):
    mode = m["ModeGame"]
    slack = 3.0 - 1.6 * d            # kicks allowed per kick a good player needs
    per_goal_sec = 12 - 6 * d        # seconds per needed goal on the clock
    mult = 1.0                       # how much harder one counted goal is

    if cond:
        what, value = cond
        if what == "ring":
            m["ModeTarget"] = value
            m["ModeTargetPersent"] = round_to(100 - 30 * d, 5)
            mult = {"blue": 1.4, "none": 1.3, "red": 1.7, "yellow": 2.2}[value] * 100 / m["ModeTargetPersent"]
        elif what == "icon":
            m["ModeBonus"] = value
            m["ModeBonusPersent"] = 100
            m["ModeBonusVisiblePersent"] = round_to(100 - 50 * d, 5)
            v = m["ModeBonusVisiblePersent"] / 100
            pool = ("x2", "x4", "x6", "time" if mode == "timeattack" else "ball")
            shows = v + (1 - v) * (0.25 if value in pool else 0.0)
            mult = 1.8 / shows
        elif what == "area":
            m["PostNWallSide"] = value
            mult = {"wallSide": 1.4, "wallTop": 1.5, "wallConer": 1.8, "goalPost": 2.5}[value]
        elif what == "path":
            m["GoalTargetPathCount"] = 1 + min(PATH_GATES - 1, int(d * 2.99))
            m["GoalTargetPathModeNum"] = rng.randint(0, PATH_LAYOUTS - 1)
            mult = 1.3 + 0.2 * m["GoalTargetPathCount"]
        elif what == "keeper":
            m["GoalKeeper"] = m["GoalKeeperVisible"]
            mult = 1.1
        # A keeper level on top of another condition in the later stages.
        if what != "keeper" and i >= 300 and m["GoalKeeperVisible"] > 0 and rng.random() < 0.2 + 0.3 * d:
            m["GoalKeeper"] = m["GoalKeeperVisible"]
            mult *= 1.1

    if kind == "goals":
        if cond and cond[0] == "inarow":
            m["InARow"] = 2 + min(3, int(d * 3.5 + rng.random() * 0.5))
            m["GoalCount"] = 1
            need = m["InARow"] * 1.6
        elif "GoalCount" in m and m["GoalCount"] > 0:
            need = m["GoalCount"] * mult   # a tutorial set it
        else:
            top = 4 if mode == "notmiss" else 7
            m["GoalCount"] = max(1, min(top + 1, 1 + int(d * top + rng.uniform(-0.5, 1.0))))
            need = m["GoalCount"] * mult
        if cond and cond[0] == "keeper" and d > 0.5 and rng.random() < 0.3:
            m["GoalKeeper"] = m["GoalKeeperVisible"] + 1  # the keeper must level up first
            need += keeper_goals_to_level(1)
    elif kind == "score":
        goals = 2 + 6 * d + rng.uniform(0, 1)
        per = 30 + 50 * d
        need = goals
        m["Score"] = max(30, round_to(goals * per, 10))
    else:  # exact
        m["PointExactly"] = 10 * (3 + int(d * 20) + rng.randint(0, 4))
        need = kicks_for_exact(m["PointExactly"]) + 1

    if i == 11:
        m["Score"] = 100
        need = 4
    if boss:
        slack *= 0.9

    # Budget of the mode: shots, seconds, or no limit at all.
    if i in TUTORIAL_EASY or i in (1, 2, 3):
        pass  # the tutorial plan set its shots
    elif mode == "arcade" or mode == "bonus":
        m["ShootCount"] = max(3, math.ceil(need * slack))
    elif mode == "timeattack":
        m["TimeAttack"] = max(20, round_to(need * per_goal_sec + 2.5, 5))
        m["ShootCount"] = max(1, m["TimeAttack"] // SECONDS_PER_KICK)
    else:  # notmiss: the first miss ends it; the count is the par for the stars
        m["ShootCount"] = max(1, m["GoalCount"])

    # A budget never falls short of the fewest kicks that can clear the stage.
    least = min_kicks(m)
    if mode == "arcade" or mode == "bonus":
        m["ShootCount"] = max(m["ShootCount"], least + 1)
    elif mode == "timeattack":
        while m["TimeAttack"] // SECONDS_PER_KICK < least + 1:
            m["TimeAttack"] += 5
        m["ShootCount"] = max(1, m["TimeAttack"] // SECONDS_PER_KICK)
    if kind == "score" and mode in ("arcade", "bonus", "timeattack"):
        m["Score"] = min(m["Score"], round_to(run_points(kick_budget(m) or m["ShootCount"]) * 0.9 - 5, 10))

    # The ticket picture on the stage map.
    if mode == "timeattack":
        m["ModeIcnNum"] = 3
    elif m["PointExactly"] > 0:
        m["ModeIcnNum"] = 4
    elif m["GoalTargetPathCount"] > 0:
        m["ModeIcnNum"] = 5
    elif m["Score"] > 0:
        m["ModeIcnNum"] = 1
    elif m["ModeTarget"] != "empty" or m["ModeBonus"] != "empty":
        m["ModeIcnNum"] = 2
    if kind in ("score", "exact"):
        m["ModeTargetPersent"] = min(m["ModeTargetPersent"], 20)

    # Rewards and fees grow with the stage; every tenth stage pays more.
    reward = 20 + 480 * d ** 1.25
    reward *= 1.3 if boss else 1.0
    reward *= 1.0 + 0.08 * (cond is not None) + 0.08 * (m["GoalKeeper"] > 0)
    m["MP"] = round_to(reward, 5)
    m["XP"] = 10 + int(40 * d) + (5 if boss else 0)
    tutorial_stage = i in TUTORIAL_EASY or i in (1, 2, 3)
    m["StagePay"] = 0 if i < 10 or tutorial_stage else round_to(m["MP"] * (0.25 + 0.3 * d), 5)
    return m


def fmt(v):
    if isinstance(v, float):
        return "%g" % round(v, 2)
    return str(v)


def build(texts):
    rng = random.Random(SEED)
    stages = [make_stage(i, rng) for i in range(STAGES)]
    bad = [(m["ID"], why) for m in stages for why in check_stage(m)]
    if bad:
        for sid, why in bad[:20]:
            print("stage %d: %s" % (sid, why), file=sys.stderr)
        raise SystemExit("%d stage problems" % len(bad))
    out = io.StringIO()
    w = csv.writer(out, lineterminator="\n")
    w.writerow(COLUMNS)
    for m in stages:
        cells = [fmt(m[c]) for c in COLUMNS[:38]]
        lines = [objective_line(m, texts, k) for k in range(len(LANG_COLUMNS))]
        if not all(line.strip() for line in lines):
            raise SystemExit("stage %d has an empty objective line" % m["ID"])
        cells += lines
        w.writerow(cells)
    return stages, out.getvalue()


def summary(stages):
    print("stages    goals shots  secs  wall%  men  keeper  ball-dist  ring-scale  reward  fee")
    for b in range(0, STAGES, 100):
        block = stages[b:b + 100]
        avg = lambda f: sum(f(m) for m in block) / len(block)
        arc = [m for m in block if m["ModeGame"] == "arcade"]
        ta = [m for m in block if m["ModeGame"] == "timeattack"]
        print("%3d-%3d  %5.1f %5.1f %5.1f  %5.0f %4.1f  %6.1f  %4.1f-%4.1f  %4.2f-%4.2f  %6.0f %4.0f" % (
            b, b + 99, avg(lambda m: m["GoalCount"]),
            sum(m["ShootCount"] for m in arc) / max(1, len(arc)),
            sum(m["TimeAttack"] for m in ta) / max(1, len(ta)),
            avg(lambda m: m["WallPersent"]), avg(lambda m: m["WallCount"]),
            avg(lambda m: max(0, m["GoalKeeperVisible"] - 1)),
            avg(lambda m: m["BallMinZ"]), avg(lambda m: m["BallMaxZ"]),
            avg(lambda m: m["TargetMinScale"]), avg(lambda m: m["TargetMaxScale"]),
            avg(lambda m: m["MP"]), avg(lambda m: m["StagePay"])))


def main():
    ap = argparse.ArgumentParser(description=__doc__.splitlines()[0])
    ap.add_argument("--out", default=DEFAULT_OUT)
    ap.add_argument("--texts", default=TEXTS_CSV, help="the localization table")
    ap.add_argument("--summary", action="store_true", help="print the difficulty curve per 100 stages")
    args = ap.parse_args()
    texts = load_phrases(args.texts)
    stages, text = build(texts)
    os.makedirs(os.path.dirname(args.out), exist_ok=True)
    with open(args.out, "w", encoding="utf-8", newline="") as f:
        f.write(text)
    print("wrote %s (%d stages)" % (args.out, len(stages)))
    if args.summary:
        summary(stages)


if __name__ == "__main__":
    main()
