#!/usr/bin/env python3
"""Writes the pet's animator controllers (assets/animators/pet_*.json) from the poses and graphs below.

    python3 tools/anim/gen_pet_animators.py     # then commit the script and the JSON together

Clips move the parts of the puppet built by game/core/pet/PetPuppet.cpp: paths are relative to the pet's
root, values are local to the part's parent in world units (100 art pixels = 1 unit at scale 1), angles
in degrees (positive turns counter-clockwise). Every property a clip names is absolute; what a clip leaves
out rests where the puppet builder put it.

One file of shared clips (pet_clips.json) and one controller per place:
  pet_default    living room, kitchen, toilet and the wardrobe
  pet_bedroom    the bedroom: awake, falling asleep, asleep, waking
  pet_shower     the shower room
  pet_recording  the recording room (listening layer at full weight)
  pet_makeup     the make-up studio: the pet holds still for each tool while "DoneAction" is false
  pet_tutorial   the tutorial's house
"""
import json
import os

ROOT = os.path.dirname(os.path.dirname(os.path.dirname(os.path.abspath(__file__))))
OUT = os.path.join(ROOT, "assets", "animators")

# ---------------------------------------------------------------- the puppet's paths and rest values

PATH = {
    "body": "body",
    "tail": "body/tail",
    "legBack_L": "body/legBack_L",
    "legBack_R": "body/legBack_R",
    "pawBack_L": "body/legBack_L/pawBack_L",
    "pawBack_R": "body/legBack_R/pawBack_R",
    "legFront_L": "body/legFront_L",
    "legFront_R": "body/legFront_R",
    "pawFront_L": "body/legFront_L/pawFront_L",
    "pawFront_R": "body/legFront_R/pawFront_R",
    "head": "body/neck/head",
    "ear_L": "body/neck/head/ear_L",
    "ear_R": "body/neck/head/ear_R",
    "cheek_L": "body/neck/head/cheek_L",
    "cheek_R": "body/neck/head/cheek_R",
    "eye_L": "body/neck/head/eye_L",
    "eye_R": "body/neck/head/eye_R",
    "pupil_L": "body/neck/head/eye_L/pupil_L",
    "pupil_R": "body/neck/head/eye_R/pupil_R",
    "eyelid_L": "body/neck/head/eye_L/eyelid_L",
    "eyelid_R": "body/neck/head/eye_R/eyelid_R",
}
MOUTHS = ["mouth_neutral", "mouth_open", "mouth_smile", "mouth_yawn"]
for m in MOUTHS:
    PATH[m] = "body/neck/head/" + m

BODY_Y = 0.14  # the body's pivot above the ground point
CHEEK = "#FF9AAE"
FLUSH = "#FF6F8A"


def r3(v):
    return round(v, 4)


class Clip:
    """A clip under construction: tracks keyed by (part, property), events."""

    def __init__(self, name, length, loop=False):
        self.name = name
        self.length = length
        self.loop = loop
        self.tracks = {}
        self.events = []

    def keys(self, part, prop, keys):
        """keys: [(t, value), (t, value, ease)], value a number or a list."""
        out = []
        for k in keys:
            t, v = k[0], k[1]
            v = [r3(x) for x in v] if isinstance(v, (list, tuple)) else (v if isinstance(v, str) or isinstance(v, bool) else r3(v))
            out.append([r3(t), v] + ([k[2]] if len(k) > 2 else []))
        self.tracks[(part, prop)] = out
        return self

    def rot(self, part, keys):
        return self.keys(part, "rotation", keys)

    def body(self, keys):
        """Body position offsets from rest: [(t, dx, dy[, ease])]."""
        return self.keys("body", "position", [(k[0], [k[1], BODY_Y + k[2]]) + tuple(k[3:]) for k in keys])

    def head(self, keys):
        """Head position offsets from the neck: [(t, dx, dy[, ease])]."""
        return self.keys("head", "position", [(k[0], [k[1], k[2]]) + tuple(k[3:]) for k in keys])

    def both(self, left, right, prop, keys, mirror=False):
        self.keys(left, prop, keys)
        if mirror:
            keys = [(k[0], -k[1] if not isinstance(k[1], list) else [-k[1][0]] + list(k[1][1:])) + tuple(k[2:]) for k in keys]
        return self.keys(right, prop, keys)

    def lids(self, keys):
        """Eyelid cover, 0 open .. 1 closed, both eyes."""
        return self.both("eyelid_L", "eyelid_R", "scale.y", keys)

    def pupils(self, keys):
        """Pupil offsets, both eyes alike: [(t, dx, dy[, ease])]."""
        return self.both("pupil_L", "pupil_R", "position", [(k[0], [k[1], k[2]]) + tuple(k[3:]) for k in keys])

    def ears(self, keys):
        """Ear turn, mirrored: positive tips both ears outward."""
        self.keys("ear_L", "rotation", keys)
        return self.keys("ear_R", "rotation", [(k[0], -k[1]) + tuple(k[2:]) for k in keys])

    def cheeks(self, keys):
        return self.both("cheek_L", "cheek_R", "color", keys)

    def eyes_scale(self, keys):
        return self.both("eye_L", "eye_R", "scale", keys)

    def mouth(self, changes):
        """changes: [(t, mouth name)], the mouth shown from t on (one at a time)."""
        for m in MOUTHS:
            self.keys(m, "active", [(t, name == m, "Step") for t, name in changes])
        return self

    def event(self, t, function):
        self.events.append({"time": r3(t), "function": function})
        return self

    def breathe(self, amount=1.0, start=0.0, end=None, period=2.0):
        """Slow breathing of the body (scale y about the ground point) from start to end."""
        end = self.length if end is None else end
        keys, t, up = [(start, [1, 1])], start, True
        while t + period / 2 <= end + 1e-6:
            t += period / 2
            keys.append((t, [1 + 0.012 * amount, 1 + 0.03 * amount] if up else [1, 1], "InOutSine"))
            up = not up
        if keys[-1][0] < end:
            keys.append((end, [1, 1], "InOutSine"))
        return self.keys("body", "scale", keys)

    def blinks(self, *times):
        keys = [(0, 0)]
        for t in times:
            keys += [(t, 0), (t + 0.07, 1, "InQuad"), (t + 0.16, 0, "OutQuad")]
        return self.lids(keys)

    def tail_sway(self, amount=6, period=2.0):
        keys, t, side = [(0, 0)], 0.0, 1
        while t + period / 2 <= self.length + 1e-6:
            t += period / 2
            keys.append((t, amount * side, "InOutSine"))
            side = -side
        keys.append((self.length, 0, "InOutSine"))
        return self.rot("tail", keys)

    def json(self):
        tracks = [{"path": PATH[part], "property": prop, "keys": keys} for (part, prop), keys in self.tracks.items()]
        out = {"length": r3(self.length), "loop": self.loop, "tracks": tracks}
        if self.events:
            out["events"] = sorted(self.events, key=lambda e: e["time"])
        return out


CLIPS = {}


def clip(name, length, loop=False):
    c = Clip(name, length, loop)
    CLIPS[name] = c
    return c


# ---------------------------------------------------------------- idles

def quiet_idle(name, length, recorder=True, look=None, blinks=(1.2, 3.3)):
    """Breathing, blinking, looking around; raises the recorder and the next idle choice."""
    c = clip(name, length).breathe().blinks(*[b for b in blinks if b < length - 0.2]).tail_sway()
    c.pupils(look or [(0, 0, 0), (1.5, 0, 0), (1.7, -0.05, 0.02, "OutQuad"), (2.3, -0.05, 0.02),
                      (2.5, 0.05, 0.01, "InOutQuad"), (3.0, 0.05, 0.01), (3.2, 0, 0, "OutQuad")])
    c.ears([(0, 0), (2.0, 0), (2.08, 7, "OutQuad"), (2.2, 0, "InQuad")])
    c.rot("head", [(0, 0), (length / 2, 1.5, "InOutSine"), (length, 0, "InOutSine")])
    if recorder:
        c.event(0.05, "StartRecorder")
    c.event(length - 0.1, "RandomizeStates")
    return c


quiet_idle("iddle", 4.4)
quiet_idle("iddleGleda", 4.0, look=[(0, 0, 0), (0.6, 0, 0), (0.8, 0.05, 0.06, "OutQuad"), (1.6, 0.05, 0.06),
                                    (1.8, -0.04, 0.07, "InOutQuad"), (2.6, -0.04, 0.07), (2.9, 0, 0, "OutQuad")])

# A wave hello with the right paw.
(clip("iddle1", 3.2).breathe(period=1.6).blinks(2.5).tail_sway(8, 1.6)
 .rot("legFront_R", [(0, 0), (0.35, 100, "OutBack"), (0.6, 78, "InOutSine"), (0.85, 104, "InOutSine"),
                     (1.1, 78, "InOutSine"), (1.35, 104, "InOutSine"), (1.8, 0, "InOutQuad")])
 .rot("pawFront_R", [(0, 0), (0.35, -20), (0.6, 10, "InOutSine"), (0.85, -20, "InOutSine"), (1.1, 10, "InOutSine"),
                     (1.35, -20, "InOutSine"), (1.8, 0)])
 .rot("head", [(0, 0), (0.4, -5, "OutQuad"), (1.6, -5), (2.0, 0, "InOutQuad")])
 .pupils([(0, 0, 0), (0.3, 0.03, 0.03, "OutQuad"), (1.6, 0.03, 0.03), (1.9, 0, 0)])
 .mouth([(0, "mouth_smile"), (0.4, "mouth_open"), (1.1, "mouth_smile")])
 .event(0.0, "StopRecorder").event(0.4, "Play_catiddle1_Hi").event(2.2, "StartRecorder").event(3.1, "RandomizeStates"))

# A kiss blown to the player: eyes shut, lips pursed, cheeks glowing.
(clip("iddle2", 3.0).breathe(period=1.5).tail_sway(5, 1.5)
 .lids([(0, 0), (0.45, 0), (0.6, 0.9, "OutQuad"), (1.5, 0.9), (1.7, 0, "OutQuad")])
 .rot("head", [(0, 0), (0.5, 7, "OutQuad"), (1.5, 7), (1.9, 0, "InOutQuad")])
 .head([(0, 0, 0), (0.6, 0, -0.04, "OutQuad"), (0.8, 0, 0.03, "OutBack"), (1.6, 0, 0), ])
 .cheeks([(0, CHEEK), (0.6, FLUSH, "OutQuad"), (1.6, FLUSH), (2.2, CHEEK, "InOutQuad")])
 .mouth([(0, "mouth_smile"), (0.55, "mouth_neutral"), (1.5, "mouth_smile")])
 .event(0.0, "StopRecorder").event(0.7, "Play_catiddle1_kiss").event(2.0, "StartRecorder").event(2.9, "RandomizeStates"))

# Two kisses, a little bounce and a look up.
(clip("iddle3", 3.6).tail_sway(10, 1.2)
 .body([(0, 0, 0), (0.5, 0, 0.08, "OutQuad"), (0.75, 0, 0, "InQuad"), (1.1, 0, 0.08, "OutQuad"), (1.35, 0, 0, "InQuad")])
 .keys("body", "scale", [(0, [1, 1]), (0.45, [1.04, 0.95]), (0.55, [0.98, 1.04]), (0.75, [1.04, 0.95]),
                         (1.05, [0.98, 1.04]), (1.35, [1.04, 0.95]), (1.6, [1, 1])])
 .pupils([(0, 0, 0), (1.6, 0, 0), (1.8, 0.02, 0.1, "OutQuad"), (2.6, 0.02, 0.1), (2.9, 0, 0)])
 .blinks(3.1)
 .cheeks([(0, CHEEK), (0.5, FLUSH), (1.5, FLUSH), (2.0, CHEEK)])
 .mouth([(0, "mouth_smile"), (0.55, "mouth_neutral"), (0.75, "mouth_smile"), (1.1, "mouth_neutral"), (1.35, "mouth_smile")])
 .event(0.0, "StopRecorder").event(0.55, "Play_catiddle1_kiss2").event(2.4, "StartRecorder").event(3.5, "RandomizeStates"))


# ---------------------------------------------------------------- need idles (hungry, dirty, sleepy, unhappy)

def hungry_pose(c, speak=None):
    c.breathe(0.6).ears([(0, 18)]).lids([(0, 0.3), (1.8, 0.3), (1.87, 1), (1.96, 0.3)])
    c.rot("legFront_L", [(0, 28)]).rot("pawFront_L", [(0, -15)])  # a paw on the empty tummy
    c.rot("head", [(0, 4), (c.length / 2, 7, "InOutSine"), (c.length, 4, "InOutSine")])
    c.pupils([(0, 0, -0.04)])
    return c


hungry_pose(clip("gladanTiho", 4.0)).mouth([(0, "mouth_neutral")]).event(0.05, "StartRecorder").event(3.9, "RandomizeStates")
(hungry_pose(clip("gladan", 3.8))
 .rot("legFront_R", [(0, 0), (1.9, 0), (2.2, 95, "OutBack"), (3.2, 95), (3.6, 0, "InOutQuad")])  # points at the fridge
 .pupils([(0, 0, -0.04), (1.9, 0, -0.04), (2.1, 0.06, 0.02), (3.2, 0.06, 0.02), (3.5, 0, -0.04)])
 .mouth([(0, "mouth_neutral"), (0.3, "mouth_open"), (1.4, "mouth_neutral"), (2.0, "mouth_open"), (3.3, "mouth_neutral")])
 .event(0.0, "StopRecorder").event(0.3, "Play_catGladan_Gladan").event(2.0, "Play_catGladan_PokazujePrstom")
 .event(3.55, "StartRecorder").event(3.7, "RandomizeStates"))
(hungry_pose(clip("gladan2", 3.2))
 .body([(0, 0, 0), (0.3, 0, 0.06, "OutQuad"), (0.5, 0, 0, "InQuad"), (0.8, 0, 0.06, "OutQuad"), (1.0, 0, 0, "InQuad")])
 .mouth([(0, "mouth_neutral"), (0.25, "mouth_open"), (1.5, "mouth_neutral"), (2.0, "mouth_open"), (2.6, "mouth_neutral")])
 .event(0.0, "StopRecorder").event(0.25, "Play_catGladan_Gladan2").event(2.0, "Play_catGladan_Hi")
 .event(2.8, "StartRecorder").event(3.1, "RandomizeStates"))


def dirty_pose(c):
    # Knees together, shifting from foot to foot, hands on the tummy.
    c.breathe(0.8, period=1.0).lids([(0, 0.25)])
    c.rot("legBack_L", [(0, -8), (c.length / 4, -3, "InOutSine"), (c.length / 2, -8, "InOutSine"),
                        (3 * c.length / 4, -3, "InOutSine"), (c.length, -8, "InOutSine")])
    c.rot("legBack_R", [(0, 3), (c.length / 4, 8, "InOutSine"), (c.length / 2, 3, "InOutSine"),
                        (3 * c.length / 4, 8, "InOutSine"), (c.length, 3, "InOutSine")])
    c.rot("legFront_L", [(0, 22)]).rot("legFront_R", [(0, -22)])
    c.rot("body", [(0, 0), (c.length / 4, 2, "InOutSine"), (c.length / 2, 0, "InOutSine"),
                   (3 * c.length / 4, -2, "InOutSine"), (c.length, 0, "InOutSine")])
    c.rot("tail", [(0, -12)])
    return c


dirty_pose(clip("wciddleTiho", 4.0)).mouth([(0, "mouth_neutral")]).event(0.05, "StartRecorder").event(3.9, "RandomizeStates")
(dirty_pose(clip("wciddle", 3.4)).ears([(0, 0), (0.3, 20, "OutQuad")])
 .mouth([(0, "mouth_neutral"), (0.3, "mouth_open"), (2.3, "mouth_neutral")])
 .event(0.0, "StopRecorder").event(0.3, "Play_catWcIddle_MuciJestomak").event(3.0, "StartRecorder")
 .event(3.3, "RandomizeStates"))
(dirty_pose(clip("wciddle2", 2.8))
 .rot("legFront_R", [(0, -22), (0.2, 100, "OutBack"), (0.5, 80), (0.8, 104), (1.2, -22, "InOutQuad")])
 .mouth([(0, "mouth_neutral"), (0.25, "mouth_smile"), (0.3, "mouth_open"), (1.1, "mouth_neutral")])
 .event(0.0, "StopRecorder").event(0.3, "Play_catWcIddle_Hi").event(2.0, "StartRecorder").event(2.7, "RandomizeStates"))


def sleepy_pose(c, droop=6):
    c.breathe(1.3, period=2.4).ears([(0, 12)]).rot("tail", [(0, -8)])
    c.rot("head", [(0, droop), (c.length / 2, droop + 4, "InOutSine"), (c.length, droop, "InOutSine")])
    c.head([(0, 0, -0.04)])
    return c


(sleepy_pose(clip("spavaiddleTiho", 4.8))
 .lids([(0, 0.5), (1.6, 0.5), (2.2, 0.95, "InOutSine"), (2.9, 0.95), (3.1, 0.5, "OutQuad")])
 .mouth([(0, "mouth_neutral")]).event(0.05, "StartRecorder").event(4.7, "RandomizeStates"))
# A big yawn with the paws stretched up.
(sleepy_pose(clip("spavaiddle", 4.4))
 .lids([(0, 0.5), (0.4, 0.5), (0.8, 1, "InOutQuad"), (2.9, 1), (3.4, 0.5, "OutQuad")])
 .rot("legFront_L", [(0, 0), (0.5, 0), (1.1, -105, "OutQuad"), (2.6, -105), (3.2, 0, "InOutQuad")])
 .rot("legFront_R", [(0, 0), (0.5, 0), (1.1, 105, "OutQuad"), (2.6, 105), (3.2, 0, "InOutQuad")])
 .keys("body", "scale", [(0, [1, 1]), (1.1, [0.97, 1.06], "OutQuad"), (2.6, [0.97, 1.06]), (3.2, [1, 1], "InOutQuad")])
 .mouth([(0, "mouth_neutral"), (0.5, "mouth_yawn"), (3.0, "mouth_neutral")])
 .event(0.0, "StopRecorder").event(0.45, "Play_catSpavaIddle_zevanje2").event(4.0, "StartRecorder")
 .event(4.3, "RandomizeStates"))
(sleepy_pose(clip("spavaiddle2", 3.2), droop=9)
 .lids([(0, 0.55), (0.3, 0.9, "InOutSine"), (1.2, 0.9), (1.35, 0.3, "OutQuad"), (1.8, 0.55)])
 .head([(0, 0, -0.04), (0.9, 0, -0.12, "InQuad"), (1.25, 0, -0.02, "OutBack"), (1.8, 0, -0.04)])  # nods off, jerks up
 .mouth([(0, "mouth_neutral"), (1.25, "mouth_open"), (1.9, "mouth_neutral")])
 .event(0.0, "StopRecorder").event(1.25, "Play_catSpavaIddle_uh").event(2.3, "StartRecorder").event(3.1, "RandomizeStates"))


def unhappy_pose(c):
    c.breathe(0.7, period=2.6).ears([(0, 24)]).lids([(0, 0.35), (2.4, 0.35), (2.47, 1), (2.56, 0.35)])
    c.rot("head", [(0, 8)]).head([(0, 0, -0.05)]).rot("tail", [(0, -18)])
    c.pupils([(0, 0, -0.08)])
    c.cheeks([(0, "#E8C9C4")])
    return c


unhappy_pose(clip("iddlePraznoTiho", 4.6)).mouth([(0, "mouth_neutral")]).event(0.05, "StartRecorder").event(4.5, "RandomizeStates")
(unhappy_pose(clip("iddlePrazno", 3.4))
 .keys("body", "scale", [(0, [1, 1]), (0.5, [1.02, 1.05], "InOutSine"), (1.1, [1.01, 0.96], "InQuad"), (1.8, [1, 1], "InOutSine")])
 .mouth([(0, "mouth_neutral"), (0.6, "mouth_open"), (1.2, "mouth_neutral")])
 .event(0.0, "StopRecorder").event(0.6, "Play_catiddlePrazno_uff").event(2.0, "StartRecorder").event(3.3, "RandomizeStates"))


# ---------------------------------------------------------------- reactions to touch

# Head, first kind: a short squeeze, eyes shut, ears flat.
(clip("glava", 0.9)
 .rot("head", [(0, 0), (0.08, -7, "OutQuad"), (0.3, 4, "InOutQuad"), (0.6, 0, "InOutQuad")])
 .head([(0, 0, 0), (0.08, 0, -0.06, "OutQuad"), (0.4, 0, 0, "OutBack")])
 .lids([(0, 0), (0.06, 1, "OutQuad"), (0.45, 1), (0.6, 0, "OutQuad")])
 .ears([(0, 0), (0.08, 30, "OutQuad"), (0.5, 30), (0.75, 0, "InOutQuad")])
 .mouth([(0, "mouth_neutral"), (0.08, "mouth_open"), (0.4, "mouth_neutral"), (0.7, "mouth_smile")])
 .event(0.08, "Play_catGlava_UhKrace"))
# Head, second kind: knocked back, both paws on the head.
(clip("glava2", 1.3)
 .rot("head", [(0, 0), (0.1, 12, "OutQuad"), (0.9, 6), (1.2, 0, "InOutQuad")])
 .head([(0, 0, 0), (0.1, -0.04, -0.09, "OutQuad"), (1.0, 0, -0.04), (1.2, 0, 0)])
 .rot("legFront_L", [(0, 0), (0.25, 150, "OutBack"), (0.9, 150), (1.25, 0, "InOutQuad")])
 .rot("legFront_R", [(0, 0), (0.25, -150, "OutBack"), (0.9, -150), (1.25, 0, "InOutQuad")])
 .lids([(0, 0), (0.1, 0.7), (1.0, 0.7), (1.2, 0)])
 .pupils([(0, 0, 0), (0.1, 0, 0.1), (1.0, 0, 0.1), (1.2, 0, 0)])
 .mouth([(0, "mouth_neutral"), (0.12, "mouth_open"), (0.7, "mouth_neutral")])
 .event(0.1, "Play_catGlava2_UdaracOu"))
# Head, third kind: surprised, a hop, eyes wide, ears up.
(clip("glava3", 1.2)
 .body([(0, 0, 0), (0.15, 0, 0.16, "OutQuad"), (0.35, 0, 0, "InQuad")])
 .keys("body", "scale", [(0, [1, 1]), (0.12, [0.95, 1.06]), (0.35, [1.06, 0.93], "InQuad"), (0.55, [1, 1], "OutBack")])
 .eyes_scale([(0, 1), (0.1, 1.2, "OutBack"), (0.8, 1.2), (1.1, 1, "InOutQuad")])
 .ears([(0, 0), (0.1, -14, "OutQuad"), (0.8, -14), (1.1, 0)])
 .mouth([(0, "mouth_open"), (0.7, "mouth_smile")])
 .event(0.05, "Play_catGlava3_Oh"))
# Too many taps on the head: dizzy, the cat wobbles and plops down in a heap, eyes spinning.
_spin = [(0, 0, 0), (0.1, 0.05, 0), (0.2, 0, 0.06), (0.3, -0.05, 0), (0.4, 0, -0.06), (0.5, 0.05, 0), (0.6, 0, 0.06)]
(clip("pada", 2.6)
 .rot("body", [(0, 0), (0.15, -7, "InOutSine"), (0.3, 7, "InOutSine"), (0.75, 16, "InQuad")])
 .keys("body", "scale", [(0, [1, 1]), (0.3, [1, 1]), (0.75, [1.08, 0.86], "InQuad"), (0.85, [1.04, 0.9], "OutQuad"),
                         (0.95, [1.07, 0.87], "InQuad")])
 # the head keeps its shape while the body squashes under it
 .keys("head", "scale", [(0, [1, 1]), (0.3, [1, 1]), (0.75, [0.93, 1.14], "InQuad"), (0.85, [0.96, 1.1], "OutQuad"),
                         (0.95, [0.93, 1.14], "InQuad")])
 .body([(0, 0, 0), (0.3, 0, 0.04, "OutQuad"), (0.75, -0.06, -0.06, "InQuad")])
 .rot("head", [(0, 0), (0.3, -6), (0.75, -20, "InQuad"), (0.9, -16), (1.0, -20)])
 .lids([(0, 0), (0.75, 0), (0.8, 1), (1.7, 1), (1.8, 0.3)])
 .pupils(_spin + [(0.7, 0, 0), (1.8, 0, 0)] + [(1.8 + t, x, y) for t, x, y in _spin[1:]] + [(2.5, 0, 0)])
 .ears([(0, 0), (0.75, 30, "InQuad")])
 .rot("legFront_L", [(0, 0), (0.3, -20), (0.75, -70, "InQuad")]).rot("legFront_R", [(0, 0), (0.3, 20), (0.75, 70, "InQuad")])
 .rot("legBack_L", [(0, 0), (0.75, -28)]).rot("legBack_R", [(0, 0), (0.75, 28)])
 .rot("tail", [(0, 0), (0.75, 35, "OutBack")])
 .mouth([(0, "mouth_open"), (0.75, "mouth_neutral"), (1.8, "mouth_open"), (2.3, "mouth_neutral")])
 .event(0.0, "SetHitStateToTrue").event(0.0, "StopRecorder").event(0.1, "Play_catPada_Auhhh")
 .event(0.35, "Play_characterFallingAudio").event(0.75, "Play_characterHitTheFloorAudio")
 .event(0.8, "Play_catPada_Uh").event(1.85, "Play_catPada2_ZacudjenoHo"))
# Back on its feet with a hop.
(clip("ustaje", 1.5)
 .rot("body", [(0, 16), (0.45, -4, "OutQuad"), (0.7, 0, "InOutQuad")])
 .keys("body", "scale", [(0, [1.07, 0.87]), (0.35, [0.97, 1.05], "OutQuad"), (0.6, [1.03, 0.96]), (0.8, [1, 1], "OutBack")])
 .keys("head", "scale", [(0, [0.93, 1.14]), (0.35, [1, 1], "OutQuad")])
 .body([(0, -0.06, -0.06), (0.45, 0, 0.18, "OutQuad"), (0.7, 0, 0, "InQuad"), (0.85, 0, 0.04), (1.0, 0, 0)])
 .rot("head", [(0, -20), (0.5, 4, "OutQuad"), (0.9, 0)])
 .ears([(0, 30), (0.5, -6), (0.9, 0)])
 .rot("legFront_L", [(0, -70), (0.45, -100, "OutQuad"), (1.1, 0, "InOutQuad")])
 .rot("legFront_R", [(0, 70), (0.45, 100, "OutQuad"), (1.1, 0, "InOutQuad")])
 .rot("legBack_L", [(0, -28), (0.45, 0)]).rot("legBack_R", [(0, 28), (0.45, 0)])
 .rot("tail", [(0, 35), (0.6, 10), (1.2, 0)])
 .mouth([(0, "mouth_neutral"), (0.3, "mouth_open"), (1.0, "mouth_smile")])
 .event(0.3, "Play_catUstaje_Hopa").event(1.4, "SetHitStateToFalse"))
# The belly: squashed, paws on the tummy, cheeks flush.
(clip("stomak", 1.7)
 .keys("body", "scale", [(0, [1, 1]), (0.1, [1.1, 0.88], "OutQuad"), (0.35, [0.97, 1.04], "OutBack"), (0.6, [1, 1])])
 .rot("head", [(0, 0), (0.1, -4), (0.4, 5), (1.2, 5), (1.5, 0)])
 .head([(0, 0, 0), (0.1, 0, -0.1, "OutQuad"), (0.4, 0, -0.02), (1.5, 0, 0)])
 .rot("legFront_L", [(0, 0), (0.15, 32, "OutQuad"), (1.2, 32), (1.5, 0, "InOutQuad")])
 .rot("legFront_R", [(0, 0), (0.15, -32, "OutQuad"), (1.2, -32), (1.5, 0, "InOutQuad")])
 .lids([(0, 0), (0.1, 0.85), (0.9, 0.85), (1.1, 0)])
 .cheeks([(0, CHEEK), (0.15, FLUSH), (1.1, FLUSH), (1.5, CHEEK)])
 .mouth([(0, "mouth_open"), (1.3, "mouth_smile")])
 .event(0.12, "Play_catStomak_UffStomak").event(1.6, "SetHitStateToFalse"))
# Legs: a tickled kick of the tapped front leg, giggling with the eyes squeezed...
for side, sign, voice in (("R", 1, "Play_catNogaD_NogaD"), ("L", -1, "Play_catNogaL_NogaL")):
    (clip("noga" + ("d" if side == "R" else "l"), 1.2)
     .rot("legFront_" + side, [(0, 0), (0.1, 45 * sign, "OutQuad"), (0.25, 20 * sign), (0.4, 45 * sign), (0.55, 20 * sign),
                               (0.9, 0, "InOutQuad")])
     .rot("pawFront_" + side, [(0, 0), (0.1, 25 * sign), (0.25, -10 * sign), (0.4, 25 * sign), (0.9, 0)])
     .rot("body", [(0, 0), (0.15, -5 * sign, "OutQuad"), (0.8, -5 * sign), (1.1, 0, "InOutQuad")])
     .lids([(0, 0), (0.08, 0.75), (0.9, 0.75), (1.05, 0)])
     .pupils([(0, 0, 0), (0.1, 0.05 * sign, -0.08), (0.9, 0.05 * sign, -0.08), (1.05, 0, 0)])
     .mouth([(0, "mouth_smile"), (0.1, "mouth_open"), (0.8, "mouth_smile")])
     .event(0.1, voice))
# ...or a hop on the other foot, holding the tapped back leg up.
for side, other, sign, voice in (("R", "L", 1, "Play_catNogaD2_nogaD2"), ("L", "R", -1, "Play_catNogaL2_nogaL2")):
    (clip("noga" + ("d2" if side == "R" else "l2"), 1.6)
     .rot("legBack_" + side, [(0, 0), (0.15, 38 * sign, "OutQuad"), (1.2, 38 * sign), (1.5, 0, "InOutQuad")])
     .rot("pawBack_" + side, [(0, 0), (0.15, 20 * sign), (1.2, 20 * sign), (1.5, 0)])
     .body([(0, 0, 0), (0.2, -0.06 * sign, 0.14, "OutQuad"), (0.4, -0.06 * sign, 0.02, "InQuad"),
            (0.6, -0.06 * sign, 0.14, "OutQuad"), (0.8, -0.06 * sign, 0.02, "InQuad"), (1.0, -0.06 * sign, 0.14, "OutQuad"),
            (1.2, 0, 0, "InQuad")])
     .rot("body", [(0, 0), (0.2, 6 * sign), (1.2, 6 * sign), (1.5, 0)])
     .rot("legFront_" + other, [(0, 0), (0.2, 60 * -sign), (1.2, 60 * -sign), (1.5, 0)])
     .mouth([(0, "mouth_open"), (1.3, "mouth_smile")])
     .event(0.15, voice))
# The tail: it jerks up, wags fast, the cat hops and looks round at it.
(clip("rep", 1.6)
 .rot("tail", [(0, 0), (0.08, 35, "OutQuad"), (0.2, -20), (0.32, 30), (0.44, -18), (0.56, 26), (0.7, -10), (1.0, 0, "InOutQuad")])
 .body([(0, 0, 0), (0.12, 0, 0.14, "OutQuad"), (0.3, 0, 0, "InQuad")])
 .rot("head", [(0, 0), (0.35, -9, "OutQuad"), (1.2, -9), (1.5, 0, "InOutQuad")])
 .pupils([(0, 0, 0), (0.35, 0.07, -0.04), (1.2, 0.07, -0.04), (1.45, 0, 0)])
 .eyes_scale([(0, 1), (0.1, 1.15, "OutBack"), (0.5, 1.15), (0.8, 1)])
 .ears([(0, 0), (0.1, 28, "OutQuad"), (1.0, 28), (1.3, 0)])
 .mouth([(0, "mouth_open"), (1.3, "mouth_smile")])
 .event(0.08, "Play_catRep_Aauu"))

# Petting: eyes close happily, the head leans into the hand, then a long contented sway.
(clip("mazenje", 0.7)
 .lids([(0, 0), (0.3, 0.85, "OutQuad")])
 .rot("head", [(0, 0), (0.5, 8, "OutQuad")])
 .rot("body", [(0, 0), (0.5, 2, "OutQuad")])
 .cheeks([(0, CHEEK), (0.5, FLUSH)])
 .mouth([(0, "mouth_smile")])
 .event(0.2, "Play_catMazenjeIddle_DokSeKupa"))
(clip("mazenjeiddle", 4.8, loop=True)
 .lids([(0, 0.85)])
 .rot("head", [(0, 8), (1.2, 2, "InOutSine"), (2.4, 8, "InOutSine"), (3.6, 2, "InOutSine"), (4.8, 8, "InOutSine")])
 .rot("body", [(0, 2), (1.2, -2, "InOutSine"), (2.4, 2, "InOutSine"), (3.6, -2, "InOutSine"), (4.8, 2, "InOutSine")])
 .keys("body", "scale", [(0, [1, 1]), (1.2, [1.01, 1.03], "InOutSine"), (2.4, [1, 1], "InOutSine"),
                         (3.6, [1.01, 1.03], "InOutSine"), (4.8, [1, 1], "InOutSine")])
 .rot("tail", [(0, 0), (1.2, 14, "InOutSine"), (2.4, 0, "InOutSine"), (3.6, 14, "InOutSine"), (4.8, 0, "InOutSine")])
 .cheeks([(0, FLUSH)])
 .mouth([(0, "mouth_smile")]))
# The end of a stroke: a happy jump, paws up, a clap.
(clip("mazenjekraj", 1.5)
 .body([(0, 0, 0), (0.2, 0, -0.04), (0.45, 0, 0.3, "OutQuad"), (0.7, 0, 0, "InQuad"), (0.8, 0, -0.03), (0.95, 0, 0)])
 .keys("body", "scale", [(0, [1, 1]), (0.2, [1.06, 0.92]), (0.45, [0.96, 1.06]), (0.7, [1.06, 0.93]), (0.9, [1, 1])])
 .rot("legFront_L", [(0, 0), (0.4, -110, "OutQuad"), (0.75, 55), (0.85, 30), (0.95, 55), (1.05, 30), (1.4, 0)])
 .rot("legFront_R", [(0, 0), (0.4, 110, "OutQuad"), (0.75, -55), (0.85, -30), (0.95, -55), (1.05, -30), (1.4, 0)])
 .lids([(0, 0.85), (0.3, 0.8), (1.2, 0.8), (1.4, 0)])
 .mouth([(0, "mouth_open"), (1.2, "mouth_smile")])
 .event(0.1, "Play_catUstaje2_Haha").event(0.85, "Play_ClappingSound").event(1.05, "Play_ClappingSound"))

# Listening to the player (layer 0, while the recorder hears speech): still, ears up, head tilted.
(clip("slusaTelo", 2.4, loop=True).breathe(0.5, period=2.4).blinks(1.7)
 .rot("head", [(0, 7)]).ears([(0, -10)]).pupils([(0, 0.02, 0.06)]).mouth([(0, "mouth_neutral")]))

# ---------------------------------------------------------------- feeding

# Food brought near: the mouth opens wide and stays open.
(clip("miv_jedepocetna", 1.0)
 .eyes_scale([(0, 1), (0.2, 1.12, "OutBack")])
 .rot("head", [(0, 0), (0.3, -4, "OutQuad")])
 .head([(0, 0, 0), (0.3, 0, 0.04, "OutQuad")])
 .pupils([(0, 0, 0), (0.2, 0.02, -0.06)])
 .ears([(0, 0), (0.2, -8)])
 .mouth([(0, "mouth_smile"), (0.15, "mouth_open")])
 .event(0.1, "Play_catPrinosiHranu_JedePocetno"))
# Chewing: the jaw works, the head bobs, the eyes close with pleasure.
_chew = [(0, "mouth_neutral")] + [(0.2 + 0.22 * i, "mouth_open" if i % 2 == 0 else "mouth_neutral") for i in range(8)]
(clip("miv_jedepocetna1", 2.0)
 .mouth(_chew + [(1.9, "mouth_smile")])
 .head([(0, 0, 0)] + [(0.2 + 0.22 * i, 0, -0.03 if i % 2 == 0 else 0.0, "InOutSine") for i in range(8)] + [(1.9, 0, 0)])
 .lids([(0, 0), (0.2, 0.8), (1.7, 0.8), (1.9, 0)])
 .keys("cheek_L", "scale", [(0, [1, 1])] + [(0.2 + 0.22 * i, [1.2, 1.2] if i % 2 == 0 else [1, 1]) for i in range(8)])
 .keys("cheek_R", "scale", [(0, [1, 1])] + [(0.2 + 0.22 * i, [1.2, 1.2] if i % 2 == 0 else [1, 1]) for i in range(8)])
 .event(0.15, "Play_catJede_Zvakanje"))
# Full: turns its head away and pushes the food off.
(clip("necejede", 1.6)
 .rot("head", [(0, 0), (0.2, 14, "OutQuad"), (1.2, 14), (1.5, 0)])
 .head([(0, 0, 0), (0.2, -0.05, 0), (1.2, -0.05, 0), (1.5, 0, 0)])
 .rot("legFront_R", [(0, 0), (0.25, 80, "OutBack"), (0.5, 60), (0.75, 80), (1.2, 0, "InOutQuad")])
 .lids([(0, 0), (0.15, 0.9), (1.2, 0.9), (1.4, 0)])
 .pupils([(0, 0, 0), (0.15, -0.06, 0.02), (1.2, -0.06, 0.02), (1.4, 0, 0)])
 .mouth([(0, "mouth_neutral"), (0.1, "mouth_open"), (0.7, "mouth_neutral"), (1.4, "mouth_smile")])
 .event(0.1, "Play_catNeceJede_udaracUh"))

# ---------------------------------------------------------------- wardrobe

(clip("presvlacenjeIddle", 3.0).breathe(period=1.5).blinks(2.2).tail_sway(10, 1.5)
 .rot("body", [(0, 0), (0.75, 3, "InOutSine"), (1.5, 0, "InOutSine"), (2.25, -3, "InOutSine"), (3.0, 0, "InOutSine")])
 .rot("head", [(0, 0), (0.75, -4, "InOutSine"), (1.5, 0, "InOutSine"), (2.25, 4, "InOutSine"), (3.0, 0, "InOutSine")])
 .mouth([(0, "mouth_smile")]))
# A hat or new eyes: a curious "hm?", head tilted, looking up.
(clip("assetkape", 1.7)
 .rot("head", [(0, 0), (0.3, 10, "OutQuad"), (1.2, 10), (1.6, 0)])
 .pupils([(0, 0, 0), (0.25, -0.03, 0.11), (1.2, -0.03, 0.11), (1.5, 0, 0)])
 .ears([(0, 0), (0.3, -10), (0.5, 6), (0.7, -10), (1.4, 0)])
 .rot("legFront_R", [(0, 0), (0.35, -150, "OutQuad"), (1.1, -150), (1.5, 0)])
 .mouth([(0, "mouth_neutral"), (1.2, "mouth_smile")])
 .event(0.1, "Play_assetsKape_Hm"))
# New clothes: a twirl (the body narrows as it turns) and a pose.
(clip("assetpresvlacenje", 1.4)
 .keys("body", "scale", [(0, [1, 1]), (0.25, [0.15, 1.03], "InQuad"), (0.5, [1, 1], "OutQuad"), (0.7, [0.15, 1.03], "InQuad"),
                         (0.95, [1, 1], "OutBack")])
 .body([(0, 0, 0), (0.25, 0, 0.12, "OutQuad"), (0.5, 0, 0, "InQuad"), (0.7, 0, 0.12, "OutQuad"), (0.95, 0, 0, "InQuad")])
 .rot("legFront_L", [(0, 0), (1.0, 0), (1.15, 120, "OutBack"), (1.4, 120)])
 .mouth([(0, "mouth_smile"), (1.0, "mouth_open")]))
# Bought: a jump with the paws up, "haaa!", a clap.
(clip("assetkupi", 1.7)
 .body([(0, 0, 0), (0.15, 0, -0.04), (0.4, 0, 0.32, "OutQuad"), (0.65, 0, 0, "InQuad")])
 .keys("body", "scale", [(0, [1, 1]), (0.15, [1.07, 0.92]), (0.4, [0.95, 1.07]), (0.65, [1.07, 0.93]), (0.85, [1, 1])])
 .rot("legFront_L", [(0, 0), (0.35, -115, "OutQuad"), (0.85, 55), (0.95, 30), (1.05, 55), (1.15, 30), (1.6, 0)])
 .rot("legFront_R", [(0, 0), (0.35, 115, "OutQuad"), (0.85, -55), (0.95, -30), (1.05, -55), (1.15, -30), (1.6, 0)])
 .eyes_scale([(0, 1), (0.3, 1.15), (1.3, 1.15), (1.6, 1)])
 .mouth([(0, "mouth_open"), (1.3, "mouth_smile")])
 .event(0.1, "Play_assetsKupi_Haaaa").event(0.95, "Play_ClappingSound").event(1.15, "Play_ClappingSound"))
# Glasses: the right paw brings them up to the face, where they move onto the head.
(clip("naocare", 1.5)
 .rot("legFront_R", [(0, 0), (0.5, -165, "OutQuad"), (0.75, -165), (1.3, 0, "InOutQuad")])
 .rot("pawFront_R", [(0, 0), (0.5, -20), (0.75, -20), (1.3, 0)])
 .rot("head", [(0, 0), (0.5, -5), (0.9, -5), (1.3, 0)])
 .lids([(0, 0), (0.55, 0.8), (0.75, 0.8), (0.9, 0)])
 .mouth([(0, "mouth_smile"), (0.5, "mouth_neutral"), (0.9, "mouth_smile")])
 .event(0.65, "ChangeGlassesParent"))
# The paw at the face and back (played from its middle when glasses are swapped in one go).
(clip("naocareOneKey", 1.2)
 .rot("legFront_R", [(0, 0), (0.6, -165, "OutQuad"), (1.1, 0, "InOutQuad")])
 .rot("head", [(0, 0), (0.6, -5), (1.1, 0)])
 .mouth([(0, "mouth_smile")]))
# New eyes: blinks and a good look around (the camera zooms in meanwhile).
(clip("AdaptEyes", 2.0)
 .eyes_scale([(0, 1), (0.2, 1.12, "OutBack"), (1.7, 1.12), (2.0, 1)])
 .blinks(0.3, 0.6)
 .pupils([(0, 0, 0), (0.9, 0.06, 0.06, "InOutQuad"), (1.2, -0.06, 0.06, "InOutQuad"), (1.5, 0, -0.08, "InOutQuad"),
          (1.8, 0, 0)])
 .mouth([(0, "mouth_smile")]))

# ---------------------------------------------------------------- bedroom

# Falling asleep: a big yawn and stretch, the eyelids come down, the head droops; asleep at the end.
(clip("GoToSleep", 3.2)
 .mouth([(0, "mouth_neutral"), (0.25, "mouth_yawn"), (1.7, "mouth_neutral")])
 .rot("legFront_L", [(0, 0), (0.6, -105, "OutQuad"), (1.3, -105), (1.9, 0, "InOutQuad")])
 .rot("legFront_R", [(0, 0), (0.6, 105, "OutQuad"), (1.3, 105), (1.9, 0, "InOutQuad")])
 .keys("body", "scale", [(0, [1, 1]), (0.6, [0.97, 1.06], "OutQuad"), (1.3, [0.97, 1.06]), (2.0, [1, 0.96], "InOutQuad"),
                         (3.2, [1.01, 0.95], "InOutSine")])
 .lids([(0, 0), (0.3, 0.9, "OutQuad"), (1.6, 0.9), (1.8, 0.4), (2.3, 0.7, "InOutSine"), (2.8, 1, "InOutSine")])
 .rot("head", [(0, 0), (0.6, -6), (1.5, -6), (2.8, 9, "InOutSine")])
 .head([(0, 0, 0), (2.8, 0, -0.07, "InOutSine")])
 .ears([(0, 0), (2.0, 0), (2.8, 14)])
 .rot("tail", [(0, 0), (2.8, -18, "InOutSine")])
 .event(0.0, "StopRecorder").event(0.25, "Play_catSpavaIddle_zevanje2")
 .event(2.85, "SetSleepStateTrue").event(2.9, "Play_spGlavno_Sound0"))
# Asleep: eyes shut, slow deep breaths, head down.
(clip("spglavno", 3.0, loop=True)
 .lids([(0, 1)]).ears([(0, 14)]).rot("tail", [(0, -18)]).mouth([(0, "mouth_neutral")])
 .keys("body", "scale", [(0, [1.01, 0.95]), (1.5, [1.025, 0.985], "InOutSine"), (3.0, [1.01, 0.95], "InOutSine")])
 .rot("head", [(0, 9), (1.5, 7.5, "InOutSine"), (3.0, 9, "InOutSine")])
 .head([(0, 0, -0.07), (1.5, 0, -0.05, "InOutSine"), (3.0, 0, -0.07, "InOutSine")]))
# Tapped while asleep: the snore breaks, one eye opens a moment, a grumble, back to sleep.
(clip("spudarac", 1.8)
 .keys("eyelid_L", "scale.y", [(0, 1)])
 .keys("eyelid_R", "scale.y", [(0, 1), (0.2, 0.35, "OutQuad"), (1.0, 0.35), (1.3, 1, "InOutQuad")])
 .pupils([(0, 0, 0), (0.3, 0.04, 0.03)])
 .ears([(0, 14), (0.15, -4, "OutQuad"), (0.35, 14), (0.5, -4), (0.7, 14)])
 .rot("head", [(0, 9), (0.15, 4, "OutQuad"), (1.2, 6), (1.6, 9)])
 .head([(0, 0, -0.07), (0.15, 0, -0.03), (1.6, 0, -0.07)])
 .keys("body", "scale", [(0, [1.01, 0.95]), (0.15, [1, 0.99]), (1.6, [1.01, 0.95])])
 .rot("tail", [(0, -18), (0.2, 10), (0.4, -18)])
 .mouth([(0, "mouth_neutral"), (0.15, "mouth_open"), (0.8, "mouth_neutral")])
 .event(0.0, "StopHrkanjeAudio").event(0.15, "Play_catSpavaIddle_uh").event(1.7, "Play_spGlavno_Sound0"))
# Waking by itself: the eyes open slowly, a stretch with a short yawn, a hop.
(clip("spbudjenje", 2.8)
 .lids([(0, 1), (0.3, 1), (0.9, 0.4, "InOutSine"), (1.1, 0.8), (1.4, 0, "OutQuad")])
 .rot("head", [(0, 9), (0.9, 0, "InOutSine")]).head([(0, 0, -0.07), (0.9, 0, 0, "InOutSine")])
 .ears([(0, 14), (1.0, 0)])
 .rot("legFront_L", [(0, 0), (0.5, 0), (1.0, -105, "OutQuad"), (1.6, -105), (2.0, 0, "InOutQuad")])
 .rot("legFront_R", [(0, 0), (0.5, 0), (1.0, 105, "OutQuad"), (1.6, 105), (2.0, 0, "InOutQuad")])
 .keys("body", "scale", [(0, [1.01, 0.95]), (1.0, [0.97, 1.06], "OutQuad"), (1.6, [0.97, 1.06]), (2.0, [1, 1])])
 .body([(0, 0, 0), (2.1, 0, 0), (2.3, 0, 0.14, "OutQuad"), (2.5, 0, 0, "InQuad")])
 .mouth([(0, "mouth_neutral"), (0.5, "mouth_yawn"), (1.8, "mouth_neutral"), (2.2, "mouth_open"), (2.6, "mouth_smile")])
 .event(0.0, "StopHrkanjeAudio").event(0.5, "Play_spBudjenje_ZevanjeKratko").event(2.2, "Play_catUstaje_Hopa"))
# Awake again, the pet reaches up and switches the lamp on.
(clip("spLampa", 1.6)
 .rot("legFront_R", [(0, 0), (0.45, 105, "OutQuad"), (0.8, 105), (1.3, 0, "InOutQuad")])
 .rot("pawFront_R", [(0, 0), (0.45, -25), (0.65, 10), (0.8, -25), (1.3, 0)])
 .rot("body", [(0, 0), (0.45, -6), (0.9, -6), (1.3, 0)])
 .rot("head", [(0, 0), (0.4, -8), (1.0, -8), (1.3, 0)])
 .pupils([(0, 0, 0), (0.3, 0.06, 0.1), (1.0, 0.06, 0.1), (1.3, 0, 0)])
 .mouth([(0, "mouth_smile")])
 .event(0.7, "TurnOnLight"))
# Woken by the light: a start, eyes wide, "ho?".
(clip("spbudjenjeByForce", 1.8)
 .lids([(0, 1), (0.06, 0, "OutQuad")])
 .eyes_scale([(0, 1), (0.08, 1.25, "OutBack"), (1.0, 1.2), (1.5, 1)])
 .body([(0, 0, 0), (0.12, 0, 0.2, "OutQuad"), (0.32, 0, 0, "InQuad")])
 .ears([(0, 14), (0.1, -16, "OutQuad"), (1.2, -16), (1.6, 0)])
 .rot("tail", [(0, -18), (0.15, 30, "OutBack"), (1.2, 20), (1.6, 0)])
 .pupils([(0, 0, 0), (0.2, -0.05, 0.02), (0.5, 0.05, 0.02), (0.8, 0, 0)])
 .mouth([(0, "mouth_open"), (1.0, "mouth_neutral")])
 .event(0.0, "StopHrkanjeAudio").event(0.1, "Play_catPada2_ZacudjenoHo"))
# Woken by the sleep potion: the eyes pop open, a short yawn, fully awake.
(clip("otvaraoci", 2.2)
 .lids([(0, 1), (0.25, 1), (0.35, 0, "OutBack")])
 .eyes_scale([(0, 1), (0.35, 1.2, "OutBack"), (1.3, 1.2), (1.8, 1)])
 .rot("head", [(0, 9), (0.4, -3, "OutQuad"), (1.0, 0)]).head([(0, 0, -0.07), (0.4, 0, 0.02), (1.0, 0, 0)])
 .ears([(0, 14), (0.4, -10), (1.5, 0)])
 .mouth([(0, "mouth_neutral"), (0.9, "mouth_yawn"), (1.7, "mouth_smile")])
 .event(0.0, "StopHrkanjeAudio").event(0.9, "Play_spBudjenje_ZevanjeKratko"))
# Awake in the bedroom, tapped on the head: a bonk, paws over the head.
(clip("udaracglava2", 1.1)
 .head([(0, 0, 0), (0.06, 0, -0.12, "OutQuad"), (0.5, 0, -0.05), (0.9, 0, 0, "OutBack")])
 .rot("head", [(0, 0), (0.06, -10), (0.3, 5), (0.6, 0)])
 .rot("legFront_L", [(0, 0), (0.2, 155, "OutQuad"), (0.7, 155), (1.0, 0)])
 .rot("legFront_R", [(0, 0), (0.2, -155, "OutQuad"), (0.7, -155), (1.0, 0)])
 .lids([(0, 0), (0.05, 1), (0.6, 1), (0.8, 0)])
 .ears([(0, 0), (0.06, 32), (0.7, 32), (0.95, 0)])
 .mouth([(0, "mouth_open"), (0.6, "mouth_neutral"), (0.9, "mouth_smile")])
 .event(0.05, "Play_catRep_udaracUh"))

# ---------------------------------------------------------------- shower room

quiet_idle("kupanjeStoji", 4.0, recorder=False)
# The water starts: shoulders up, eyes shut, then it feels good.
(clip("kupanjePocetna", 1.0)
 .keys("body", "scale", [(0, [1, 1]), (0.15, [1.05, 0.93], "OutQuad"), (0.8, [1, 1])])
 .lids([(0, 0), (0.1, 1), (0.7, 0.85)])
 .ears([(0, 0), (0.1, 26), (0.8, 10)])
 .rot("head", [(0, 0), (0.2, -5), (0.8, 4)])
 .mouth([(0, "mouth_open"), (0.5, "mouth_smile")])
 .event(0.1, "ActivateShowerRoomWaterSplash").event(0.35, "Play_catMazenjeIddle_DokSeKupa"))
(clip("kupanjeiddle", 3.0, loop=True)
 .lids([(0, 0.85)]).ears([(0, 10)]).mouth([(0, "mouth_smile")])
 .rot("head", [(0, 4), (0.75, -3, "InOutSine"), (1.5, 4, "InOutSine"), (2.25, -3, "InOutSine"), (3.0, 4, "InOutSine")])
 .rot("body", [(0, 0), (0.75, 2, "InOutSine"), (1.5, 0, "InOutSine"), (2.25, -2, "InOutSine"), (3.0, 0, "InOutSine")])
 .rot("tail", [(0, 0), (1.5, 16, "InOutSine"), (3.0, 0, "InOutSine")])
 .cheeks([(0, FLUSH)]))
# The water stops: a whole-body shake, "brrr", drops fly.
_shake = [(0, 0)] + [(0.1 + 0.09 * i, 9 if i % 2 == 0 else -9) for i in range(16)] + [(1.75, 0, "OutQuad")]
(clip("kupanjac", 2.2)
 .rot("body", _shake)
 .rot("head", [(0, 0)] + [(0.1 + 0.09 * i, -6 if i % 2 == 0 else 6) for i in range(16)] + [(1.75, 0)])
 .ears([(0, 0)] + [(0.1 + 0.09 * i, 22 if i % 2 == 0 else -4) for i in range(16)] + [(1.75, 0)])
 .rot("tail", [(0, 0)] + [(0.1 + 0.09 * i, 25 if i % 2 == 0 else -25) for i in range(16)] + [(1.75, 0)])
 .lids([(0, 0), (0.1, 1), (1.7, 1), (1.9, 0)])
 .mouth([(0, "mouth_neutral"), (0.1, "mouth_open"), (1.7, "mouth_smile")])
 .event(0.05, "Play_catKupanjac_BrrTreseSe").event(0.4, "ActivateShowerRoomWaterSplash"))

# ---------------------------------------------------------------- make-up studio

# Sitting still for the painter: breathing and blinking only, nothing that calls the house.
quiet_idle("sminkanjeIddle", 4.0, recorder=False)
CLIPS["sminkanjeIddle"].events = []


def holding(name, length, loop, lids_l, lids_r, head_rot=0.0, head_dx=0.0, mouth="mouth_smile", pupils=(0, 0),
            ears=0):
    """A pose the pet takes, or holds (loop), while a tool works on it; the start ones ease into it."""
    c = clip(name, length, loop).breathe(0.6)
    ease = "OutQuad"
    if loop:
        c.keys("eyelid_L", "scale.y", [(0, lids_l)]).keys("eyelid_R", "scale.y", [(0, lids_r)])
        c.rot("head", [(0, head_rot), (length / 2, head_rot + 1.5, "InOutSine"), (length, head_rot, "InOutSine")])
        c.head([(0, head_dx, 0)]).pupils([(0, pupils[0], pupils[1])]).ears([(0, ears)])
    else:
        c.keys("eyelid_L", "scale.y", [(0, 0), (length, lids_l, ease)]).keys("eyelid_R", "scale.y", [(0, 0), (length, lids_r, ease)])
        c.rot("head", [(0, 0), (length, head_rot, ease)]).head([(0, 0, 0), (length, head_dx, 0, ease)])
        c.pupils([(0, 0, 0), (length, pupils[0], pupils[1], ease)]).ears([(0, 0), (length, ears, ease)])
    return c.mouth([(0, mouth)])


# The eraser: eyes squeezed, ears back: it tickles.
holding("BrisePocetna", 0.35, False, 0.75, 0.75, ears=18, mouth="mouth_neutral")
holding("BriseIddle", 2.0, True, 0.75, 0.75, ears=18, mouth="mouth_neutral")
# Lipstick: lips pursed, eyes half shut, chin up a little.
holding("UstaPocetna", 0.35, False, 0.5, 0.5, mouth="mouth_neutral", pupils=(0, 0.06))
holding("UstaIddle", 2.0, True, 0.5, 0.5, mouth="mouth_neutral", pupils=(0, 0.06))
# Eye shadow: one eye shut (D: the one on the screen's right, L: the one on its left), the other looks up.
holding("kapakDpocetna", 0.3, False, 0, 1, head_rot=-3, pupils=(0, 0.08))
holding("kapakDiddle", 2.0, True, 0, 1, head_rot=-3, pupils=(0, 0.08))
holding("kapakLpocetna", 0.3, False, 1, 0, head_rot=3, pupils=(0, 0.08))
holding("kapakLiddle", 2.0, True, 1, 0, head_rot=3, pupils=(0, 0.08))
# Blush and mascara: the head turns a little to offer one side (D: the screen's left, L: its right).
holding("obrazDpocetna", 0.35, False, 0.3, 0.3, head_rot=-7, head_dx=0.06, pupils=(0.05, 0))
holding("obrazDiddle", 2.0, True, 0.3, 0.3, head_rot=-7, head_dx=0.06, pupils=(0.05, 0))
holding("obrazLpocetna", 0.35, False, 0.3, 0.3, head_rot=7, head_dx=-0.06, pupils=(-0.05, 0))
holding("obrazLiddle", 2.0, True, 0.3, 0.3, head_rot=7, head_dx=-0.06, pupils=(-0.05, 0))

# ---------------------------------------------------------------- listening layer (layer 1)

# Layer 1 overrides only the head, ears and mouth: the body below keeps whatever layer 0 plays.
clip("slusaPrazno", 1.0, loop=True)  # nothing: layer 0 shows through
(clip("slusa", 2.0, loop=True)
 .rot("head", [(0, 0), (0.4, 9, "OutQuad"), (2.0, 9)])
 .ears([(0, 0), (0.3, -12, "OutBack"), (1.2, -12), (1.3, -6), (1.4, -12), (2.0, -12)])
 .pupils([(0, 0, 0), (0.3, 0.03, 0.07), (2.0, 0.03, 0.07)])
 .mouth([(0, "mouth_neutral")]))
(clip("prica", 1.2, loop=True)
 .mouth([(0, "mouth_open"), (0.15, "mouth_smile"), (0.3, "mouth_open"), (0.5, "mouth_neutral"), (0.62, "mouth_open"),
         (0.8, "mouth_smile"), (0.95, "mouth_open"), (1.1, "mouth_neutral")])
 .rot("head", [(0, -3), (0.3, 3, "InOutSine"), (0.6, -3, "InOutSine"), (0.9, 3, "InOutSine"), (1.2, -3, "InOutSine")])
 .ears([(0, 0), (0.6, -6, "InOutSine"), (1.2, 0, "InOutSine")]))

# ---------------------------------------------------------------- tutorial

# The tutorial's house has no main-scene controller and no talking room: its clips keep only their sounds.
HOUSE_EVENTS = ("StartRecorder", "StopRecorder", "RandomizeStates", "SetHitStateToTrue", "SetHitStateToFalse")


def tutorial_variant(name, of):
    c = Clip(name, CLIPS[of].length, CLIPS[of].loop)
    c.tracks = dict(CLIPS[of].tracks)
    c.events = [e for e in CLIPS[of].events if e["function"] not in HOUSE_EVENTS]
    CLIPS[name] = c


quiet_idle("iddleTutorial", 4.0, recorder=False, blinks=(1.0, 2.9))
CLIPS["iddleTutorial"].events = []
for _of in ("gladan", "gladanTiho", "wciddleTiho", "spavaiddleTiho"):
    tutorial_variant(_of + "Tutorial", _of)
(clip("spPocetnaTutorial", 2.4)
 .mouth([(0, "mouth_yawn"), (1.2, "mouth_neutral")])
 .lids([(0, 0.5), (1.2, 0.6), (2.0, 1, "InOutSine")])
 .rot("head", [(0, 0), (2.0, 9, "InOutSine")]).head([(0, 0, 0), (2.0, 0, -0.07)])
 .ears([(0, 0), (2.0, 14)]).rot("tail", [(0, 0), (2.0, -18)])
 .event(0.1, "Play_catSpavaIddle_zevanje2"))


# ---------------------------------------------------------------- graphs

def state(name, clip_name=None, transitions=(), behaviours=(), loop=None):
    s = {"name": name}
    if clip_name:
        s["clip"] = clip_name
    if loop is not None:
        s["loop"] = loop
    if transitions:
        s["transitions"] = list(transitions)
    if behaviours:
        s["behaviours"] = list(behaviours)
    return s


def to(target, conditions=(), exit_time=None, duration=0.0):
    t = {"to": target}
    if conditions:
        t["conditions"] = list(conditions)
    if exit_time is not None:
        t["exitTime"] = exit_time
    if duration:
        t["duration"] = duration
    return t


CHOOSE = "ChooseRightState"
BACK = to(CHOOSE, exit_time=1)


def need_choices(talk_states, quiet, flag):
    """A need's idles: the talking ones by Random 0, 1, ..., else the quiet one."""
    out = [to(s, [flag, "Random == %d" % i], duration=0.2) for i, s in enumerate(talk_states)]
    return out + [to(quiet, [flag], duration=0.2)]


def choose_state(extra_first=()):
    """Leads at once to the idle that fits the flags: hungry, dirty, sleepy, unhappy, else a happy idle
    picked by Random."""
    tr = list(extra_first)
    tr += need_choices(["gladan", "gladan2"], "gladanTiho", "isHungry")
    tr += need_choices(["wciddle", "wciddle2"], "wciddleTiho", "isDirty")
    tr += need_choices(["spavaiddle", "spavaiddle2"], "spavaiddleTiho", "isSleepy")
    tr += need_choices(["iddlePrazno", "iddlePrazno"], "iddlePraznoTiho", "isUnhappy")
    tr += [to("iddle1", ["Random == 1"], duration=0.2), to("iddle2", ["Random == 2"], duration=0.2),
           to("iddle3", ["Random == 3"], duration=0.2), to("iddle", duration=0.2)]
    # Entering it ends any hit lock: every reaction comes back through here.
    return state(CHOOSE, transitions=tr, behaviours=["isHitStateChange"])


def idle_states():
    names = ["iddle", "iddle1", "iddle2", "iddle3", "gladan", "gladan2", "gladanTiho", "wciddle", "wciddle2", "wciddleTiho",
             "spavaiddle", "spavaiddle2", "spavaiddleTiho", "iddlePrazno", "iddlePraznoTiho"]
    return [state(n, n, [BACK]) for n in names]


def head_reaction(name):
    # A third head tap in a row (the count the living room keeps) knocks the pet over.
    return state(name, name, [to("pada", ["hitsInTheHead > 2"], duration=0.1), to(CHOOSE, exit_time=1, duration=0.15)])


def listening_layer(recording=False):
    # Its empty state spends the flag "goIdle" that sends the layer back after the pet has repeated.
    idle = state("iddle", "slusaPrazno", behaviours=["goIdleStateChange"])
    return {
        "name": "ListeningLayer", "weight": 1 if recording else 0, "defaultState": "iddle",
        "states": [idle, state("slusa", "slusa"), state("prica", "prica", [to("iddle", ["goIdle"], duration=0.2)])],
    }


PARAMS = {
    "isHungry": False, "isDirty": False, "isSleepy": False, "isUnhappy": False, "isSleeping": False,
    "Random": 0, "hitsInTheHead": 0, "goIdle": False, "chewing": False,
}


def controller(layers, params=PARAMS):
    return {"import": ["animators/pet_clips"], "parameters": dict(params), "layers": layers}


def reaction(name, clip_name=None, back=CHOOSE, duration=0.15):
    return state(name, clip_name or name, [to(back, exit_time=1, duration=duration)])


default_base = [choose_state()] + idle_states() + [
    head_reaction("glava"), head_reaction("glava2"), head_reaction("glava3"),
    state("pada", "pada", [to("ustaje", exit_time=1)]), reaction("ustaje"),
    reaction("stomak"), reaction("nogad"), reaction("nogad2"), reaction("nogal"), reaction("nogal2"), reaction("rep"),
    state("mazenje", "mazenje", [to("mazenjeiddle", exit_time=1)]), state("mazenjeiddle", "mazenjeiddle"),
    reaction("mazenjekraj"),
    state("StateWhenListening", "slusaTelo"),
    state("miv_jedepocetna", "miv_jedepocetna"),  # holds the open mouth until the food is dropped
    state("miv_jedepocetna1", "miv_jedepocetna1", [to(CHOOSE, ["!chewing"], exit_time=1, duration=0.15)]),
    reaction("necejede"),
    state("IddlePresvlacenje", "presvlacenjeIddle"),
    reaction("assetkape", back="IddlePresvlacenje"), reaction("assetpresvlacenje", back="IddlePresvlacenje"),
    reaction("assetkupi", back="IddlePresvlacenje"), reaction("naocare", back="IddlePresvlacenje"),
    reaction("naocareOneKey", back="IddlePresvlacenje"), reaction("AdaptEyes", back="IddlePresvlacenje"),
]
DEFAULT = controller([{"name": "BaseLayer", "defaultState": CHOOSE, "states": default_base}, listening_layer()])

bedroom_base = [choose_state([to("spglavno", ["isSleeping"], duration=0.3)])] + idle_states() + [
    state("GoToSleep", "GoToSleep", [to("spglavno", exit_time=1, duration=0.2)]),
    state("spglavno", "spglavno", [to("spbudjenje", ["!isSleeping"], duration=0.2)]),
    state("spudarac", "spudarac", [to("spglavno", ["isSleeping"], exit_time=1, duration=0.2),
                                   to("spbudjenje", exit_time=1, duration=0.2)]),
    state("spbudjenje", "spbudjenje", [to("sp lampa", exit_time=1, duration=0.1)]),
    state("sp lampa", "spLampa", [to(CHOOSE, exit_time=1, duration=0.15)]),
    reaction("spbudjenjeByForce"), reaction("otvaraoci"), reaction("udaracglava2"),
    state("StateWhenListening", "slusaTelo"),
]
BEDROOM = controller([{"name": "BaseLayer", "defaultState": CHOOSE, "states": bedroom_base}, listening_layer()])

shower_base = [
    state(CHOOSE, transitions=[to("iddle", duration=0.2)], behaviours=["isHitStateChange"]),
    state("iddle", "kupanjeStoji", [BACK]),
    state("kupanjePocetna", "kupanjePocetna", [to("kupanjeiddle", exit_time=1, duration=0.1)]),
    state("kupanjeiddle", "kupanjeiddle"),
    reaction("kupanjac"), reaction("glava"), reaction("glava2"), reaction("stomak"),
]
SHOWER = controller([{"name": "BaseLayer", "defaultState": CHOOSE, "states": shower_base}, listening_layer()])

recording_base = [
    state(CHOOSE, transitions=[to("iddleGleda", ["Random == 1"], duration=0.2), to("iddleGleda", ["Random == 3"], duration=0.2),
                               to("iddle", duration=0.2)], behaviours=["isHitStateChange"]),
    state("iddle", "iddle", [BACK]), state("iddleGleda", "iddleGleda", [BACK]),
    state("StateWhenListening", "slusaTelo"),
]
RECORDING = controller([{"name": "BaseLayer", "defaultState": CHOOSE, "states": recording_base},
                        listening_layer(recording=True)])

TUTORIAL_PARAMS = {"isPetting": False}
tutorial_base = [
    state("iddleTutorial", "iddleTutorial", loop=True),
    # The tutorial's stroke lasts while the finger is on the belly.
    state("mazenje", "mazenje", [to("mazenjeiddle", exit_time=1)]),
    state("mazenjeiddle", "mazenjeiddle", [to("mazenjekraj", ["!isPetting"], duration=0.1)]),
    state("mazenjekraj", "mazenjekraj", [to("iddleTutorial", exit_time=1, duration=0.15)]),
    state("gladan", "gladanTutorial", [to("gladanTiho", exit_time=1, duration=0.2)]),
    state("gladanTiho", "gladanTihoTutorial", loop=True),
    state("jedePocetna", "miv_jedepocetna"),
    state("jedeglavna", "miv_jedepocetna1", [to("iddleTutorial", exit_time=1, duration=0.2)]),
    state("wciddleTutorial", "wciddleTihoTutorial", loop=True),
    state("spavaiddleTutorial", "spavaiddleTihoTutorial", loop=True),
    state("spPocetnaTutorial", "spPocetnaTutorial", [to("spavaTutorial", exit_time=1, duration=0.2)]),
    state("spavaTutorial", "spglavno"),
    state("spBudjenjeTutorial", "spbudjenje", [to("iddleTutorial", exit_time=1, duration=0.2)]),
]
TUTORIAL = controller([{"name": "BaseLayer", "defaultState": "iddleTutorial", "states": tutorial_base}], TUTORIAL_PARAMS)


MAKEUP_PARAMS = dict(PARAMS, DoneAction=True)
DONE = to("iddle", ["DoneAction"], duration=0.2)
makeup_base = [state("iddle", "sminkanjeIddle", loop=True)]
for _start, _hold in (("BrisePocetna", "BriseIddle"), ("UstaPocetna", "UstaIddle"), ("kapakDpocetna", "kapakDiddle"),
                      ("kapakLpocetna", "kapakLiddle"), ("obrazDpocetna", "obrazDiddle"),
                      ("obrazLpocetna", "obrazLiddle")):
    makeup_base += [state(_start, _start, [to(_hold, exit_time=1)]), state(_hold, _hold, [DONE])]
MAKEUP = controller([{"name": "BaseLayer", "defaultState": "iddle", "states": makeup_base}], MAKEUP_PARAMS)

HEADER = "// Written by tools/anim/gen_pet_animators.py; change the script and run it again.\n"


def dump(v, indent=0):
    """JSON with whatever fits on a line kept on one line."""
    flat = json.dumps(v, separators=(", ", ": "))
    if len(flat) + indent <= 150 or not isinstance(v, (dict, list)) or not v:
        return flat
    pad, inner = " " * indent, " " * (indent + 2)
    if isinstance(v, dict):
        items = [inner + json.dumps(k) + ": " + dump(x, indent + 2) for k, x in v.items()]
        return "{\n" + ",\n".join(items) + "\n" + pad + "}"
    return "[\n" + ",\n".join(inner + dump(x, indent + 2) for x in v) + "\n" + pad + "]"


def write(name, doc):
    path = os.path.join(OUT, name + ".json")
    text = dump(doc)
    with open(path, "w") as f:
        f.write(HEADER + text + "\n")
    print("wrote", os.path.relpath(path, ROOT))


def main():
    write("pet_clips", {"clips": {n: c.json() for n, c in CLIPS.items()}})
    write("pet_default", DEFAULT)
    write("pet_bedroom", BEDROOM)
    write("pet_shower", SHOWER)
    write("pet_recording", RECORDING)
    write("pet_tutorial", TUTORIAL)
    write("pet_makeup", MAKEUP)


if __name__ == "__main__":
    main()
