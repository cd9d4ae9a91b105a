"""The living room: background, window, and the wall, plant, chair, console and carpet slots."""
import math
from artkit import P, rect, circle, ellipse, path, poly, g, f, star_path, heart_path, sparkle_path
from rooms_common import (Room, Slot, Piece, Alt, L, M, FRAME_W, WALL_H, floor_shadow, shine, jewel, crown,
                          wall_base, dots_pattern, shape_pattern, royal_children_at)


def wood_floor(y0=850, base='woodLight', line='wood'):
    out = rect(0, y0, FRAME_W, 1280 - y0, 0, P[base])
    rows = [y0, 900, 960, 1030, 1110, 1200, 1280]
    d = ''
    for i in range(1, len(rows) - 1):
        d += f'M0 {rows[i]}H720'
    for i in range(len(rows) - 1):
        step = 150 + i * 40
        off = (i * 97) % step
        for x in range(off, 720, step):
            d += f'M{x} {rows[i]}V{rows[i + 1]}'
    return out + path(d, None, P[line], 4)


def background():
    return (wall_base('cream') + wood_floor()
            + rect(0, WALL_H - 12, FRAME_W, 14, 0, 'ink', opacity=0.12))


# --- walls ------------------------------------------------------------------------------------------

def wall_cream(w, h):
    return (f'<defs>{dots_pattern("lw0", 60, 4, P["sand"])}</defs>' + wall_base('cream')
            + rect(0, 0, w, h - 30, 0, 'url(#lw0)'))


def wall_mint(w, h):
    return (f'<defs>{dots_pattern("lw1", 70, 9, "white", 0.7)}</defs>' + wall_base('mint', 'white', rail=560)
            + rect(0, 0, w, 560, 0, 'url(#lw1)') + rect(0, 574, w, h - 604, 0, P['mintDark'], opacity=0.35))


def wall_stripes(w, h):
    body = rect(0, 0, 40, 120, 0, P['rose']) + rect(40, 0, 40, 120, 0, P['pinkLight'])
    body += circle(60, 60, 5, 'white', opacity=0.8)
    return (f'<defs>{shape_pattern("lw2", 80, 120, body)}</defs>' + wall_base('pinkLight')
            + rect(0, 0, w, h - 30, 0, 'url(#lw2)'))


def wall_sky(w, h):
    cl = ('M-40 14C-54 14 -58 -4 -44 -8C-42 -24 -22 -28 -14 -18C-8 -32 16 -34 22 -16C36 -22 50 -10 42 4'
          'C54 6 52 14 40 14Z')
    body = g(path(cl, 'white', opacity=0.85), transform='translate(60 50) scale(0.8)')
    body += g(path(cl, 'white', opacity=0.85), transform='translate(150 140) scale(0.6)')
    body += path(star_path(150, 40, 8, 3.5), P['butter'])
    return (f'<defs>{shape_pattern("lw3", 200, 200, body)}</defs>' + wall_base('sky')
            + rect(0, 0, w, h - 30, 0, 'url(#lw3)'))


def wall_royal(w, h):
    dam = (path('M40 10C52 26 52 40 40 56C28 40 28 26 40 10Z', P['gold'], opacity=0.55)
           + circle(40, 64, 5, P['gold'], opacity=0.55) + path('M16 40C24 34 32 34 40 40C48 34 56 34 64 40',
                                                                 None, P['gold'], 3, 0.5))
    out = (f'<defs>{shape_pattern("lw4", 80, 90, dam)}</defs>' + wall_base('velvetDark', 'gold', 'goldDark',
                                                                             rail=560)
           + rect(0, 0, w, 560, 0, 'url(#lw4)') + rect(0, 574, w, h - 604, 0, P['velvet']))
    for x in range(40, 720, 120):
        out += rect(x, 600, 80, 200, 12, None, P['gold'], 4)
    out += path('M0 10H720', None, P['gold'], 8)
    return out


# --- window (fixed) ---------------------------------------------------------------------------------

def window(w, h):
    cx = w / 2
    out = rect(14, 40, w - 28, h - 80, 20, 'ink', opacity=0.12)
    arch = f'M30 {h - 60}V120C30 60 80 30 {cx} 30C{w - 80} 30 {w - 30} 60 {w - 30} 120V{h - 60}Z'
    glass = f'M48 {h - 74}V124C48 74 90 48 {cx} 48C{w - 90} 48 {w - 48} 74 {w - 48} 124V{h - 74}Z'
    out += path(arch, P['white'], 'ink', L) + path(glass, P['sky'], 'ink', M)
    out += circle(w - 90, 100, 26, P['butter'], 'ink', 3)
    out += path('M70 190C60 190 58 176 70 174C72 162 90 160 96 170C104 160 122 164 120 178C130 180 128 190 118 '
                '190Z', 'white')
    out += path(f'M{cx} 48V{h - 74}M48 {h / 2 + 10}H{w - 48}', None, 'white', 12)
    out += path(f'M{cx} 48V{h - 74}M48 {h / 2 + 10}H{w - 48}', None, 'ink', 3, 0.35)
    out += rect(16, h - 70, w - 32, 26, 10, P['white'], 'ink', M)
    # curtains
    cur = (path(f'M0 20H56C50 120 64 200 40 {h - 40}H0Z', P['pink'], 'ink', M)
           + path(f'M20 40C18 120 24 200 20 {h - 50}', None, P['pinkDark'], 3, 0.6))
    out += cur + g(cur, transform=f'translate({w} 0) scale(-1 1)')
    out += rect(0, 8, w, 18, 9, P['wood'], 'ink', M)
    return out


# --- plants (treeAsset) -----------------------------------------------------------------------------

def pot(w, h, col, band=None, top=None):
    ph = 120
    x0, x1 = w * 0.2, w * 0.8
    out = floor_shadow(w / 2, h - 12, w * 0.36, 12)
    out += path(f'M{f(x0)} {h - ph}H{f(x1)}L{f(x1 - 14)} {h - 16}H{f(x0 + 14)}Z', P[col], 'ink', L)
    out += rect(x0 - 10, h - ph - 10, (x1 - x0) + 20, 30, 10, P[col], 'ink', L)
    if band:
        out += path(f'M{f(x0 + 6)} {h - 64}H{f(x1 - 6)}', None, P[band], 8)
    out += shine(x0 + 4, h - ph - 2, 30, 8, 0.5)
    return out


def leaf_blob(cx, cy, r, col='leaf', dark='leafDark'):
    return (circle(cx, cy, r, P[col], 'ink', M) + path(f'M{f(cx - r * 0.4)} {f(cy - r * 0.3)}'
                                                        f'C{f(cx - r * 0.2)} {f(cy - r * 0.55)} {f(cx + r * 0.2)} '
                                                        f'{f(cy - r * 0.55)} {f(cx + r * 0.35)} {f(cy - r * 0.35)}',
                                                        None, P['leafLight'], 4, 0.7))


def plant_ficus(w, h):
    out = path(f'M{w / 2} {h - 120}C{w / 2 - 6} {h - 220} {w / 2 + 10} {h - 260} {w / 2} 200', None, P['woodDark'],
               14)
    for cx, cy, r in ((w / 2 - 40, 200, 48), (w / 2 + 36, 170, 52), (w / 2, 110, 56), (w / 2 - 30, 290, 40),
                      (w / 2 + 40, 260, 40), (w / 2 - 10, 60, 40)):
        out += leaf_blob(cx, cy, r)
    return pot(w, h, 'orange', 'orangeDark') + out


def plant_cactus(w, h):
    cx = w / 2
    body = path(f'M{cx - 30} {h - 120}V140C{cx - 30} 100 {cx + 30} 100 {cx + 30} 140V{h - 120}Z', P['leaf'],
                'ink', L)
    arm_l = path(f'M{cx - 30} 280H{cx - 56}C{cx - 70} 280 {cx - 76} 270 {cx - 76} 256V200C{cx - 76} 180 {cx - 50}'
                 f' 180 {cx - 50} 200V250H{cx - 30}', P['leaf'], 'ink', L)
    arm_r = path(f'M{cx + 30} 230H{cx + 56}V170C{cx + 56} 150 {cx + 80} 150 {cx + 80} 170V236C{cx + 80} 252 {cx + 70}'
                 f' 258 {cx + 56} 258H{cx + 30}', P['leaf'], 'ink', L)
    out = arm_l + arm_r + body
    out += path(f'M{cx} 120V{h - 130}', None, P['leafDark'], 4, 0.6)
    for y in range(160, h - 140, 40):
        out += path(f'M{cx - 18} {y}l-6 -4M{cx + 18} {y + 20}l6 -4', None, 'ink', 2.5)
    for i in range(5):
        a = 2 * math.pi * i / 5
        out += ellipse(cx + 14 * math.cos(a), 100 + 14 * math.sin(a), 10, 10, P['pink'], 'ink', 3)
    out += circle(cx, 100, 7, P['gold'], 'ink', 2.5)
    return pot(w, h, 'blue', 'blueLight') + out


def plant_monstera(w, h):
    cx = w / 2
    out = ''
    stems = [(-36, 120), (34, 80), (0, 40), (-40, 240), (38, 220)]
    for dx, y in stems:
        out += path(f'M{cx} {h - 120}Q{cx + dx * 0.3} {(h - 120 + y) / 2} {cx + dx} {y + 40}', None,
                    P['leafDark'], 7)
    for dx, y in stems:
        lx, ly = cx + dx, y + 20
        leaf = (f'M{lx} {ly + 50}C{lx - 52} {ly + 30} {lx - 48} {ly - 40} {lx} {ly - 44}'
                f'C{lx + 48} {ly - 40} {lx + 52} {ly + 30} {lx} {ly + 50}Z')
        out += path(leaf, P['leaf'], 'ink', M)
        out += path(f'M{lx} {ly + 46}V{ly - 40}M{lx - 34} {ly}L{lx - 12} {ly + 6}M{lx + 34} {ly - 6}L{lx + 12} '
                    f'{ly}M{lx - 30} {ly - 24}L{lx - 10} {ly - 14}M{lx + 32} {ly + 22}L{lx + 10} {ly + 20}', None,
                    P['leafDark'], 4)
    return pot(w, h, 'white', 'greyLight') + out


def plant_blossom(w, h):
    cx = w / 2
    out = path(f'M{cx} {h - 120}C{cx - 10} {h - 200} {cx + 20} {h - 240} {cx} 200M{cx} 260L{cx - 50} 200M{cx + 4}'
               f' 230L{cx + 50} 170', None, P['woodDark'], 12)
    for cx2, cy, r in ((cx - 46, 170, 44), (cx + 44, 150, 46), (cx, 100, 54), (cx - 10, 210, 36)):
        out += circle(cx2, cy, r, P['pinkLight'], 'ink', M)
    import random
    rnd = random.Random(3)
    for _ in range(16):
        x, y = rnd.uniform(cx - 70, cx + 70), rnd.uniform(70, 220)
        for i in range(5):
            a = 2 * math.pi * i / 5
            out += circle(x + 5 * math.cos(a), y + 5 * math.sin(a), 4, P['pink'])
        out += circle(x, y, 2.5, P['gold'])
    return pot(w, h, 'wood', 'woodDark') + out


def plant_royal(w, h):
    cx = w / 2
    out = path(f'M{cx} {h - 120}V150', None, P['goldDark'], 14) + path(f'M{cx} {h - 120}V150', None, P['gold'], 6)
    for cy, r in ((300, 44), (190, 60), (80, 50)):
        out += circle(cx, cy, r, P['leaf'], 'ink', M) + circle(cx, cy, r - 10, None, P['leafLight'], 3, 0.6)
    for x, y, col in ((cx - 30, 180, 'ruby'), (cx + 28, 206, 'sapphire'), (cx + 10, 70, 'ruby'),
                      (cx - 22, 300, 'emerald'), (cx + 24, 290, 'ruby')):
        out += jewel(x, y, 12, col)
    out += crown(cx, 36, 44)
    base = pot(w, h, 'gold', 'goldDark')
    base += jewel(cx, h - 64, 13, 'ruby')
    return base + out


# --- chairs ------------------------------------------------------------------------------------------

def chair_armchair(w, h):
    out = floor_shadow(w / 2, h - 16, w * 0.46, 16)
    out += path(f'M40 {h - 40}V70C40 30 80 14 {w / 2} 14C{w - 80} 14 {w - 40} 30 {w - 40} 70V{h - 40}Z', P['red'],
                'ink', L)
    out += path(f'M70 60C90 40 {w - 90} 40 {w - 70} 60', None, P['redLight'], 6, 0.7)
    out += rect(54, h - 130, w - 108, 70, 26, P['redLight'], 'ink', L)
    out += rect(10, h - 170, 60, 130, 26, P['red'], 'ink', L) + rect(w - 70, h - 170, 60, 130, 26, P['red'], 'ink',
                                                                     L)
    out += rect(40, h - 50, w - 80, 24, 10, P['redDark'], 'ink', L)
    out += rect(50, h - 30, 18, 22, 6, P['woodDark'], 'ink', M) + rect(w - 68, h - 30, 18, 22, 6, P['woodDark'],
                                                                       'ink', M)
    out += path(heart_path(w / 2, 110, 22), P['redLight'], 'ink', 3)
    return out


def chair_beanbag(w, h):
    out = floor_shadow(w / 2, h - 16, w * 0.48, 18)
    d = (f'M20 {h - 40}C0 {h - 110} 40 {h - 230} {w / 2 - 20} {h - 250}C{w / 2 + 50} {h - 268} {w - 30} {h - 200} '
         f'{w - 14} {h - 110}C{w - 4} {h - 60} {w - 40} {h - 24} {w / 2} {h - 22}C70 {h - 22} 30 {h - 28} 20 {h - 40}Z')
    out += path(d, P['blue'], 'ink', L)
    out += path(f'M60 {h - 110}C100 {h - 80} {w - 100} {h - 80} {w - 50} {h - 120}', None, P['blueDark'], 5, 0.7)
    out += path(f'M{w / 2 - 50} {h - 220}C{w / 2 - 20} {h - 236} {w / 2 + 20} {h - 236} {w / 2 + 50} {h - 214}',
                None, 'white', 8, 0.5)
    out += path(f'M{w / 2 + 30} {h - 150}l20 -10', None, P['blueDark'], 4)
    return out


def chair_rocking(w, h):
    out = floor_shadow(w / 2, h - 14, w * 0.44, 12)
    out += path(f'M20 {h - 40}C80 {h - 10} {w - 80} {h - 10} {w - 20} {h - 50}', None, 'ink', 22)
    out += path(f'M20 {h - 40}C80 {h - 10} {w - 80} {h - 10} {w - 20} {h - 50}', None, P['wood'], 12)
    for x in (70, w - 70):
        out += path(f'M{x} {h - 110}V{h - 32}', None, 'ink', 20) + path(f'M{x} {h - 110}V{h - 32}', None,
                                                                         P['wood'], 10)
    out += rect(60, 30, w - 120, h - 150, 30, P['wood'], 'ink', L)
    for x in range(90, w - 80, 30):
        out += path(f'M{x} 56V{h - 140}', None, P['woodDark'], 5)
    out += rect(40, h - 140, w - 80, 36, 14, P['woodDark'], 'ink', L)
    out += rect(54, h - 160, w - 108, 34, 16, P['green'], 'ink', M)
    out += rect(80, 50, w - 160, 110, 26, P['greenLight'], 'ink', M)
    out += path(star_path(w / 2, 105, 22, 10), P['gold'], 'ink', 3)
    return out


def chair_cattree(w, h):
    out = floor_shadow(w / 2, h - 14, w * 0.44, 14)
    out += rect(40, h - 50, w - 80, 36, 14, P['sand'], 'ink', L)
    out += rect(w / 2 - 24, 90, 48, h - 140, 10, P['sandDark'], 'ink', L)
    for y in range(110, h - 60, 26):
        out += path(f'M{w / 2 - 20} {y}L{w / 2 + 20} {y + 12}', None, P['woodDark'], 3, 0.6)
    out += rect(20, 140, w / 2, 32, 14, P['purple'], 'ink', L)
    out += rect(w / 2 - 10, 60, w / 2 - 10, 32, 14, P['purple'], 'ink', L)
    out += rect(w / 2 + 20, 190, w / 2 - 40, 80, 30, P['purpleLight'], 'ink', L)
    out += ellipse(w / 2 + 20 + (w / 2 - 40) / 2, 232, 26, 22, P['purpleDark'])
    out += path(f'M60 172V220', None, 'ink', 4) + circle(60, 232, 14, P['pink'], 'ink', M)
    out += path(heart_path(w - 60, 30, 16), P['pink'], 'ink', 3)
    return out


def chair_royal(w, h):
    out = floor_shadow(w / 2, h - 14, w * 0.46, 16)
    out += path(f'M46 {h - 40}V80C46 50 70 34 {w / 2} 30C{w - 70} 34 {w - 46} 50 {w - 46} 80V{h - 40}Z', P['gold'],
                'ink', L)
    out += path(f'M70 {h - 110}V96C70 70 90 60 {w / 2} 58C{w - 90} 60 {w - 70} 70 {w - 70} 96V{h - 110}Z',
                P['velvet'], 'ink', M)
    for x, y in ((100, 100), (w / 2, 92), (w - 100, 100), (100, 150), (w / 2, 144), (w - 100, 150)):
        out += circle(x, y, 4, P['velvetDark'])
    out += rect(40, h - 130, w - 80, 56, 24, P['velvet'], 'ink', L) + shine(60, h - 124, w - 140, 10, 0.3)
    out += rect(10, h - 180, 56, 140, 24, P['gold'], 'ink', L) + rect(w - 66, h - 180, 56, 140, 24, P['gold'],
                                                                      'ink', L)
    out += circle(38, h - 182, 16, P['goldLight'], 'ink', M) + circle(w - 38, h - 182, 16, P['goldLight'], 'ink', M)
    out += rect(40, h - 80, w - 80, 40, 12, P['goldDark'], 'ink', L)
    out += jewel(w / 2, h - 60, 12, 'ruby') + jewel(100, h - 60, 8, 'sapphire') + jewel(w - 100, h - 60, 8,
                                                                                         'sapphire')
    out += rect(50, h - 44, 20, 34, 6, P['goldDark'], 'ink', M) + rect(w - 70, h - 44, 20, 34, 6, P['goldDark'],
                                                                       'ink', M)
    out += crown(w / 2, 52, 60)
    return out


# --- consoles (TV and game console; a tap opens the mini-games) ---------------------------------------

def game_screen(x, y, w, h, r=12):
    """A little platform game on the screen, so the console reads as 'play'."""
    out = rect(x, y, w, h, r, P['sky'])
    out += rect(x, y + h * 0.72, w, h * 0.28, 0, P['leaf'])
    out += rect(x + w * 0.55, y + h * 0.5, w * 0.25, h * 0.1, 4, P['wood'], 'ink', 2.5)
    out += path(star_path(x + w * 0.68, y + h * 0.3, h * 0.12, h * 0.05), P['gold'], 'ink', 2.5)
    out += circle(x + w * 0.25, y + h * 0.62, h * 0.1, P['orange'], 'ink', 2.5)
    out += rect(x, y, w, h, r, None, 'ink', M)
    return out


def gamepad(cx, cy, s=1.0, col='white'):
    d = 'M-30 -8C-30 -16 -24 -18 -16 -18H16C24 -18 30 -16 30 -8L34 12C36 20 28 24 22 18L14 10H-14L-22 18C-28 24 -36 20 -34 12Z'
    return g(path(d, P[col], 'ink', 3.5) + rect(-22, -6, 14, 5, 2, 'ink') + rect(-17.5, -10.5, 5, 14, 2, 'ink')
             + circle(14, -8, 4, P['red']) + circle(20, -1, 4, P['blue']),
             transform=f'translate({f(cx)} {f(cy)}) scale({f(s)})')


def console_retro(w, h):
    out = floor_shadow(w / 2, h - 12, w * 0.46, 12)
    out += path(f'M{w / 2 - 20} 70L{w / 2 - 70} 10M{w / 2 + 20} 70L{w / 2 + 64} 16', None, 'ink', 5)
    out += circle(w / 2 - 70, 10, 7, P['red'], 'ink', 3) + circle(w / 2 + 64, 16, 7, P['red'], 'ink', 3)
    out += rect(20, 60, w - 40, 190, 40, P['orange'], 'ink', L)
    out += game_screen(44, 84, w - 120, 140, 26)
    out += circle(w - 52, 110, 10, P['orangeLight'], 'ink', 3) + circle(w - 52, 146, 10, P['orangeLight'], 'ink', 3)
    out += rect(10, 250, w - 20, h - 270, 18, P['wood'], 'ink', L)
    out += rect(28, 270, w - 56, 70, 12, P['woodDark'], 'ink', M)
    out += rect(50, 292, 90, 30, 8, P['greyLight'], 'ink', M) + circle(160, 307, 8, P['green'], 'ink', 2.5)
    out += gamepad(w - 70, 306, 0.9)
    out += rect(28, 352, w - 56, h - 390, 12, P['woodLight'], 'ink', M) + circle(w / 2, 352 + (h - 390) / 2, 7,
                                                                                 P['woodDark'], 'ink', 3)
    out += rect(24, h - 24, 20, 18, 4, P['woodDark'], 'ink', M) + rect(w - 44, h - 24, 20, 18, 4, P['woodDark'],
                                                                       'ink', M)
    return out


def console_modern(w, h):
    out = floor_shadow(w / 2, h - 12, w * 0.46, 12)
    out += rect(6, 40, w - 12, 160, 14, P['ink'], 'ink', L)
    out += game_screen(18, 52, w - 36, 136, 6)
    out += rect(w / 2 - 14, 200, 28, 40, 4, P['greyDark'], 'ink', M)
    out += rect(0, 236, w, 90, 18, P['white'], 'ink', L)
    out += path(f'M{w / 2} 246V316', None, P['greyLight'], 4)
    out += rect(30, 262, 70, 34, 10, P['ink']) + circle(44, 279, 4, P['teal'])
    out += gamepad(w - 66, 280, 0.9, 'teal')
    out += rect(20, 326, 14, h - 340, 6, P['greyDark'], 'ink', M) + rect(w - 34, 326, 14, h - 340, 6, P['greyDark'],
                                                                         'ink', M)
    return out


def console_arcade(w, h):
    out = floor_shadow(w / 2, h - 12, w * 0.42, 12)
    x0, x1 = 30, w - 30
    body = f'M{x0} {h - 20}V150L{x0 + 20} 20H{x1 - 20}L{x1} 150V{h - 20}Z'
    out += path(body, P['purple'], 'ink', L)
    out += rect(x0 + 16, 34, x1 - x0 - 32, 40, 10, P['gold'], 'ink', M)
    out += path(star_path(w / 2, 54, 14, 6), P['white'], 'ink', 2.5)
    out += game_screen(x0 + 24, 90, x1 - x0 - 48, 130, 10)
    out += path(f'M{x0} 240H{x1}L{x1 + 10} 290H{x0 - 10}Z', P['purpleDark'], 'ink', M)
    out += path(f'M{x0 + 40} 262V246', None, 'ink', 5) + circle(x0 + 40, 244, 9, P['red'], 'ink', 3)
    for i, col in enumerate(('gold', 'teal', 'pink')):
        out += circle(x0 + 90 + i * 30, 266, 9, P[col], 'ink', 3)
    out += rect(x0 + 30, 310, x1 - x0 - 60, 60, 10, P['purpleLight'], 'ink', M)
    out += rect(w / 2 - 14, 330, 28, 20, 4, P['ink'])
    return out


def console_mint(w, h):
    out = floor_shadow(w / 2, h - 12, w * 0.44, 12)
    out += rect(20, 90, w - 40, 180, 30, P['mint'], 'ink', L)
    out += game_screen(40, 110, w - 110, 140, 20)
    out += rect(w - 62, 116, 26, 10, 4, P['mintDark']) + rect(w - 62, 134, 26, 10, 4, P['mintDark'])
    out += circle(w - 49, 190, 12, P['white'], 'ink', 3)
    out += path(f'M70 270L46 {h - 20}M{w - 70} 270L{w - 46} {h - 20}M{w / 2} 270V{h - 40}', None, 'ink', 12)
    out += path(f'M70 270L46 {h - 20}M{w - 70} 270L{w - 46} {h - 20}M{w / 2} 270V{h - 40}', None, P['wood'], 6)
    out += rect(36, 320, w - 72, 20, 8, P['wood'], 'ink', M)
    out += gamepad(w / 2, 305, 0.8, 'pink')
    out += path(heart_path(50, 70, 14), P['pink'], 'ink', 3)
    return out


def console_royal(w, h):
    out = floor_shadow(w / 2, h - 12, w * 0.46, 12)
    out += rect(8, 50, w - 16, 190, 26, P['gold'], 'ink', L)
    out += rect(22, 64, w - 44, 162, 18, P['goldDark'], 'ink', M)
    out += game_screen(32, 74, w - 64, 142, 12)
    out += jewel(w / 2, 50, 14, 'ruby') + jewel(30, 60, 9, 'sapphire') + jewel(w - 30, 60, 9, 'sapphire')
    out += crown(w / 2, 52, 54)
    out += rect(0, 244, w, h - 264, 22, P['velvet'], 'ink', L)
    out += rect(16, 258, w - 32, 60, 14, P['velvetDark'], 'ink', M)
    out += rect(36, 274, 80, 28, 8, P['gold'], 'ink', M)
    out += gamepad(w - 66, 288, 0.9, 'goldLight')
    out += path(f'M10 330H{w - 10}', None, P['gold'], 8)
    out += rect(20, 340, w - 40, h - 380, 12, None, P['gold'], 4)
    out += jewel(w / 2, 340 + (h - 380) / 2, 12, 'emerald')
    out += rect(20, h - 24, 24, 20, 6, P['gold'], 'ink', M) + rect(w - 44, h - 24, 24, 20, 6, P['gold'], 'ink', M)
    return out


# --- carpets ------------------------------------------------------------------------------------------

# Each rug's edge, for the outline its button's sample card draws bolder than the room's picture can.
def oval_rim(w, h, width):
    return ellipse(w / 2, h / 2, w / 2 - 6, h / 2 - 10, None, 'ink', width)


def rect_rim(w, h, width):
    return rect(30, 14, w - 60, h - 40, 14, None, 'ink', width)


def royal_rim(w, h, width):
    return ellipse(w / 2, h / 2, w / 2 - 12, h / 2 - 16, None, 'ink', width)


def carpet_oval(w, h):
    return (ellipse(w / 2, h / 2 + 6, w / 2 - 6, h / 2 - 10, 'ink', opacity=0.12)
            + ellipse(w / 2, h / 2, w / 2 - 6, h / 2 - 10, P['sand'], 'ink', L)
            + ellipse(w / 2, h / 2, w / 2 - 34, h / 2 - 30, None, P['orangeLight'], 8)
            + ellipse(w / 2, h / 2, w / 2 - 60, h / 2 - 46, None, P['sandDark'], 4))


def carpet_round(w, h):
    out = ellipse(w / 2, h / 2 + 6, w / 2 - 6, h / 2 - 10, 'ink', opacity=0.12)
    cols = ['teal', 'gold', 'pink', 'purpleLight', 'white']
    for i, col in enumerate(cols):
        k = 1 - i * 0.19
        out += ellipse(w / 2, h / 2, (w / 2 - 6) * k, (h / 2 - 10) * k, P[col], 'ink' if i == 0 else None,
                       L if i == 0 else None)
    return out


def carpet_rect(w, h):
    out = rect(30, 22, w - 60, h - 40, 14, 'ink', opacity=0.12)
    for x in range(40, w - 30, 22):
        out += path(f'M{x} 14V4M{x} {h - 24}V{h - 14}', None, P['blueLight'], 5)
    out += rect(30, 14, w - 60, h - 40, 14, P['blue'], 'ink', L)
    out += rect(54, 30, w - 108, h - 72, 10, None, P['blueLight'], 5)
    for i in range(5):
        x = 110 + i * (w - 220) / 4
        out += poly([(x, h / 2 - 28), (x + 22, h / 2 - 6), (x, h / 2 + 16), (x - 22, h / 2 - 6)], P['gold'], 'ink', 3)
    return out


def carpet_flower(w, h):
    out = ellipse(w / 2, h / 2 + 6, w / 2 - 6, h / 2 - 10, 'ink', opacity=0.12)
    out += ellipse(w / 2, h / 2, w / 2 - 6, h / 2 - 10, P['leafLight'], 'ink', L)
    for x, y, col in ((120, 80, 'pink'), (220, 130, 'gold'), (330, 70, 'white'), (410, 120, 'pink'),
                      (160, 140, 'white'), (300, 150, 'pink')):
        for i in range(5):
            a = 2 * math.pi * i / 5
            out += ellipse(x + 11 * math.cos(a), y + 6 * math.sin(a), 9, 6, P[col], 'ink', 2.5)
        out += ellipse(x, y, 6, 4, P['gold'], 'ink', 2)
    return out


def carpet_royal(w, h):
    out = ellipse(w / 2, h / 2 + 6, w / 2 - 6, h / 2 - 10, 'ink', opacity=0.12)
    for i in range(36):
        a = 2 * math.pi * i / 36
        x, y = w / 2 + (w / 2 - 12) * math.cos(a), h / 2 + (h / 2 - 14) * math.sin(a)
        x2, y2 = w / 2 + (w / 2 - 2) * math.cos(a), h / 2 + (h / 2 - 4) * math.sin(a)
        out += path(f'M{f(x)} {f(y)}L{f(x2)} {f(y2)}', None, P['gold'], 5)
    out += ellipse(w / 2, h / 2, w / 2 - 12, h / 2 - 16, P['velvet'], 'ink', L)
    out += ellipse(w / 2, h / 2, w / 2 - 34, h / 2 - 32, None, P['gold'], 6)
    out += ellipse(w / 2, h / 2, w / 2 - 60, h / 2 - 48, None, P['velvetLight'], 3)
    out += path(star_path(w / 2, h / 2, 34, 15), P['gold'], 'ink', 3)
    for dx in (-150, 150):
        out += g(path(star_path(0, 0, 16, 7), P['goldLight'], 'ink', 2.5), transform=f'translate({w / 2 + dx} '
                                                                                     f'{h / 2}) scale(1 0.7)')
    return out


# --- room --------------------------------------------------------------------------------------------

def slots():
    chair = (40, 640, 270, 300)
    console = (450, 500, 250, 420)
    carpet = (100, 880, 520, 200)
    return [
        Slot('livingRoom_wall', 'ManageLivingroom_Wall', 'livingWallList', (0, 0, 720, WALL_H), 1, [
            Alt('wallCream', 'Cream Wall', wall_cream), Alt('wallMint', 'Mint Dots', wall_mint),
            Alt('wallStripes', 'Candy Stripes', wall_stripes), Alt('wallSky', 'Sky Wall', wall_sky),
            Alt('wallRoyal', 'Royal Wall', wall_royal)]),
        Slot('livingRoom_treeAsset', 'ManageLivingroom_TreeAseset', 'livingTreeAssetList', (16, 430, 180, 470), 3, [
            Alt('plantFicus', 'Ficus', plant_ficus), Alt('plantCactus', 'Cactus', plant_cactus),
            Alt('plantMonstera', 'Monstera', plant_monstera), Alt('plantBlossom', 'Blossom Tree', plant_blossom),
            Alt('plantRoyal', 'Royal Tree', plant_royal)]),
        Slot('livingRoom_console', 'ManageLivingroom_Console', 'livingConsoleList', console, 4, [
            Alt('consoleRetro', 'Retro TV', console_retro), Alt('consoleModern', 'Flat TV', console_modern),
            Alt('consoleArcade', 'Arcade', console_arcade), Alt('consoleMint', 'Mint TV', console_mint),
            Alt('consoleRoyal', 'Royal TV', console_royal)],
            children=royal_children_at(250, 420, [(0.1, 0.08), (0.88, 0.1), (0.5, 0.02), (0.2, 0.62), (0.82, 0.7)]),
            collider='livingRoom_Console', note='A tap opens the mini-game hub (collider "livingRoom_Console").'),
        Slot('livingRoom_carpet', 'ManageLivingroom_Carpet', 'livingCarpetList', carpet, 5, [
            Alt('carpetOval', 'Oval Rug', carpet_oval, rim=oval_rim),
            Alt('carpetRound', 'Rainbow Rug', carpet_round, rim=oval_rim),
            Alt('carpetRect', 'Blue Rug', carpet_rect, rim=rect_rim),
            Alt('carpetFlower', 'Flower Rug', carpet_flower, rim=oval_rim),
            Alt('carpetRoyal', 'Royal Rug', carpet_royal, rim=royal_rim)],
            children=royal_children_at(520, 200, [(0.12, 0.3), (0.86, 0.35), (0.5, 0.15), (0.3, 0.78), (0.72, 0.8)])),
        Slot('livingRoom_chair', 'ManageLivingroom_Chair', 'livingChairList', chair, 6, [
            Alt('chairArmchair', 'Armchair', chair_armchair), Alt('chairBeanbag', 'Beanbag', chair_beanbag),
            Alt('chairRocking', 'Rocking Chair', chair_rocking), Alt('chairCatTree', 'Cat Tree', chair_cattree),
            Alt('chairRoyal', 'Royal Throne', chair_royal)],
            children=royal_children_at(270, 300, [(0.5, 0.02), (0.1, 0.3), (0.9, 0.28), (0.5, 0.55), (0.14, 0.75)])),
    ]


def room():
    r = Room('livingroom', 'Living room', 'livingroomHolder',
                'feet at about (360, 990) with `petScale` 0.8, order 7 (in front of the chair).',
                background,
                [Piece('livingRoom_window', (220, 150, 280, 310), 2, window,
                       note='collider "livingRoom_window" (window tap sound)')],
                slots(), note='The wall is collider "livingRoom_wall", the carpet "livingRoom_carpet".')
    r.pet_place, r.pet_order = (360, 990, 0.8), 7
    return r
