"""The wardrobe room (`changeRoomHolder`): a dressing room with a mirror, a rack and a little stage."""
import math
from artkit import P, rect, circle, ellipse, path, poly, g, f, star_path, heart_path, sparkle_path
from rooms_common import Room, L, M, FRAME_W, WALL_H, floor_shadow, shine, wall_base, dots_pattern
from room_living import wood_floor


def background():
    out = (f'<defs>{dots_pattern("wdr", 64, 6, "white", 0.7)}</defs>' + wall_base('rose')
           + rect(0, 0, FRAME_W, WALL_H - 30, 0, 'url(#wdr)') + wood_floor(850, 'woodLight', 'wood'))
    # mirror with bulbs
    out += rect(220, 170, 280, 420, 140, P['gold'], 'ink', L)
    out += rect(244, 194, 232, 372, 116, P['sky'], 'ink', M)
    out += path('M290 260L340 220M300 320L390 240', None, 'white', 10, 0.6)
    for i in range(9):
        a = math.pi + math.pi * i / 8
        out += circle(360 + 150 * math.cos(a), 320 + 150 * math.sin(a), 10, P['butter'], 'ink', 3)
    # clothes rack on the left
    out += path('M20 880V300H190V880', None, 'ink', 14) + path('M20 880V300H190V880', None, P['steelDark'], 6)
    for x, col in ((50, 'blue'), (100, 'pink'), (150, 'leaf')):
        out += path(f'M{x} 300V318', None, 'ink', 4)
        out += path(f'M{x - 28} 340L{x} 318L{x + 28} 340V430H{x - 28}Z', P[col], 'ink', M)
    # hat stand on the right
    out += path('M620 880V320', None, 'ink', 14) + path('M620 880V320', None, P['wood'], 6)
    out += ellipse(620, 880, 56, 14, P['wood'], 'ink', M)
    out += path('M580 320C580 280 660 280 660 320Z', P['purple'], 'ink', M) + rect(566, 316, 108, 14, 7,
                                                                                  P['purpleDark'], 'ink', M)
    out += path('M600 420C600 396 640 396 640 420Z', P['red'], 'ink', M)
    # round stage for the pet
    out += ellipse(360, 1000, 250, 70, P['purpleDark'], 'ink', L) + ellipse(360, 986, 250, 64, P['purple'], 'ink',
                                                                            L)
    out += ellipse(360, 986, 200, 44, None, P['purpleLight'], 5)
    for x, y, r in ((120, 230, 18), (600, 200, 14), (650, 560, 12), (80, 600, 12)):
        out += path(sparkle_path(x, y, r), 'white', opacity=0.9)
    return out


def room():
    r = Room('wardrobe', 'Wardrobe room', 'changeRoomHolder',
             'stands on the stage: feet at about (360, 990) with `petScale` 0.8.', background, [], [],
             note='Shown while the wardrobe is open.')
    r.pet_place, r.pet_order = (360, 990, 0.8), 1
    return r
