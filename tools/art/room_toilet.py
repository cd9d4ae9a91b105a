"""The toilet (bathroom with the WC and the tub), its overlay, and the shower room close-up of the tub."""
import math
import random
from artkit import P, rect, circle, ellipse, path, poly, g, f, star_path, heart_path, sparkle_path, text, \
    lin_grad, rad_grad
from rooms_common import (Room, Slot, Piece, Alt, L, M, FRAME_W, WALL_H, floor_shadow, shine, jewel, crown,
                          wall_base, dots_pattern, shape_pattern, royal_children_at, picture)

TUB_DRAW = (720, 600)      # tub pictures are drawn in this space
TUB_TOILET = (288, 240)    # ... shown at this size in the toilet
TUB_SHOWER = (720, 600)    # ... and at full size in the shower room
TL = 12                    # tub outline in drawing space (4.8 px in the toilet, 12 px in the close-up)


def tile_floor(y0=850, a='white', b='tealLight'):
    out = rect(0, y0, FRAME_W, 1280 - y0, 0, P[a])
    rows = [y0, 910, 980, 1060, 1150, 1250, 1330]
    for i in range(len(rows) - 1):
        size = 70 + i * 16
        x = -(i * 31) % size - size
        k = 0
        while x < FRAME_W:
            if (k + i) % 2 == 0:
                out += rect(x, rows[i], size, rows[i + 1] - rows[i], 0, P[b])
            x += size
            k += 1
    return out


def wainscot(y0, col, line, tile=44):
    out = rect(0, y0, FRAME_W, WALL_H - 30 - y0, 0, P[col])
    d = ''
    for y in range(y0 + tile, WALL_H - 30, tile):
        d += f'M0 {y}H720'
    for x in range(tile, 720, tile):
        d += f'M{x} {y0}V{WALL_H - 30}'
    out += path(d, None, P[line], 3)
    out += rect(0, y0 - 8, FRAME_W, 16, 8, P['white'], 'ink', 4)
    return out


def background():
    return wall_base('tealLight') + wainscot(470, 'white', 'tealLight') + tile_floor()


# --- walls ------------------------------------------------------------------------------------------------

def wall_tiles(w, h):
    return wall_base('sky') + wainscot(470, 'white', 'blueLight')


def wall_pink(w, h):
    bub = circle(30, 30, 14, 'white', opacity=0.5) + circle(26, 25, 4, 'white', opacity=0.8) + circle(
        80, 70, 8, 'white', opacity=0.5)
    return (f'<defs>{shape_pattern("tw1", 110, 100, bub)}</defs>' + wall_base('rose')
            + rect(0, 0, w, 470, 0, 'url(#tw1)') + wainscot(470, 'pinkLight', 'pink'))


def wall_ducks(w, h):
    duck = (ellipse(40, 50, 22, 14, P['gold'], 'ink', 3) + circle(54, 34, 10, P['gold'], 'ink', 3)
            + poly([(62, 34), (72, 37), (62, 40)], P['orange'], 'ink', 2) + circle(56, 32, 2, 'ink'))
    return (f'<defs>{shape_pattern("tw2", 120, 110, duck)}</defs>' + wall_base('butter')
            + rect(0, 0, w, 470, 0, 'url(#tw2)') + wainscot(470, 'white', 'goldLight'))


def wall_sea(w, h):
    fish = (path('M20 40C30 28 50 28 60 38L70 30V50L60 42C50 52 30 52 20 40Z', P['orange'], 'ink', 3)
            + circle(30, 38, 2.5, 'ink') + circle(90, 90, 6, 'white', opacity=0.6) + circle(100, 76, 4, 'white',
                                                                                           opacity=0.6))
    out = (f'<defs>{shape_pattern("tw3", 130, 120, fish)}</defs>' + wall_base('tealLight')
           + rect(0, 0, w, 470, 0, 'url(#tw3)') + wainscot(470, 'teal', 'tealLight'))
    d = 'M0 440' + ''.join(f'Q{x + 30} {420} {x + 60} 440' for x in range(0, 720, 60))
    return out + path(d + 'V470H0Z', P['teal'], 'ink', 4)


def wall_royal(w, h):
    marble = (path('M0 30C40 20 60 50 100 36C130 26 150 44 180 40', None, P['lilacDark'], 3, 0.5)
              + path('M20 120C60 100 90 130 140 110', None, P['lilacDark'], 2, 0.4))
    out = (f'<defs>{shape_pattern("tw4", 180, 160, marble)}</defs>' + wall_base('paper', 'gold', 'goldDark')
           + rect(0, 0, w, 470, 0, 'url(#tw4)') + wainscot(470, 'lilac', 'gold'))
    out += rect(0, 462, FRAME_W, 16, 8, P['gold'], 'ink', 4)
    for x in range(60, 720, 150):
        out += jewel(x, 470, 10, 'sapphire')
    return out


# --- fixed pieces -----------------------------------------------------------------------------------------

def door(w, h):
    out = rect(0, 0, w, h, 24, P['white'], 'ink', L)
    out += rect(18, 18, w - 36, h - 18, 16, P['wood'], 'ink', L)
    out += rect(38, 40, w - 76, 200, 12, P['woodLight'], 'ink', M) + rect(38, 270, w - 76, h - 300, 12,
                                                                          P['woodLight'], 'ink', M)
    out += circle(w - 44, h / 2 + 20, 12, P['gold'], 'ink', M)
    # small hanging heart sign
    out += path(f'M{w / 2 - 30} 110L{w / 2} 70L{w / 2 + 30} 110', None, 'ink', 3)
    out += path(heart_path(w / 2, 128, 30), P['pink'], 'ink', M)
    return out


def drape(w, h):
    out = rect(0, 8, w, 16, 8, P['steelDark'], 'ink', M)
    cur = (f'M40 20H{w - 10}C{w - 20} 160 {w - 40} 300 {w - 60} {h - 20}C{w - 90} {h - 10} {w - 120} {h - 30} '
           f'{w - 140} {h - 40}C{w - 120} 300 {w - 80} 200 60 140Z')
    out += path(cur, P['white'], 'ink', L)
    d = ''
    for k in range(1, 4):
        d += f'M{40 + k * (w - 60) / 4} 24C{40 + k * (w - 60) / 4 + 10} 200 {w - 150 + k * 22} 300 {w - 140 + k * 20} {h - 40}'
    out += path(d, None, P['tealLight'], 6)
    out += rect(w - 110, 300, 70, 24, 12, P['teal'], 'ink', M)
    for x in range(20, w, 40):
        out += circle(x, 18, 8, 'white', 'ink', 3)
    return out


def toilet(w, h):
    out = floor_shadow(w / 2, h - 12, w * 0.4, 12)
    out += rect(30, 10, w - 60, 110, 18, 'white', 'ink', L)
    out += rect(20, 4, w - 40, 22, 10, 'white', 'ink', M) + rect(w / 2 - 20, 40, 40, 14, 7, P['steel'], 'ink', 3)
    out += path(f'M{w / 2 - 34} {h - 20}L{w / 2 - 24} {h - 100}H{w / 2 + 24}L{w / 2 + 34} {h - 20}Z', 'white', 'ink',
                L)
    out += path(f'M8 140H{w - 8}C{w - 8} 190 {w / 2 + 40} 200 {w / 2} 200C{w / 2 - 40} 200 8 190 8 140Z', 'white',
                'ink', L)
    out += ellipse(w / 2, 140, w / 2 - 8, 18, P['sky'], 'ink', L)
    out += shine(44, 22, 50, 10, 0.6)
    return out


def paper(w, h):
    return (rect(4, 10, 12, 40, 4, P['steelDark'], 'ink', 3) + rect(14, 8, w - 26, 44, 10, 'white', 'ink', M)
            + ellipse(w - 14, 30, 10, 22, P['greyLight'], 'ink', M) + path(f'M14 50V{h - 4}H40V50', 'white', 'ink',
                                                                           M))


# --- tubs ---------------------------------------------------------------------------------------------------

def tub_back(col, inner):
    def draw(w, h):
        return (ellipse(360, 170, 340, 92, P[col], 'ink', TL)
                + ellipse(360, 178, 306, 70, P[inner], 'ink', TL * 0.6)
                + path('M110 150C200 120 520 120 610 150', None, 'ink', 10, 0.12))
    return draw


def tub_front_shape():
    return ('M54 178A306 70 0 0 0 666 178L700 170V300C700 450 610 520 520 520H200C110 520 20 450 20 300V170Z')


def tub_front(col, dark, feet=None, extra=None):
    def draw(w, h):
        out = ''
        if feet:
            for x in (130, 590):
                out += path(f'M{x - 30} 500L{x - 40} 580H{x + 40}L{x + 30} 500Z', P[feet], 'ink', TL)
                out += ellipse(x, 584, 54, 14, P[feet], 'ink', TL * 0.8)
        out += path(tub_front_shape(), P[col], 'ink', TL)
        out += path('M20 170A340 92 0 0 0 700 170', None, 'ink', TL)
        out += path('M70 300C90 400 140 460 220 480', None, 'white', 18, 0.5)
        out += path('M660 320C650 400 610 450 560 470', None, P[dark], 16, 0.45)
        if extra:
            out += extra(w, h)
        return out
    return draw


def tub_classic_front(w, h):
    return tub_front('white', 'greyLight', 'gold')(w, h)


def tub_pink_front(w, h):
    out = rect(90, 500, 540, 70, 30, P['pinkDark'], 'ink', TL)
    return out + tub_front('pink', 'pinkDark', extra=lambda w, h: path(heart_path(360, 370, 46), 'white', 'ink',
                                                                        6, 0.9))(w, h)


def tub_wood_front(w, h):
    def staves(w, h):
        d = ''.join(f'M{x} {250 + abs(x - 360) * 0.05}V{510 - abs(x - 360) * 0.3}' for x in range(100, 650, 70))
        return (path(d, None, P['woodDark'], 6) + path('M26 330C200 360 520 360 694 330', None, P['steelDark'], 18)
                + path('M60 450C200 480 520 480 660 450', None, P['steelDark'], 18))
    return tub_front('wood', 'woodDark', 'woodDark', staves)(w, h)


def tub_blue_front(w, h):
    def deco(w, h):
        out = ''
        rnd = random.Random(5)
        for _ in range(14):
            x, y = rnd.uniform(90, 630), rnd.uniform(270, 480)
            out += circle(x, y, rnd.uniform(10, 22), 'white', opacity=0.55)
        # rubber duck sitting on the rim
        out += ellipse(560, 180, 60, 40, P['gold'], 'ink', 8) + circle(600, 130, 34, P['gold'], 'ink', 8)
        out += poly([(628, 126), (660, 136), (628, 146)], P['orange'], 'ink', 6) + circle(608, 122, 6, 'ink')
        out += path('M530 170C540 190 570 196 590 186', None, P['goldDark'], 8)
        return out
    return tub_front('blue', 'blueDark', 'white', deco)(w, h)


def tub_royal_front(w, h):
    def deco(w, h):
        out = path('M26 300C200 330 520 330 694 300', None, P['velvet'], 34)
        for x in range(80, 660, 80):
            out += jewel(x, 312 + abs(x - 360) * -0.02, 16, 'ruby' if (x // 80) % 2 else 'sapphire')
        out += circle(360, 420, 52, P['goldLight'], 'ink', 8) + g(crown(0, 0, 60), transform='translate(360 444) '
                                                                                            'scale(1.2)')
        return out
    return tub_front('gold', 'goldDark', 'goldDark', deco)(w, h)


# --- bath mats ----------------------------------------------------------------------------------------------

def mat_blue(w, h):
    out = ellipse(w / 2, h / 2 + 6, w / 2 - 8, h / 2 - 14, 'ink', opacity=0.12)
    out += path(__import__('artkit').fluffy(w / 2, h / 2, w / 2 - 12, h / 2 - 18, 30, 0.04), P['blue'], 'ink', L)
    out += ellipse(w / 2, h / 2, w / 2 - 50, h / 2 - 40, None, P['blueLight'], 6)
    return out


def mat_pink(w, h):
    out = ellipse(w / 2, h / 2 + 6, w / 2 - 8, h / 2 - 14, 'ink', opacity=0.12)
    d = (f'M40 {h - 30}C10 {h - 30} 10 {h / 2} 40 {h / 2 - 6}C40 20 110 14 130 34C150 6 230 6 250 30'
         f'C280 10 350 20 344 {h / 2 - 4}C{w - 6} {h / 2} {w - 10} {h - 30} {w - 40} {h - 30}Z')
    out += path(d, P['pink'], 'ink', L) + path(heart_path(w / 2, h / 2 + 6, 20), 'white', 'ink', 3)
    return out


def mat_stripes(w, h):
    out = rect(40, 26, w - 80, h - 40, 18, 'ink', opacity=0.12) + rect(40, 18, w - 80, h - 40, 18, P['leafLight'],
                                                                       'ink', L)
    for y in range(38, h - 30, 22):
        out += path(f'M52 {y}H{w - 52}', None, P['leaf'], 8)
    return out + rect(40, 18, w - 80, h - 40, 18, None, 'ink', L)


def mat_fish(w, h):
    out = ellipse(w / 2, h / 2 + 6, w / 2 - 30, h / 2 - 16, 'ink', opacity=0.12)
    d = (f'M30 {h / 2}C80 10 {w - 120} 10 {w - 80} {h / 2 - 10}L{w - 20} 20V{h - 20}L{w - 80} {h / 2 + 10}'
         f'C{w - 120} {h - 10} 80 {h - 10} 30 {h / 2}Z')
    out += path(d, P['teal'], 'ink', L) + circle(80, h / 2 - 8, 9, 'ink') + circle(83, h / 2 - 11, 3, 'white')
    out += path(f'M140 30C160 {h / 2} 160 {h / 2} 140 {h - 30}M190 28C210 {h / 2} 210 {h / 2} 190 {h - 28}', None,
                P['tealDark'], 6)
    return out


def mat_royal(w, h):
    out = ellipse(w / 2, h / 2 + 6, w / 2 - 8, h / 2 - 14, 'ink', opacity=0.12)
    for i in range(30):
        a = 2 * math.pi * i / 30
        out += path(f'M{f(w / 2 + (w / 2 - 16) * math.cos(a))} {f(h / 2 + (h / 2 - 20) * math.sin(a))}'
                    f'L{f(w / 2 + (w / 2 - 4) * math.cos(a))} {f(h / 2 + (h / 2 - 6) * math.sin(a))}', None, P['gold'], 5)
    out += ellipse(w / 2, h / 2, w / 2 - 16, h / 2 - 20, P['velvet'], 'ink', L)
    out += ellipse(w / 2, h / 2, w / 2 - 36, h / 2 - 34, None, P['gold'], 5)
    out += path(star_path(w / 2, h / 2, 22, 10), P['gold'], 'ink', 3)
    return out


# --- overlay: the pet is busy behind a friendly closed door ---------------------------------------------

def overlay():
    w, h = FRAME_W, 1280
    out = rect(0, 0, w, h, 0, P['tealLight'])
    out += f'<defs>{dots_pattern("ovd", 64, 6, "white", 0.7)}</defs>' + rect(0, 0, w, h, 0, 'url(#ovd)')
    out += tile_floor(1010, 'white', 'tealLight')
    out += rect(0, 990, w, 24, 0, P['white']) + path('M0 990H720', None, 'ink', L)
    # the door
    dx, dy, dw, dh = 150, 240, 420, 760
    out += rect(dx - 30, dy - 30, dw + 60, dh + 30, 40, P['white'], 'ink', L)
    out += rect(dx, dy, dw, dh, 26, P['wood'], 'ink', L)
    out += rect(dx + 36, dy + 40, dw - 72, 260, 18, P['woodLight'], 'ink', M)
    out += rect(dx + 36, dy + 340, dw - 72, dh - 390, 18, P['woodLight'], 'ink', M)
    out += circle(dx + dw - 46, dy + 430, 18, P['gold'], 'ink', M)
    out += rect(dx + dw - 60, dy + 450, 28, 44, 10, P['goldDark'], 'ink', M)
    # a warm light under the door
    out += rect(dx + 20, dy + dh - 8, dw - 40, 12, 6, P['butter'])
    # the sign: a sleepy cat on a round plaque; the game writes "BUSY" under it in the player's language
    sx, sy = w / 2, 420
    out += path(f'M{sx - 70} {sy - 96}L{sx} {sy - 160}L{sx + 70} {sy - 96}', None, 'ink', 5)
    out += circle(sx, sy - 160, 10, P['gold'], 'ink', M)
    out += rect(sx - 150, sy - 100, 300, 200, 40, P['paper'], 'ink', L)
    out += rect(sx - 134, sy - 84, 268, 168, 30, None, P['pink'], 5)
    out += g(cat_face(), transform=f'translate({sx} {sy - 14})')
    # floating z's and bubbles
    out += text(sx + 110, sy - 60, 'z', 34, P['purple'], 'white', 6) + text(sx + 140, sy - 96, 'z', 26,
                                                                             P['purple'], 'white', 5)
    rnd = random.Random(11)
    for _ in range(9):
        x, y, r = rnd.uniform(30, 690), rnd.uniform(140, 960), rnd.uniform(10, 26)
        if dx - 40 < x < dx + dw + 40:
            continue
        out += circle(x, y, r, 'white', P['tealDark'], 3, 0.8) + circle(x - r * 0.35, y - r * 0.35, r * 0.25, 'white')
    # a rubber duck waiting by the door and a roll of paper
    out += g(ellipse(0, 0, 46, 30, P['gold'], 'ink', L) + circle(30, -34, 26, P['gold'], 'ink', L)
             + poly([(52, -36), (78, -28), (52, -20)], P['orange'], 'ink', M) + circle(36, -40, 4.5, 'ink')
             + path('M-20 -6C-8 10 14 12 26 4', None, P['goldDark'], 5),
             transform='translate(90 1080)')
    out += g(rect(-40, -50, 80, 100, 18, 'white', 'ink', L) + ellipse(40, 0, 16, 50, P['greyLight'], 'ink', M),
             transform='translate(630 1060)')
    return out


def cat_face():
    out = poly([(-60, -30), (-52, -80), (-18, -52)], P['fur'], 'ink', M)
    out += poly([(60, -30), (52, -80), (18, -52)], P['fur'], 'ink', M)
    out += ellipse(0, 0, 68, 56, P['fur'], 'ink', M)
    out += path('M-36 -4C-30 4 -18 4 -12 -4M12 -4C18 4 30 4 36 -4', None, 'ink', 4)
    out += ellipse(-42, 16, 12, 7, P['blush'], opacity=0.8) + ellipse(42, 16, 12, 7, P['blush'], opacity=0.8)
    out += path('M-5 10H5L0 16Z', P['nose'], 'ink', 2.5)
    out += path('M-10 22C-6 28 -2 28 0 22C2 28 6 28 10 22', None, 'ink', 3)
    return out


# --- the shower room ----------------------------------------------------------------------------------------

def shower_background():
    out = rect(0, 0, FRAME_W, 1280, 0, P['tealLight'])
    d = ''
    for y in range(60, 1280, 60):
        d += f'M0 {y}H720'
    for x in range(60, 720, 60):
        d += f'M{x} 0V1280'
    out += path(d, None, 'white', 4)
    # a shelf with bottles
    out += rect(30, 520, 190, 20, 8, P['white'], 'ink', M)
    for x, hh, col in ((62, 80, 'pink'), (112, 100, 'purple'), (166, 70, 'gold')):
        out += rect(x - 20, 520 - hh, 40, hh, 12, P[col], 'ink', M) + rect(x - 8, 520 - hh - 16, 16, 18, 4,
                                                                           P[col + 'Dark'], 'ink', 3)
        out += shine(x - 12, 530 - hh, 7, hh * 0.5, 0.6)
    return out


def shower_rail(w, h):
    return (rect(0, 14, w, 20, 10, P['steel'], 'ink', M) + rect(0, 0, 30, h, 10, P['steelDark'], 'ink', M)
            + rect(w - 30, 0, 30, h, 10, P['steelDark'], 'ink', M))


def shower_pipe(w, h):
    cx = w / 2
    out = rect(cx - 30, 0, 60, 40, 14, P['steelDark'], 'ink', M)
    out += path(f'M{cx} 30V{h - 150}', None, 'ink', 30) + path(f'M{cx} 30V{h - 150}', None, P['steel'], 18)
    out += path(f'M{cx - 4} 40V{h - 160}', None, 'white', 5, 0.7)
    out += path(f'M{cx} {h - 160}C{cx} {h - 120} {cx + 10} {h - 110} {cx + 10} {h - 100}', None, 'ink', 30)
    out += path(f'M{cx} {h - 160}C{cx} {h - 120} {cx + 10} {h - 110} {cx + 10} {h - 100}', None, P['steel'], 18)
    out += path(f'M{cx - 60} {h - 40}C{cx - 60} {h - 110} {cx + 70} {h - 110} {cx + 70} {h - 40}Z', P['steel'], 'ink',
                L)
    out += rect(cx - 64, h - 46, 138, 22, 10, P['steelDark'], 'ink', M)
    for i in range(5):
        out += circle(cx - 44 + i * 24, h - 35, 4, P['blueDark'])
    return out


def sponge(w, h):
    out = rect(8, 14, w - 16, h - 24, 26, P['gold'], 'ink', L)
    out += rect(8, 14, w - 16, 30, 14, P['leaf'], 'ink', M)
    rnd = random.Random(2)
    for _ in range(10):
        out += circle(rnd.uniform(28, w - 28), rnd.uniform(56, h - 22), rnd.uniform(3, 7), P['goldDark'])
    out += shine(24, 50, 40, 8, 0.55)
    return out


def foam(w, h, seed):
    rnd = random.Random(seed)
    out = ''
    blobs = []
    for i in range(7):
        a = 2 * math.pi * i / 7
        blobs.append((w / 2 + (w * 0.28) * math.cos(a), h / 2 + (h * 0.22) * math.sin(a), min(w, h) * rnd.uniform(0.2, 0.3)))
    blobs.append((w / 2, h / 2, min(w, h) * 0.32))
    for x, y, r in blobs:
        out += circle(x, y, r + 3, 'ink', opacity=0.35)
    for x, y, r in blobs:
        out += circle(x, y, r, 'white')
    for x, y, r in blobs[:4]:
        out += circle(x - r * 0.3, y - r * 0.3, r * 0.22, P['blueLight'], opacity=0.7)
    return out


def tub_foam(w, h):
    out = ''
    xs = list(range(0, w + 60, 60))
    for k, x in enumerate(xs):
        r = 44 + (k % 3) * 10
        out += circle(x, 70 - (k % 2) * 16, r + 4, P['blueLight'])
    out += rect(0, 70, w, h - 70, 0, P['blueLight'])
    for k, x in enumerate(xs):
        r = 44 + (k % 3) * 10
        out += circle(x, 74 - (k % 2) * 16, r, 'white')
    out += rect(0, 80, w, h - 80, 0, 'white')
    for k, x in enumerate(xs[::2]):
        out += circle(x + 20, 60, 9, P['blueLight'], opacity=0.8)
    return out


def water_drop(w, h):
    return path(f'M{w / 2} 2C{w / 2 + 4} 10 {w - 2} 16 {w - 2} {h - 9}C{w - 2} {h - 2} 2 {h - 2} 2 {h - 9}'
                f'C2 16 {w / 2 - 4} 10 {w / 2} 2Z', P['blue'], 'ink', 2.5) + circle(w / 2 - 2, h - 10, 2.5, 'white')


def water_stream(w, h):
    out = ''
    for i, x in enumerate(range(14, w, 22)):
        out += path(f'M{x} 0C{x + (i % 2) * 6 - 3} {h / 2} {x - 6 + i * 1.5} {h * 0.8} {x - 10 + i * 2} {h}', None,
                    P['blue'], 8, 0.55)
        out += path(f'M{x} 0V{h * 0.6}', None, 'white', 3, 0.6)
    return out


def water_splash(w, h):
    out = ''
    for i in range(9):
        a = math.pi + math.pi * i / 8
        x, y = w / 2 + 86 * math.cos(a), h - 10 + 100 * math.sin(a)
        out += g(path('M12 2C16 10 22 16 22 25C22 32 2 32 2 25C2 16 8 10 12 2Z', P['blue'], 'ink', 2.5),
                 transform=f'translate({f(x - 12)} {f(y - 17)}) rotate({f(math.degrees(a) + 90)} 12 17)')
    out += ellipse(w / 2, h - 14, w / 2 - 20, 12, P['blueLight'], 'ink', 3)
    return out


def bubble(w, h):
    return (circle(w / 2, h / 2, w / 2 - 3, P['blueLight'], P['tealDark'], 2.5, 0.9)
            + circle(w / 2 - 6, h / 2 - 6, 5, 'white'))


def bucket(w, h):
    out = floor_shadow(w / 2, h - 10, w * 0.4, 10)
    out += path(f'M22 40C22 -10 {w - 22} -10 {w - 22} 40', None, 'ink', 8)
    out += path(f'M14 40H{w - 14}L{w - 34} {h - 16}H34Z', P['blue'], 'ink', L)
    out += ellipse(w / 2, 40, w / 2 - 14, 14, P['blueDark'], 'ink', L)
    out += ellipse(w / 2, 44, w / 2 - 30, 8, P['sky'])
    out += path(f'M30 80H{w - 30}', None, P['blueLight'], 8)
    out += path(heart_path(w / 2, 116, 16), 'white', 'ink', 3)
    return out


def tub_slot():
    return Slot('toalet_bathFront', 'ManageToalet_Bathtub', 'wcTubList', (432, 640, 288, 240), 5, [
        Alt('bathClassic', 'Classic Tub', tub_classic_front, tub_back('white', 'blueLight')),
        Alt('bathPink', 'Pink Tub', tub_pink_front, tub_back('pink', 'pinkLight')),
        Alt('bathWood', 'Wooden Tub', tub_wood_front, tub_back('wood', 'woodLight')),
        Alt('bathBlue', 'Duck Tub', tub_blue_front, tub_back('blue', 'sky')),
        Alt('bathRoyal', 'Royal Tub', tub_royal_front, tub_back('gold', 'goldLight'))],
        size=TUB_TOILET, draw_size=TUB_DRAW, copies=[('shower', TUB_SHOWER)],
        second=dict(renderer='toalet_bathBack', rect=(432, 640, 288, 240), order=4, size=TUB_TOILET,
                    draw_size=TUB_DRAW, note='the inside of the tub, drawn behind the pet in the shower room'),
        children=royal_children_at(288, 240, [(0.1, 0.2), (0.9, 0.22), (0.5, 0.62), (0.25, 0.5), (0.76, 0.52)]),
        collider='toaletbathFront', note='A tap opens the shower room (collider "toaletbathFront").')


def room():
    r = Room('toilet', 'Toilet', 'toaletHolder',
             'feet at about (330, 1000) with `petScale` 0.8, order 8 (in front of the WC).',
             background,
             [Piece('toalet_door', (236, 280, 220, 570), 2, door, note='collider "toalet_door"'),
              Piece('toalet_drape', (450, 100, 270, 540), 3, drape, note='collider "toalet_drape"'),
              Piece('toalet_toilet', (16, 620, 190, 290), 7, toilet, note='the WC itself (no collider needed)'),
              Piece('toalet_paper', (180, 560, 60, 120), 7, paper, note='paper roll beside the WC')],
             [Slot('toalet_wall', 'ManageToalet_Walls', 'wcWallList', (0, 0, 720, WALL_H), 1, [
                 Alt('wallTiles', 'Blue Tiles', wall_tiles), Alt('wallPink', 'Bubble Wall', wall_pink),
                 Alt('wallDucks', 'Duck Wall', wall_ducks), Alt('wallSea', 'Sea Wall', wall_sea),
                 Alt('wallRoyal', 'Royal Marble', wall_royal)], note='Collider "toalet_wall".'),
              tub_slot(),
              Slot('toalet_carpet', 'ManageToalet_Carpet', 'wcCarpetList', (170, 900, 380, 140), 6, [
                  Alt('matBlue', 'Fluffy Mat', mat_blue), Alt('matPink', 'Cloud Mat', mat_pink),
                  Alt('matStripes', 'Striped Mat', mat_stripes), Alt('matFish', 'Fish Mat', mat_fish),
                  Alt('matRoyal', 'Royal Mat', mat_royal)])])
    r.pet_place, r.pet_order = (330, 1000, 0.8), 8
    return r


def shower_room():
    r = Room('shower', 'Shower room', 'showerRoomHolder',
             'stands in the tub: feet at about (360, 980) with scale 0.9, order 3 (between `bathBack` '
             'and `bathFront`); the tub front hides the paws.',
             shower_background,
             [Piece('shower_rail', (0, 110, 720, 60), 1, shower_rail, note='fixed rail the pipe hangs from')],
             [], note=('The close-up of the toilet\'s tub. Its renderers `bathFront` and `bathBack` show '
                       '`rooms/shower/toalet_bathFront/<sprite>` at (0, 680, 720, 600), order 4, and '
                       '`rooms/shower/toalet_bathBack/<sprite>` at the same rectangle, order 2 (the same file '
                       'stems as the toilet slot, drawn at full size). `walls` shows the toilet wall sprite '
                       '(`rooms/toilet/toalet_wall/<sprite>`) at (0, 0, 720, 860), order 1.'))
    r.pet_place, r.pet_order = (360, 980, 0.9), 3
    return r


def shower_pieces():
    """Movable and effect sprites of the shower room (not placed by the background)."""
    return [
        ('rooms/shower/shower_pipe.svg', picture((160, 560), shower_pipe(160, 560)),
         '160x560, `movingShowerPart` (collider "Pipe"); hangs from the rail, rest rectangle (440, 120, 160, 560); '
         'the water leaves the head at (80, 540).'),
        ('rooms/shower/sponge.svg', picture((150, 110), sponge(150, 110)),
         '150x110, `sponge` (collider "Sponge"); rest rectangle (30, 710, 150, 110) on the tub rim.'),
        ('rooms/shower/foam_1.svg', picture((110, 90), foam(110, 90, 1)), '110x90 foam blob (head and body sets).'),
        ('rooms/shower/foam_2.svg', picture((84, 70), foam(84, 70, 2)), '84x70 foam blob.'),
        ('rooms/shower/foam_3.svg', picture((64, 54), foam(64, 54, 3)), '64x54 foam blob.'),
        ('rooms/shower/tub_foam.svg', picture((720, 240), tub_foam(720, 240)),
         '720x240 foam that fills the tub: drawn between the pet and `bathFront`, its top rising from y 930 '
         '(empty) to y 800 (full).'),
        ('rooms/shower/water_stream.svg', picture((140, 420), water_stream(140, 420)),
         '140x420 running water under the shower head (`waterEffect`), top centre at the nozzle.'),
        ('rooms/shower/water_drop.svg', picture((24, 34), water_drop(24, 34)), '24x34 water particle.'),
        ('rooms/shower/water_splash.svg', picture((220, 140), water_splash(220, 140)),
         '220x140 splash (`waterSplash`), bottom centre where it lands.'),
        ('rooms/shower/bubble.svg', picture((40, 40), bubble(40, 40)), '40x40 soap bubble particle.'),
        ('rooms/shower/toalet_BucketFront.svg', picture((160, 160), bucket(160, 160)),
         '160x160 bucket, collider "toalet_BucketFront"; rectangle (548, 636, 160, 160) on the tub rim, order 5.'),
        ('rooms/toilet/overlay.svg', picture((FRAME_W, 1280), overlay()),
         '720x1280 toilet overlay (`newUsingToaletObject`): the closed door with a sleepy-cat sign (the game '
         'writes "BUSY" on it at (226, 456, 268, 44)); stretched over the toilet menu while the pet is busy, faded by "wcFlashFade".'),
    ]
