"""Icon glyphs drawn in an 80x80 box (origin top-left), white or coloured with the ink outline.

They are returned as SVG fragments so the UI kit can put them on buttons, and written on their own as
ui/icon_*.svg for code that lays an icon over a plain button.
"""
import math
from artkit import (P, LINE_M, circle, ellipse, rect, path, poly, g, f, star_path, heart_path,
                    sparkle_path)

W = LINE_M


def fat_stroke(d, width, fill='white'):
    """A thick rounded line with the ink outline around it."""
    return (path(d, None, 'ink', width + 2 * W) + path(d, None, fill, width))


def gear():
    teeth = 8
    pts = []
    for i in range(teeth * 4):
        a = 2 * math.pi * i / (teeth * 4) - math.pi / 2
        r = 34 if (i % 4) in (0, 1) else 25
        pts.append((40 + r * math.cos(a + math.pi / (teeth * 4)), 40 + r * math.sin(a + math.pi / (teeth * 4))))
    return poly(pts, 'white', 'ink', W) + circle(40, 40, 11, P['greyLight'], 'ink', W)


def gamepad():
    body = ('M14 30C14 22 20 20 28 20H52C60 20 66 22 66 30L72 54C74 62 66 66 60 60L52 52H28L20 60'
            'C14 66 6 62 8 54Z')
    return (path(body, 'white', 'ink', W)
            + rect(22, 32, 16, 6, 2, 'ink') + rect(27, 27, 6, 16, 2, 'ink')
            + circle(52, 31, 4.5, P['red']) + circle(58, 38, 4.5, P['blue']))


def lipstick():
    return (rect(24, 44, 32, 30, 5, P['gold'], 'ink', W)
            + rect(28, 34, 24, 12, 3, P['goldLight'], 'ink', W)
            + path('M31 34V16C31 10 44 4 49 10V34Z', P['pink'], 'ink', W)
            + path('M37 30V17', None, 'white', 3, 0.7))


def wheel():
    cols = ['red', 'gold', 'green', 'blue', 'purple', 'orange']
    out = circle(40, 43, 32, 'white', 'ink', W)
    for i, col in enumerate(cols):
        a0 = 2 * math.pi * i / 6 - math.pi / 2
        a1 = a0 + 2 * math.pi / 6
        x0, y0 = 40 + 28 * math.cos(a0), 43 + 28 * math.sin(a0)
        x1, y1 = 40 + 28 * math.cos(a1), 43 + 28 * math.sin(a1)
        out += path(f'M40 43L{f(x0)} {f(y0)}A28 28 0 0 1 {f(x1)} {f(y1)}Z', P[col])
    out += circle(40, 43, 28, None, 'ink', 2.5)
    out += circle(40, 43, 7, P['goldLight'], 'ink', W)
    out += poly([(32, 4), (48, 4), (40, 18)], P['red'], 'ink', W)
    return out


def cross():
    return fat_stroke('M24 24L56 56M56 24L24 56', 12)


def back_arrow():
    return path('M12 40L36 16V30H56C64 30 68 36 68 42V52C68 58 64 62 58 62H50V50H36V64Z',
                'white', 'ink', W)


def arrow_right_glyph():
    return path('M14 30H40V14L68 40L40 66V50H14C11 50 10 48 10 46V34C10 32 11 30 14 30Z', 'white', 'ink', W)


def roller():
    return (rect(14, 10, 46, 22, 8, P['blue'], 'ink', W)
            + path('M60 21H68V40H40V52', None, 'ink', W + 4) + path('M60 21H68V40H40V52', None, 'white', W)
            + rect(33, 50, 14, 24, 5, P['wood'], 'ink', W)
            + path('M20 17H52', None, 'white', 3, 0.6))


def hanger():
    return (path('M40 26C40 22 44 21 44 16C44 12 41 10 38 10C35 10 33 12 33 15', None, 'ink', W + 1)
            + path('M40 26L8 52C5 55 7 60 11 60H69C73 60 75 55 72 52Z', 'white', 'ink', W)
            + path('M18 54H62', None, P['pink'], 5))


def bag():
    return (path('M28 28V22C28 14 33 10 40 10C47 10 52 14 52 22V28', None, 'ink', W + 2)
            + path('M14 26H66L62 70H18Z', 'white', 'ink', W)
            + circle(40, 46, 9, P['orange'], 'ink', 3))


def video():
    return (rect(8, 18, 64, 46, 12, 'white', 'ink', W)
            + path('M33 30L52 41L33 52Z', P['red'], 'ink', W))


def lock():
    return (path('M26 36V26C26 16 32 10 40 10C48 10 54 16 54 26V36', None, 'ink', W + 7)
            + path('M26 36V26C26 16 32 10 40 10C48 10 54 16 54 26V36', None, P['greyLight'], 6)
            + rect(16, 34, 48, 38, 10, P['gold'], 'ink', W)
            + circle(40, 50, 5, 'ink') + rect(38, 50, 4, 12, 2, 'ink'))


def check():
    return fat_stroke('M16 42L32 58L64 22', 12)


def bulb(on):
    glass = P['gold'] if on else P['greyLight']
    out = ''
    if on:
        for i in range(7):
            a = math.radians(-180 + 30 * i)
            out += path(f'M{f(40 + 30 * math.cos(a))} {f(34 + 30 * math.sin(a))}'
                        f'L{f(40 + 37 * math.cos(a))} {f(34 + 37 * math.sin(a))}', None, P['goldDark'], 4)
    out += path('M40 10C27 10 18 19 18 31C18 40 24 45 28 50V56H52V50C56 45 62 40 62 31C62 19 53 10 40 10Z',
                glass, 'ink', W)
    out += rect(28, 56, 24, 14, 5, P['greyDark'], 'ink', W) + path('M34 76H46', None, 'ink', W)
    if on:
        out += path('M30 24C32 20 35 18 38 18', None, 'white', 4)
    else:
        out += path('M46 22C40 22 36 27 36 32C36 38 41 42 47 41C43 40 40 36 40 32C40 27 43 23 46 22Z',
                    P['navy'])
    return out


def mic():
    return (rect(27, 6, 26, 42, 13, P['greyLight'], 'ink', W)
            + path('M33 18H47M33 26H47M33 34H47', None, P['greyDark'], 3)
            + path('M18 36C18 50 28 58 40 58C52 58 62 50 62 36', None, 'ink', W + 1)
            + path('M40 58V70M28 72H52', None, 'ink', W + 1))


def home():
    return (path('M10 40L40 12L70 40H62V70H18V40Z', 'white', 'ink', W)
            + rect(33, 48, 14, 22, 4, P['wood'], 'ink', W))


def plus():
    return fat_stroke('M40 18V62M18 40H62', 13)


def music():
    return (path('M30 58V18L62 12V52', None, 'ink', W + 5) + path('M30 58V18L62 12V52', None, 'white', W - 1)
            + ellipse(24, 60, 10, 8, 'white', 'ink', W) + ellipse(56, 54, 10, 8, 'white', 'ink', W))


def speaker():
    return (path('M12 30H24L42 14V66L24 50H12Z', 'white', 'ink', W)
            + path('M52 28C57 33 57 47 52 52M60 20C69 29 69 51 60 60', None, 'ink', W))


def info():
    return (circle(40, 40, 30, 'white', 'ink', W) + circle(40, 24, 5, 'ink') + rect(36, 34, 8, 26, 4, 'ink'))


# Room glyphs for the room buttons -------------------------------------------------------------

def room_living():
    return (rect(10, 30, 60, 30, 10, P['red'], 'ink', W)
            + rect(4, 38, 16, 26, 7, P['redLight'], 'ink', W) + rect(60, 38, 16, 26, 7, P['redLight'], 'ink', W)
            + rect(18, 46, 44, 14, 5, P['redLight'], 'ink', W)
            + path('M12 64V72M68 64V72', None, 'ink', W + 1))


def room_kitchen():
    return (path('M16 36C16 24 26 18 40 18C54 18 64 24 64 36Z', 'white', 'ink', W)
            + path('M22 36C16 36 12 32 14 26C16 20 22 20 26 22C28 14 36 10 44 14C50 10 60 14 58 22'
                   'C64 20 68 26 66 30C64 34 60 36 58 36Z', 'white', 'ink', W)
            + rect(22, 36, 36, 30, 6, 'white', 'ink', W) + path('M30 48V60M40 48V60M50 48V60', None,
                                                                  P['greyDark'], 3))


def room_toilet():
    return (rect(14, 8, 22, 28, 5, 'white', 'ink', W)
            + path('M10 38H60C60 52 52 58 44 60L46 72H24L26 60C16 58 10 50 10 38Z', 'white', 'ink', W)
            + ellipse(35, 38, 25, 6, P['blueLight'], 'ink', W))


def room_bedroom():
    return (rect(8, 24, 10, 46, 4, P['wood'], 'ink', W)
            + rect(16, 42, 56, 20, 6, P['blue'], 'ink', W)
            + rect(18, 32, 22, 14, 6, 'white', 'ink', W)
            + path('M16 62V70M70 62V70', None, 'ink', W + 1)
            + path('M58 10C52 10 48 15 48 20C48 26 53 30 59 29C55 28 52 24 52 20C52 15 55 11 58 10Z',
                   P['gold'], 'ink', 2.5))


def room_shower():
    return (path('M16 70V22C16 14 22 10 30 10C38 10 44 14 44 22', None, 'ink', W + 5)
            + path('M16 70V22C16 14 22 10 30 10C38 10 44 14 44 22', None, P['greyLight'], W - 1)
            + path('M32 30C32 24 56 24 56 30Z', P['greyLight'], 'ink', W)
            + circle(36, 42, 3.5, P['blue']) + circle(44, 46, 3.5, P['blue']) + circle(52, 42, 3.5, P['blue'])
            + circle(40, 56, 3.5, P['blue']) + circle(50, 58, 3.5, P['blue']) + circle(58, 52, 3.5, P['blue']))


def room_recording():
    return (circle(40, 28, 18, P['greyLight'], 'ink', W)
            + path('M28 22H52M26 30H54', None, P['greyDark'], 3)
            + rect(36, 46, 8, 14, 3, 'ink') + path('M26 70H54', None, 'ink', W + 2)
            + path('M40 60V70', None, 'ink', W + 2)
            + path(sparkle_path(66, 14, 9), P['gold'], 'ink', 2.5))


def heart():
    return path(heart_path(40, 42, 28), P['pink'], 'ink', W) + path('M24 28C26 24 30 22 34 23', None,
                                                                      'white', 4, 0.8)


def fish():
    return (path('M10 40C22 22 46 22 58 36L72 24V56L58 44C46 58 22 58 10 40Z', P['orange'], 'ink', W)
            + circle(24, 37, 3.5, 'ink') + path('M36 32C40 36 40 44 36 48', None, P['orangeDark'], 3))


def moon():
    return (path('M52 10C34 10 20 24 20 42C20 60 34 72 52 72C60 72 66 68 70 64C54 64 42 54 42 38C42 26 48 16 '
                 '58 12C56 10 54 10 52 10Z', P['purpleLight'], 'ink', W)
            + path(star_path(22, 20, 8, 3.5), P['gold'], 'ink', 2.5))


def paper_roll():
    return (rect(14, 16, 40, 48, 8, 'white', 'ink', W)
            + ellipse(54, 40, 12, 24, P['greyLight'], 'ink', W) + ellipse(54, 40, 4, 8, P['greyDark'])
            + path('M14 58H8V70H30V58', 'white', 'ink', W) + circle(32, 30, 5, P['tealLight']))


def shower():
    """A shower head over white drops, for a coloured button (the room glyph's blue drops vanish on blue)."""
    def drop(cx, cy):
        return path(f'M{cx} {cy - 8}C{cx + 6} {cy - 1} {cx + 6} {cy + 5} {cx} {cy + 5}C{cx - 6} {cy + 5} {cx - 6} '
                    f'{cy - 1} {cx} {cy - 8}Z', 'white', 'ink', 2.5)
    out = fat_stroke('M16 72V26C16 16 22 10 32 10C40 10 46 14 46 22', 6, P['greyLight'])
    out += path('M26 34C26 22 66 22 66 34Z', P['greyLight'], 'ink', W)
    return out + ''.join(drop(x, y) for x, y in ((34, 48), (46, 52), (58, 48), (40, 66), (52, 68)))


def star():
    return path(star_path(40, 42, 34, 16), P['gold'], 'ink', W)


GLYPHS = {
    'settings': gear, 'play': gamepad, 'makeup': lipstick, 'wheel': wheel, 'close': cross,
    'back': back_arrow, 'next': arrow_right_glyph, 'furnish': roller, 'wardrobe': hanger, 'shop': bag,
    'video': video, 'lock': lock, 'check': check, 'light_on': lambda: bulb(True),
    'light_off': lambda: bulb(False), 'mic': mic, 'home': home, 'plus': plus, 'music': music,
    'sound': speaker, 'info': info, 'happiness': heart, 'hunger': fish, 'sleep': moon, 'wc': paper_roll,
    'star': star, 'shower': shower,
}

ROOM_GLYPHS = {
    'living': room_living, 'kitchen': room_kitchen, 'toilet': room_toilet, 'bedroom': room_bedroom,
    'shower': room_shower, 'recording': room_recording,
}


def placed(glyph_svg, cx, cy, size):
    """Glyph scaled to size x size and centred on (cx, cy)."""
    s = size / 80
    return g(glyph_svg, transform=f'translate({f(cx - size / 2)} {f(cy - size / 2)}) scale({f(s)})')
