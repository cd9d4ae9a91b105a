"""The bedroom: wall, lamp, bed and sheets slots, the evening window, and the pictures for the dark room."""
import math
import random
from artkit import P, rect, circle, ellipse, path, poly, g, f, star_path, heart_path, sparkle_path, \
    lin_grad, rad_grad, fluffy
from rooms_common import (Room, Slot, Piece, Alt, L, M, FRAME_W, WALL_H, floor_shadow, shine, jewel, crown,
                          wall_base, dots_pattern, shape_pattern, royal_children_at, picture, cut_band)
from room_living import wood_floor


def background():
    return (wall_base('lilac') + wood_floor(850, 'wood', 'woodDark')
            + rect(0, WALL_H - 12, FRAME_W, 14, 0, 'ink', opacity=0.12))


# --- walls -------------------------------------------------------------------------------------------------

def wall_stars(w, h):
    st = path(star_path(30, 30, 12, 5), 'white', opacity=0.8) + path(star_path(95, 85, 8, 3.5), P['butter'])
    return (f'<defs>{shape_pattern("bw0", 130, 120, st)}</defs>' + wall_base('lilac')
            + rect(0, 0, w, h - 30, 0, 'url(#bw0)'))


def wall_moons(w, h):
    moon = (path('M40 14C28 14 18 24 18 36C18 48 28 58 40 58C46 58 50 56 54 52C44 52 34 44 34 34C34 26 38 18 '
                 '46 16C44 14 42 14 40 14Z', P['butter']) + circle(100, 90, 3, 'white') + circle(80, 30, 2, 'white')
            + path(star_path(110, 30, 7, 3), 'white', opacity=0.8))
    return (f'<defs>{shape_pattern("bw1", 140, 130, moon)}</defs>' + wall_base('navy', 'lilac', 'lilacDark')
            + rect(0, 0, w, h - 30, 0, 'url(#bw1)'))


def wall_hearts(w, h):
    hp = path(heart_path(30, 30, 14), P['pink'], opacity=0.7) + path(heart_path(90, 80, 9), 'white', opacity=0.8)
    return (f'<defs>{shape_pattern("bw2", 120, 110, hp)}</defs>' + wall_base('rose')
            + rect(0, 0, w, h - 30, 0, 'url(#bw2)'))


def wall_leaves(w, h):
    lf = (path('M20 60C20 30 40 14 60 10C60 40 44 58 20 60Z', P['leaf'], opacity=0.6)
          + path('M20 60L50 24', None, P['leafDark'], 2, 0.6)
          + path('M90 120C90 96 106 84 122 80C122 104 108 118 90 120Z', P['leafLight']))
    return (f'<defs>{shape_pattern("bw3", 140, 140, lf)}</defs>' + wall_base('mint')
            + rect(0, 0, w, h - 30, 0, 'url(#bw3)'))


def wall_royal(w, h):
    dam = (path('M45 10C60 30 60 46 45 66C30 46 30 30 45 10Z', P['gold'], opacity=0.5)
           + path('M15 40C25 32 35 32 45 40C55 32 65 32 75 40', None, P['gold'], 3, 0.5)
           + circle(45, 76, 5, P['gold'], opacity=0.5))
    out = (f'<defs>{shape_pattern("bw4", 90, 100, dam)}</defs>' + wall_base('velvetDark', 'gold', 'goldDark')
           + rect(0, 0, w, h - 30, 0, 'url(#bw4)'))
    return out + path('M0 10H720', None, P['gold'], 8)


# --- the evening window (fixed) -----------------------------------------------------------------------

def window(w, h):
    sky = lin_grad('bwsky', [(0, 'navy', None), (1, 'purpleLight', None)])
    out = f'<defs>{sky}</defs>'
    out += rect(18, 22, w - 36, h - 40, 22, P['white'], 'ink', L)
    out += rect(34, 38, w - 68, h - 80, 14, 'url(#bwsky)', 'ink', M)
    out += path('M150 66C130 66 114 82 114 102C114 122 130 138 150 138C160 138 168 134 174 128C158 128 144 '
                '116 144 100C144 88 150 76 162 70C158 68 154 66 150 66Z', P['butter'], 'ink', 3)
    for x, y, r in ((60, 70, 7), (90, 120, 5), (70, 160, 6), (170, 170, 5)):
        out += path(star_path(x, y, r, r * 0.45), 'white')
    out += path(f'M{w / 2} 38V{h - 42}M34 {h / 2}H{w - 34}', None, 'white', 10)
    out += rect(8, h - 40, w - 16, 22, 10, P['white'], 'ink', M)
    cur = (path(f'M0 10H46C40 90 50 150 30 {h - 30}H0Z', P['purple'], 'ink', M)
           + path(f'M16 30C14 100 20 160 16 {h - 40}', None, P['purpleDark'], 3, 0.6))
    out += cur + g(cur, transform=f'translate({w} 0) scale(-1 1)')
    out += rect(0, 2, w, 16, 8, P['wood'], 'ink', M)
    return out


# --- lamps (a tap switches the light) ----------------------------------------------------------------------

def pole(w, h, col='woodDark', base='wood'):
    out = floor_shadow(w / 2, h - 10, 56, 10)
    out += path(f'M{w / 2} 150V{h - 40}', None, 'ink', 16) + path(f'M{w / 2} 150V{h - 40}', None, P[col], 7)
    out += ellipse(w / 2, h - 26, 52, 16, P[base], 'ink', M)
    return out


def lamp_classic(w, h):
    out = pole(w, h)
    out += path(f'M24 150L40 20H{w - 40}L{w - 24} 150Z', P['cream'], 'ink', L)
    out += path(f'M30 120H{w - 30}', None, P['orangeLight'], 8)
    out += shine(46, 34, 10, 80, 0.7)
    return out


def lamp_mushroom(w, h):
    out = pole(w, h, 'white', 'white')
    out += path(f'M8 150C8 60 40 20 {w / 2} 20C{w - 40} 20 {w - 8} 60 {w - 8} 150Z', P['red'], 'ink', L)
    for x, y, r in ((40, 70, 12), (84, 50, 10), (104, 110, 12), (60, 120, 8)):
        out += circle(x, y, r, 'white')
    return out


def lamp_moon(w, h):
    out = floor_shadow(w / 2, h - 10, 56, 10)
    out += path(f'M{w / 2 + 30} {h - 40}V40C{w / 2 + 30} 10 {w / 2 - 30} 10 {w / 2 - 30} 40V60', None, 'ink', 14)
    out += path(f'M{w / 2 + 30} {h - 40}V40C{w / 2 + 30} 10 {w / 2 - 30} 10 {w / 2 - 30} 40V60', None, P['steelDark'], 6)
    out += ellipse(w / 2 + 30, h - 26, 46, 14, P['steel'], 'ink', M)
    cx, cy = w / 2 - 20, 120
    out += path(f'M{cx} {cy - 60}C{cx - 40} {cy - 60} {cx - 62} {cy - 30} {cx - 62} {cy}C{cx - 62} {cy + 36} {cx - 34}'
                f' {cy + 62} {cx} {cy + 62}C{cx + 20} {cy + 62} {cx + 36} {cy + 54} {cx + 46} {cy + 40}'
                f'C{cx + 6} {cy + 40} {cx - 24} {cy + 14} {cx - 24} {cy - 14}C{cx - 24} {cy - 36} {cx - 12} {cy - 52} {cx} '
                f'{cy - 60}Z', P['butter'], 'ink', L)
    out += circle(cx - 34, cy + 6, 4, 'ink') + path(f'M{cx - 44} {cy + 24}C{cx - 40} {cy + 30} {cx - 32} {cy + 30} '
                                                     f'{cx - 28} {cy + 24}', None, 'ink', 3)
    return out


def lamp_star(w, h):
    out = pole(w, h, 'steelDark', 'steel')
    out += path(star_path(w / 2, 92, 68, 32), P['gold'], 'ink', L)
    out += path(star_path(w / 2, 92, 40, 19), P['goldLight'])
    return out


def lamp_royal(w, h):
    out = floor_shadow(w / 2, h - 10, 56, 10)
    out += path(f'M{w / 2} 150V{h - 40}', None, 'ink', 18) + path(f'M{w / 2} 150V{h - 40}', None, P['gold'], 9)
    for y in (300, 450):
        out += circle(w / 2, y, 14, P['gold'], 'ink', M)
    out += ellipse(w / 2, h - 26, 56, 18, P['gold'], 'ink', M)
    out += path(f'M16 150L36 36H{w - 36}L{w - 16} 150Z', P['velvet'], 'ink', L)
    for x in range(22, w - 16, 14):
        out += path(f'M{x} 150V170', None, P['gold'], 5)
    out += path(f'M16 150H{w - 16}', None, P['gold'], 8)
    out += jewel(w / 2, 96, 14, 'sapphire') + jewel(w / 2 - 36, 110, 9, 'ruby') + jewel(w / 2 + 36, 110, 9, 'ruby')
    out += crown(w / 2, 44, 48)
    return out


# --- beds ----------------------------------------------------------------------------------------------------

def mattress(w, h, col='white'):
    """Mattress top seen behind the pet: the bottom part of a bed back."""
    return (rect(10, 330, w - 20, h - 330, 30, P[col], 'ink', L)
            + path(f'M30 380H{w - 30}', None, P['greyLight'], 6))


def bed_back_shape(w, kind):
    if kind == 'arch':
        return f'M20 420V160C20 60 160 20 {w / 2} 20C{w - 160} 20 {w - 20} 60 {w - 20} 160V420Z'
    if kind == 'cloud':
        return fluffy(w / 2, 220, w / 2 - 40, 180, 11, 0.12, math.pi / 22)
    if kind == 'tufted':
        return f'M20 420V90C20 50 50 30 90 30H{w - 90}C{w - 50} 30 {w - 20} 50 {w - 20} 90V420Z'
    if kind == 'cat':
        return (f'M20 420V150L60 10L170 110H{w - 170}L{w - 60} 10L{w - 20} 150V420Z')
    raise ValueError(kind)


def bed_back(kind, col, dark, deco=None):
    def draw(w, h):
        out = path(bed_back_shape(w, kind), P[col], 'ink', L)
        if deco:
            out += deco(w, h)
        return out + mattress(w, h)
    return draw


def bed_front(col, dark, deco=None, legs='woodDark'):
    def draw(w, h):
        out = rect(30, h - 40, 40, 40, 8, P[legs], 'ink', M) + rect(w - 70, h - 40, 40, 40, 8, P[legs], 'ink', M)
        out += rect(4, 30, w - 8, h - 64, 34, P[col], 'ink', L)
        out += rect(30, 52, w - 60, h - 110, 20, P[dark], opacity=0.35)
        out += shine(40, 40, w - 200, 10, 0.45)
        if deco:
            out += deco(w, h)
        return out
    return draw


def wood_deco(w, h):
    return path(f'M80 130C200 100 {w - 200} 100 {w - 80} 130', None, P['woodDark'], 8) + circle(w / 2, 200, 30, P[
        'woodLight'], 'ink', M)


def tufted_deco(w, h):
    out = ''
    for y in (110, 190, 270):
        for x in range(100, w - 80, 100):
            out += circle(x + (50 if y == 190 else 0), y, 7, P['pinkDark'])
    return out


def cat_deco(w, h):
    return (poly([(60, 40), (150, 120), (72, 150)], P['pinkLight']) + poly([(w - 60, 40), (w - 150, 120),
                                                                             (w - 72, 150)], P['pinkLight'])
            + ellipse(w / 2 - 60, 220, 14, 18, 'ink') + ellipse(w / 2 + 60, 220, 14, 18, 'ink')
            + path(f'M{w / 2 - 14} 262H{w / 2 + 14}L{w / 2} 276Z', P['nose'], 'ink', 3)
            + path(f'M{w / 2 - 30} 290C{w / 2 - 20} 304 {w / 2} 304 {w / 2} 288C{w / 2} 304 {w / 2 + 20} 304 {w / 2 + 30} 290',
                   None, 'ink', 5))


def royal_back_deco(w, h):
    out = path(f'M50 420V170C50 90 170 54 {w / 2} 54C{w - 170} 54 {w - 50} 90 {w - 50} 170V420Z', P['velvet'],
               'ink', M)
    for x, y in ((140, 160), (w / 2, 130), (w - 140, 160), (200, 260), (w - 200, 260)):
        out += circle(x, y, 7, P['velvetDark'])
    out += crown(w / 2, 190, 84) + jewel(w / 2, 250, 20, 'ruby')
    return out


def royal_front_deco(w, h):
    out = path(f'M30 {h / 2}H{w - 30}', None, P['gold'], 10)
    for x in range(70, w - 40, 90):
        out += jewel(x, h / 2, 14, 'sapphire' if (x // 90) % 2 else 'ruby')
    return out


def cloud_front_deco(w, h):
    return ''.join(path(star_path(x, h / 2 - 6, 16, 7), P['butter'], 'ink', 3) for x in range(90, w - 60, 130))


def bed_button(parts):
    """In the room the bed's foot stands a blanket's width below the mattress; on its button it meets the
    mattress, so the bed reads whole without a blanket."""
    back, foot = parts
    foot.dy = (back.rect[1] + back.rect[3] - 30) - (foot.rect[1] + 30)
    return parts


# --- sheets and pillows ------------------------------------------------------------------------------------

def sheet(col, band, pattern=None):
    def draw(w, h):
        out = path(f'M6 60C6 30 20 20 60 20H{w - 60}C{w - 20} 20 {w - 6} 30 {w - 6} 60V{h - 20}H6Z', P[col], 'ink', L)
        if pattern:
            out += pattern(w, h)
        out += rect(6, 20, w - 12, 70, 30, P[band], 'ink', L)
        out += shine(50, 34, w - 300, 10, 0.5)
        out += path(f'M6 {h - 20}H{w - 6}', None, 'ink', L)
        return out
    return draw


def pillow(col, deco=None):
    def draw(w, h):
        out = path(f'M30 40C20 10 60 8 {w / 2} 16C{w - 60} 8 {w - 20} 10 {w - 30} 40C{w - 10} 80 {w - 10} 110 {w - 30} '
                   f'{h - 20}C{w - 60} {h - 6} 60 {h - 6} 30 {h - 20}C10 110 10 80 30 40Z', P[col], 'ink', L)
        if deco:
            out += deco(w, h)
        return out + shine(60, 30, 120, 10, 0.5)
    return draw


def hearts_pattern(w, h):
    return ''.join(path(heart_path(x, y, 16), P['pink'], 'ink', 3) for x, y in
                   ((80, 150), (220, 200), (360, 140), (500, 210), (600, 140), (150, 240), (430, 250)))


def stars_pattern(w, h):
    return ''.join(path(star_path(x, y, 16, 7), P['butter'], 'ink', 2.5) for x, y in
                   ((80, 160), (200, 220), (330, 150), (470, 230), (590, 160), (140, 250), (400, 250)))


def patch_pattern(w, h):
    out = ''
    cols = ['orangeLight', 'mint', 'pinkLight', 'sky', 'butter', 'lilac']
    k = 0
    for y in range(90, h - 20, 80):
        for x in range(6, w - 6, 106):
            out += rect(x, y, min(106, w - 6 - x), min(80, h - 20 - y), 0, P[cols[k % len(cols)]], 'ink', 3)
            k += 1
    return out


def royal_pattern(w, h):
    out = path(f'M6 {h - 60}H{w - 6}', None, P['gold'], 8)
    for x in range(60, w - 40, 120):
        out += path(star_path(x, 180, 18, 8), P['gold'], 'ink', 2.5)
    return out


def tassels(w, h):
    out = ''
    for x, y in ((30, 40), (w - 30, 40), (30, h - 20), (w - 30, h - 20)):
        out += circle(x, y, 12, P['gold'], 'ink', 3)
    return out + jewel(w / 2, h / 2, 16, 'ruby')


# --- the dark room ---------------------------------------------------------------------------------------------

def darkness():
    hole = rad_grad('moonlight', [(0, 'night', 0.35), (1, 'night', 0.78)], cx=0.21, cy=0.23, r=0.42)
    return f'<defs>{hole}</defs>' + rect(0, 0, FRAME_W, 1280, 0, 'url(#moonlight)')


def night_glow():
    out = ''
    rnd = random.Random(9)
    for _ in range(18):
        x, y = rnd.uniform(300, 700), rnd.uniform(150, 480)
        r = rnd.uniform(6, 12)
        out += path(star_path(x, y, r, r * 0.45), P['butter'], opacity=0.8)
    glow = rad_grad('mglow', [(0, 'butter', 0.55), (1, 'butter', 0)])
    out = f'<defs>{glow}</defs>' + circle(190, 272, 90, 'url(#mglow)') + out
    out += path('M190 236C170 236 154 252 154 272C154 292 170 308 190 308C200 308 208 304 214 298C198 298 184 286 '
                '184 270C184 258 190 246 202 240C198 238 194 236 190 236Z', P['butter'])
    return out


def lamp_glow():
    glow = rad_grad('lglow', [(0, 'goldLight', 0.85), (0.5, 'gold', 0.35), (1, 'gold', 0)])
    return f'<defs>{glow}</defs>' + circle(160, 160, 160, 'url(#lglow)')


def slots():
    return [
        Slot('bedroom_wall', 'ManageBedroom_Wall', 'bedWallsList', (0, 0, 720, WALL_H), 1, [
            Alt('wallStars', 'Starry Wall', wall_stars), Alt('wallMoons', 'Moon Wall', wall_moons),
            Alt('wallHearts', 'Heart Wall', wall_hearts), Alt('wallLeaves', 'Leaf Wall', wall_leaves),
            Alt('wallRoyal', 'Royal Wall', wall_royal)], note='Collider "bedroom_wall".'),
        Slot('bedroom_lamp', 'ManageBedroom_Lamp', 'bedLampList', (570, 200, 140, 640), 3, [
            Alt('lampClassic', 'Floor Lamp', lamp_classic), Alt('lampMushroom', 'Mushroom Lamp', lamp_mushroom),
            Alt('lampMoon', 'Moon Lamp', lamp_moon), Alt('lampStar', 'Star Lamp', lamp_star),
            Alt('lampRoyal', 'Royal Lamp', lamp_royal)], button=cut_band(240, 570),
            children=royal_children_at(140, 640, [(0.15, 0.05), (0.85, 0.08), (0.5, 0.3), (0.2, 0.2), (0.8, 0.22)]),
            note='A tap switches the light (collider "bedroom_lamp"); the shade is the top 170 px, the pole '
                 'runs behind the bed. `rooms/bedroom/lamp_glow` (320x320) centred on (640, 290) can show '
                 'behind the shade while the light is on.'),
        Slot('bedroom_bedFront', 'ManageBedroom_Bed', 'bedBedList', (20, 1060, 680, 220), 8, [
            Alt('bedWood', 'Wooden Bed', bed_front('wood', 'woodDark'), bed_back('arch', 'wood', 'woodDark', wood_deco)),
            Alt('bedCloud', 'Cloud Bed', bed_front('sky', 'blue', cloud_front_deco, 'blue'),
                bed_back('cloud', 'white', 'sky')),
            Alt('bedPink', 'Tufted Bed', bed_front('pink', 'pinkDark', legs='pinkDark'),
                bed_back('tufted', 'pink', 'pinkDark', tufted_deco)),
            Alt('bedCat', 'Cat Bed', bed_front('orange', 'orangeDark', legs='orangeDark'),
                bed_back('cat', 'orange', 'orangeDark', cat_deco)),
            Alt('bedRoyal', 'Royal Bed', bed_front('gold', 'goldDark', royal_front_deco, 'goldDark'),
                bed_back('arch', 'gold', 'goldDark', royal_back_deco))], button=bed_button,
            second=dict(renderer='bedroom_bedBack', rect=(60, 430, 600, 560), order=4, size=(600, 560),
                        note='headboard and mattress behind the pet, collider "bedroom_bedBack"'),
            children=royal_children_at(680, 220, [(0.06, 0.2), (0.94, 0.2), (0.5, 0.12), (0.28, 0.75), (0.72, 0.75)]),
            note='`bedroom_bedFront` is the foot of the bed in front of everything.'),
        Slot('bedroom_sheet', 'ManageBedroom_Sheets', 'bedSheetsList', (40, 880, 640, 280), 7, [
            Alt('sheetBlue', 'Blue Blanket', sheet('blue', 'white'), pillow('white')),
            Alt('sheetHearts', 'Heart Blanket', sheet('pinkLight', 'white', hearts_pattern), pillow('pinkLight')),
            Alt('sheetStars', 'Star Blanket', sheet('navy', 'lilac', stars_pattern), pillow('lilac')),
            Alt('sheetPatch', 'Patchwork Quilt', sheet('butter', 'white', patch_pattern), pillow('butter')),
            Alt('sheetRoyal', 'Royal Blanket', sheet('velvet', 'gold', royal_pattern), pillow('goldLight', tassels))],
            second=dict(renderer='bedroom_pillow', rect=(90, 770, 540, 160), order=5, size=(540, 160),
                        note='behind the pet\'s head'),
            children=royal_children_at(640, 280, [(0.1, 0.5), (0.9, 0.5), (0.5, 0.45), (0.3, 0.8), (0.7, 0.8)]),
            note='The blanket covers the pet from the chest down.'),
    ]


def room():
    r = Room('bedroom', 'Bedroom', 'bedroomHolder',
             'in bed, drawn at an on-screen scale of about 1.1 with the ground point at (360, 1110) (the '
             'room\'s scale 1.8 times whatever base size the puppet has elsewhere should land there), '
             'order 6: between the pillow and the blanket.',
             background,
             [Piece('bedroom_wallAsset', (40, 170, 220, 250), 2, window, note='evening window, collider '
                                                                            '"bedroom_wallAsset"')],
             slots(),
             note='Dark: `rooms/bedroom/darkness` (720x1280, order 20) is `darknessObj`, a night-blue veil that '
                  'is lighter at the window; `rooms/bedroom/night_glow` (720x860, order 21, at (0, 0)) shows '
                  'glowing stars and the moon above the veil while the light is off.')
    r.pet_place, r.pet_order = (360, 1110, 1.1), 6
    return r


def extras():
    return [
        ('rooms/bedroom/darkness.svg', picture((FRAME_W, 1280), darkness()),
         '720x1280 `darknessObj`: the bedroom with the light off (night blue, about 75 % opaque, lighter near '
         'the window).'),
        ('rooms/bedroom/night_glow.svg', picture((FRAME_W, WALL_H), night_glow()),
         '720x860 glow-in-the-dark stars and the moon, drawn above the darkness.'),
        ('rooms/bedroom/lamp_glow.svg', picture((320, 320), lamp_glow()), '320x320 warm glow behind the lamp shade.'),
    ]
