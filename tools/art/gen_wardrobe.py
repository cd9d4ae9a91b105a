"""The wardrobe: clothes, outfits, hats, glasses and eyes for the cat puppet, the wardrobe's category icons
and the splash shown while glasses change.

Everything is drawn in the puppet space of gen_pet.py (origin at the ground point between the feet, y down)
so that it fits the parts it dresses in every pose:
- a suit is drawn on the body's canvas (pet/clothes/<id>/suit, the body's bounding box and pivot) and its
  sleeves on the front legs' canvases (sleeve_L, sleeve_R); the game draws them over those parts;
- hats and headpieces sit on the hat anchor, the top of the head (0, -424): their canvas is HAT_W x HAT_H
  with the anchor at its bottom centre, HAT_SINK px above the bottom edge, so their pivot is
  (0.5, HAT_SINK / HAT_H) (assets/Wardrobe.json gives it);
- glasses and masks sit on the glasses anchor between the eyes (0, -318), at the centre of their canvas;
- eyes are pupil pictures on the pupil's canvas (52 x 52, centred), for either eye.
"""
import math
from artkit import (P, LINE_L, LINE_M, LINE_S, rect, circle, ellipse, path, poly, g, f, svg, write, star_path,
                    heart_path, sparkle_path)
import gen_pet

L, M, S = LINE_L, LINE_M, LINE_S

HAT_W, HAT_H, HAT_SINK = 240, 220, 20
GLASSES_W, GLASSES_H = 240, 110
MASK_W, MASK_H = 240, 100

# The body's outline the suits follow: a little outside the fur's bumps, so cloth covers the fluff.
BODY_CX, BODY_CY, BODY_RX, BODY_RY = 0, -125, 136, 120


def body_x(y):
    """Half the width of the body outline at height y."""
    t = (y - BODY_CY) / BODY_RY
    return BODY_RX * math.sqrt(max(0.0, 1 - t * t))


def suit_path(hem, sag=10):
    """The body outline above the hem line (the neckline is hidden under the head)."""
    x = body_x(hem)
    return (f'M{f(-x)} {f(hem)}A{BODY_RX} {BODY_RY} 0 1 1 {f(x)} {f(hem)}'
            f'Q0 {f(hem + 2 * sag)} {f(-x)} {f(hem)}Z')


def part_canvas(part, body):
    p = gen_pet.BY_NAME[part]
    x0, y0, x1, y1 = p.bbox
    return svg(x1 - x0, y1 - y0, body, vb=f'{f(x0)} {f(y0)} {f(x1 - x0)} {f(y1 - y0)}')


def stripes(gid, a, b, y0, y1, n):
    """Hard-edged horizontal stripes as a gradient in puppet space (no clipping needed)."""
    stops = ''
    for i in range(n):
        col = a if i % 2 == 0 else b
        stops += f'<stop offset="{f(i / n)}" stop-color="{col}"/><stop offset="{f((i + 1) / n)}" stop-color="{col}"/>'
    return (f'<linearGradient id="{gid}" gradientUnits="userSpaceOnUse" x1="0" y1="{f(y0)}" x2="0" y2="{f(y1)}">'
            f'{stops}</linearGradient>')


# ---------------------------------------------------------------- suits


class Suit:
    """One suit: the body picture and two sleeves (long or short), in a main colour with a darker cuff."""

    def __init__(self, colour, hem=-44, sleeve='short', sleeve_colour=None, cuff=None, fill=None, defs='',
                 details=lambda: '', sleeve_fill=None):
        self.colour, self.hem, self.sleeve, self.defs = colour, hem, sleeve, defs
        self.sleeve_colour = sleeve_colour or colour
        self.cuff = cuff or (colour + 'Dark' if colour + 'Dark' in P else 'ink')
        self.fill = fill or P[colour]
        self.sleeve_fill = sleeve_fill or P[self.sleeve_colour]
        self.details = details

    def body(self):
        shape = suit_path(self.hem)
        out = path(shape, self.fill, 'ink', L)
        # shade along the hem, light on the left shoulder
        out += path(f'M{f(-body_x(self.hem + 16) + 8)} {f(self.hem - 8)}Q0 {f(self.hem + 8)} '
                    f'{f(body_x(self.hem + 16) - 8)} {f(self.hem - 8)}', None, 'ink', 10, 0.12)
        out += path('M-112 -176C-104 -192 -94 -202 -82 -208', None, 'white', 6, 0.4)
        return (f'<defs>{self.defs}</defs>' if self.defs else '') + out + self.details()

    def sleeve_L(self):
        # Along the leg (from the shoulder at (-58, -136) towards the wrist at (-64, -80)).
        end = -118 if self.sleeve == 'short' else -92
        tilt = (end + 136) / 56 * -6
        d = (f'M-88 -136C-88 -170 -28 -170 -28 -136L{f(-29 + tilt)} {f(end)}'
             f'Q{f(-58 + tilt)} {f(end + 8)} {f(-88 + tilt)} {f(end)}Z')
        out = path(d, self.sleeve_fill, 'ink', M)
        cuff = (f'M{f(-87 + tilt)} {f(end - 10)}Q{f(-58 + tilt)} {f(end - 2)} {f(-30 + tilt)} {f(end - 10)}'
                f'L{f(-29 + tilt)} {f(end)}Q{f(-58 + tilt)} {f(end + 8)} {f(-88 + tilt)} {f(end)}Z')
        out += path(cuff, P.get(self.cuff, self.cuff), 'ink', S)
        out += path('M-78 -148C-74 -156 -68 -160 -62 -161', None, 'white', 4, 0.4)
        return (f'<defs>{self.defs}</defs>' if self.defs else '') + out

    def write(self, folder):
        write(f'{folder}/suit.svg', part_canvas('body', self.body()))
        write(f'{folder}/sleeve_L.svg', part_canvas('legFront_L', self.sleeve_L()))
        write(f'{folder}/sleeve_R.svg', part_canvas('legFront_R', gen_pet.mirror_x(self.sleeve_L())))


def buttons(xs, ys, col='white', r=6):
    return ''.join(circle(x, y, r, P.get(col, col), 'ink', S) for x in xs for y in ys)


def tshirt():
    star = path(star_path(-4, -110, 30, 13), 'white', 'ink', M)
    return Suit('blue', hem=-46, details=lambda: star)


def sweater():
    defs = stripes('swst', P['red'], P['cream'], -250, -40, 12)
    return Suit('red', hem=-40, sleeve='long', fill='url(#swst)', defs=defs, cuff='redDark',
                sleeve_fill='url(#swst)')


def hoodie():
    def details():
        pocket = path('M-56 -96H56L70 -56H-70Z', P['pinkDark'], 'ink', M)
        strings = (path('M-22 -178V-140', None, 'white', 5) + path('M22 -178V-140', None, 'white', 5)
                   + circle(-22, -138, 5, 'white', 'ink', S) + circle(22, -138, 5, 'white', 'ink', S))
        return pocket + strings
    return Suit('pink', hem=-42, sleeve='long', details=details)


def overalls():
    def details():
        bib = path(f'M-60 -150H60V-70Q100 -70 {f(body_x(-40))} -40Q0 -20 {f(-body_x(-40))} -40Q-100 -70 -60 -70Z',
                   P['blueDark'], 'ink', M)
        straps = path('M-52 -150L-82 -204M52 -150L82 -204', None, P['blueDark'], 14) + \
            path('M-52 -150L-82 -204M52 -150L82 -204', None, 'ink', 2)
        pocket = rect(-26, -130, 52, 36, 8, P['blue'], 'ink', S)
        return straps + bib + pocket + buttons([-50, 50], [-146], 'gold', 7)
    return Suit('gold', hem=-42, details=details, cuff='goldDark')


def tuxedo():
    # Between the front legs, below the chin, is what shows of the chest.
    def details():
        shirt = path('M-30 -190L0 -64L30 -190Z', 'white', 'ink', M)
        bow = (path('M0 -160L-24 -174V-146Z', P['red'], 'ink', S) + path('M0 -160L24 -174V-146Z', P['red'], 'ink', S)
               + circle(0, -160, 6, P['redDark'], 'ink', S))
        return shirt + bow + buttons([0], [-128, -106, -84], 'ink', 4)
    return Suit('navy', hem=-40, sleeve='long', fill='#3A3F5C', cuff='white', sleeve_fill='#3A3F5C', details=details)


def raincoat():
    def details():
        toggles = ''.join(rect(-8, y, 16, 8, 4, P['wood'], 'ink', S) for y in (-150, -120, -90, -60))
        placket = path('M0 -200V-34', None, 'ink', M)
        pockets = rect(-92, -100, 40, 30, 8, P['goldDark'], 'ink', S) + rect(52, -100, 40, 30, 8, P['goldDark'], 'ink', S)
        return placket + toggles + pockets
    return Suit('gold', hem=-30, sleeve='long', details=details)


CLOTHES = {'tshirt': tshirt, 'sweater': sweater, 'hoodie': hoodie, 'overalls': overalls, 'tuxedo': tuxedo,
           'raincoat': raincoat}


def pirate_coat():
    def details():
        shirt = path('M-26 -200L0 -40L26 -200Z', 'white', 'ink', M)
        belt = rect(-body_x(-80) + 4, -88, 2 * body_x(-80) - 8, 18, 4, P['ink'])
        buckle = rect(-14, -92, 28, 26, 4, P['gold'], 'ink', S)
        return shirt + belt + buckle + buttons([-40, 40], [-160, -130, -56], 'gold', 6)
    return Suit('red', hem=-22, sleeve='long', cuff='white', details=details)


def chef_jacket():
    def details():
        scarf = path('M-50 -186Q0 -160 50 -186L36 -168Q0 -150 -36 -168Z', P['red'], 'ink', S)
        return scarf + buttons([-24, 24], [-140, -110, -80], 'greyDark', 5)
    return Suit('white', hem=-38, sleeve='long', fill=P['paper'], cuff='greyLight', sleeve_fill=P['paper'],
                details=details)


def wizard_robe():
    def details():
        stars = ''.join(path(star_path(x, y, 12, 5), P['gold'], 'ink', S) for x, y in
                        ((-70, -150), (40, -120), (-20, -80), (80, -70), (-90, -60)))
        moon = path('M60 -170A18 18 0 1 0 70 -136A14 14 0 1 1 60 -170Z', P['butter'], 'ink', S)
        return stars + moon
    return Suit('purple', hem=-14, sleeve='long', cuff='gold', details=details)


def princess_gown():
    def details():
        belt = rect(-body_x(-104), -112, 2 * body_x(-104), 16, 6, P['gold'], 'ink', S)
        gem = path(star_path(0, -104, 12, 6, 4), P['ruby'], 'ink', S)
        hearts = ''.join(path(heart_path(x, y, 8), P['pinkLight'], opacity=0.9) for x, y in
                         ((-70, -60), (0, -44), (70, -60), (-36, -76), (36, -76)))
        return hearts + belt + gem
    return Suit('pink', hem=-12, sleeve='short', fill=P['rose'], cuff='pink', sleeve_fill=P['pink'],
                details=details)


def hero_suit():
    def details():
        emblem = circle(0, -124, 30, P['gold'], 'ink', M) + path(star_path(0, -124, 22, 10), P['red'], 'ink', S)
        belt = rect(-body_x(-74) + 2, -80, 2 * body_x(-74) - 4, 16, 6, P['red'], 'ink', S)
        return emblem + belt
    return Suit('blue', hem=-38, sleeve='long', fill=P['sapphire'], cuff='red', sleeve_fill=P['sapphire'],
                details=details)


OUTFITS = {'pirate': pirate_coat, 'chef': chef_jacket, 'wizard': wizard_robe, 'princess': princess_gown,
           'hero': hero_suit}


# ---------------------------------------------------------------- hats (anchor at (0, 0), y down)


def hat_canvas(body):
    return svg(HAT_W, HAT_H, body, vb=f'{f(-HAT_W / 2)} {f(-(HAT_H - HAT_SINK))} {HAT_W} {HAT_H}')


def party_hat():
    cone = 'M-50 6L0 -150L50 6Q0 20 -50 6Z'
    dots = ''.join(circle(x, y, 7, P[c]) for x, y, c in ((-18, -20, 'gold'), (14, -54, 'blue'), (-6, -96, 'green'),
                                                       (22, -6, 'red')))
    return (path(cone, P['pink'], 'ink', L) + dots + path('M-36 -32L-12 -120', None, 'white', 6, 0.4)
            + circle(0, -154, 16, P['gold'], 'ink', M) + path('M-50 6Q0 20 50 6', None, P['purple'], 10)
            + path('M-50 6Q0 20 50 6', None, 'ink', 2))


def top_hat():
    return (ellipse(0, 4, 86, 16, '#3A3F5C', 'ink', L) + rect(-52, -120, 104, 124, 10, '#3A3F5C', 'ink', L)
            + rect(-52, -34, 104, 22, 0, P['red'], 'ink', M) + ellipse(0, -120, 52, 10, '#4C5273', 'ink', M)
            + path('M-36 -104V-50', None, 'white', 7, 0.3))


def crown(colour='gold', gem='ruby', w=70, h=84):
    pts = [(-w, 8), (-w, -h + 24), (-w / 2, -h / 2), (0, -h), (w / 2, -h / 2), (w, -h + 24), (w, 8)]
    out = poly(pts, P[colour], 'ink', L)
    out += rect(-w, -14, 2 * w, 22, 6, P[colour + 'Dark'], 'ink', M)
    for x in (-w / 2, 0, w / 2):
        out += circle(x, -3, 7, P[gem], 'ink', S)
    for x, y in ((-w, -h + 24), (0, -h), (w, -h + 24)):
        out += circle(x, y, 8, P['goldLight'], 'ink', S)
    out += path(f'M{f(-w + 14)} -24L{f(-w + 14)} {f(-h + 40)}', None, 'white', 6, 0.4)
    return out


def beret():
    return (path('M-92 -8C-100 -60 -40 -86 16 -80C70 -76 104 -44 92 -12C60 6 -60 6 -92 -8Z', P['red'], 'ink', L)
            + path('M-80 -6Q0 12 84 -6', None, P['redDark'], 10) + path('M-80 -6Q0 12 84 -6', None, 'ink', 2)
            + path('M10 -80L18 -98', None, 'ink', 8) + path('M-56 -48C-40 -64 -16 -70 6 -70', None, 'white', 6, 0.4))


def flower_crown():
    vine = path('M-100 12Q0 -34 100 12', None, P['leafDark'], 12) + path('M-100 12Q0 -34 100 12', None, P['leaf'], 6)
    out = vine
    for i, (col, r) in enumerate((('pink', 16), ('butter', 14), ('rose', 18), ('butter', 14), ('pink', 16))):
        t = (i + 0.5) / 5
        x = -100 + 200 * t
        y = (1 - t) ** 2 * 12 + 2 * (1 - t) * t * -34 + t * t * 12
        for k in range(5):
            a = 2 * math.pi * k / 5 - math.pi / 2
            out += circle(x + r * 0.62 * math.cos(a), y + r * 0.62 * math.sin(a), r * 0.5, P[col], 'ink', S)
        out += circle(x, y, r * 0.38, P['gold'], 'ink', S)
    for x, y, a in ((-64, -4, -30), (64, -4, 30)):
        out += g(ellipse(0, 0, 14, 7, P['leaf'], 'ink', S), transform=f'translate({x} {y}) rotate({a})')
    return out


def cap():
    return (path('M-68 6C-72 -56 -40 -80 0 -80C40 -80 72 -56 68 6Z', P['blue'], 'ink', L)
            + path('M40 0C80 -6 124 -2 132 8C120 18 70 20 40 14Z', P['blueDark'], 'ink', M)
            + path('M0 -80V4', None, P['blueDark'], 4) + circle(0, -82, 8, P['gold'], 'ink', S)
            + path('M-48 -40C-42 -56 -30 -66 -14 -70', None, 'white', 6, 0.4))


def beanie(colour='mint', pompom='white'):
    dark = colour + 'Dark' if colour + 'Dark' in P else colour
    out = path('M-72 -4C-76 -70 -40 -96 0 -96C40 -96 76 -70 72 -4Z', P[colour], 'ink', L)
    for x in (-44, -22, 0, 22, 44):
        out += path(f'M{x} -12C{x - 4} -40 {x - 2} -70 {int(x * 0.6)} -90', None, P[dark], 4, 0.7)
    out += rect(-76, -16, 152, 30, 14, P[dark], 'ink', M)
    out += circle(0, -104, 20, P[pompom], 'ink', M)
    return out


HATS = {
    'partyHat': party_hat, 'topHat': top_hat, 'crown': crown, 'beret': beret, 'flowerCrown': flower_crown,
    'cap': cap, 'beanie': beanie, 'beanie_berry': lambda: beanie('velvet', 'pinkLight'),
}

# Outfit headpieces on the hat anchor (the mask is posed down onto the eyes).


def pirate_hat():
    shape = 'M-108 2C-90 -40 -60 -70 0 -72C60 -70 90 -40 108 2C70 -10 40 -14 0 -14C-40 -14 -70 -10 -108 2Z'
    skull = (circle(0, -46, 14, 'white', 'ink', S) + circle(-5, -47, 3.5, 'ink') + circle(5, -47, 3.5, 'ink')
             + path('M-16 -24L16 -36M-16 -36L16 -24', None, 'white', 5))
    return path(shape, '#3A3F5C', 'ink', L) + path('M-100 -2C-60 -14 60 -14 100 -2', None, P['gold'], 5) + skull


def chef_hat():
    puffs = ''.join(circle(x, y, r, 'white', 'ink', M) for x, y, r in
                    ((-40, -90, 34), (40, -90, 34), (0, -118, 40), (-20, -70, 30), (20, -70, 30)))
    return rect(-54, -60, 108, 66, 12, 'white', 'ink', L) + puffs + \
        path('M-54 -60H54V6H-54Z', P['paper']) + path('M-54 -60V6H54V-60', None, 'ink', L) + \
        path('M-30 -50V-4M0 -50V-4M30 -50V-4', None, P['greyLight'], 4)


def wizard_hat():
    cone = 'M-60 0C-40 -60 -24 -120 10 -176C20 -150 36 -140 54 -136C30 -110 40 -50 60 0Z'
    stars = ''.join(path(star_path(x, y, r, r * 0.45), P['gold'], 'ink', 2.5) for x, y, r in
                    ((-12, -40, 12), (18, -90, 9), (-2, -128, 7)))
    return (path(cone, P['purple'], 'ink', L) + stars + ellipse(0, 2, 96, 16, P['purpleDark'], 'ink', L)
            + path('M-46 -30C-34 -80 -18 -120 0 -150', None, 'white', 6, 0.3))


def tiara():
    return crown('gold', 'pink', 54, 56)


def hero_mask():
    holes = ('M-82 0A26 24 0 1 0 -30 0A26 24 0 1 0 -82 0Z'
             'M30 0A26 24 0 1 0 82 0A26 24 0 1 0 30 0Z')
    band = 'M-116 -14C-100 -34 -40 -32 0 -24C40 -32 100 -34 116 -14C104 6 100 26 80 34C40 30 20 20 0 22' \
           'C-20 20 -40 30 -80 34C-100 26 -104 6 -116 -14Z'
    return (path(band + holes, P['red'], 'ink', M, extra='fill-rule="evenodd"')
            + path('M-104 -10C-90 -22 -70 -26 -50 -24', None, 'white', 5, 0.4))


HEADPIECES = {'pirate': pirate_hat, 'chef': chef_hat, 'wizard': wizard_hat, 'princess': tiara}


# ---------------------------------------------------------------- glasses (bridge at (0, 0))


def glasses_canvas(body, w=GLASSES_W, h=GLASSES_H):
    return svg(w, h, body, vb=f'{f(-w / 2)} {f(-h / 2)} {w} {h}')


def temples():
    return path('M-94 -6L-116 -12M94 -6L116 -12', None, 'ink', 5)


def round_glasses():
    out = temples()
    for x in (-56, 56):
        out += circle(x, 0, 36, P['sky'], opacity=0.35) + circle(x, 0, 36, None, 'ink', 6)
        out += path(f'M{x - 20} -14Q{x - 14} -24 {x - 4} -26', None, 'white', 4, 0.7)
    return out + path('M-20 -4Q0 -14 20 -4', None, 'ink', 6)


def sunglasses():
    out = temples()
    for x in (-56, 56):
        out += rect(x - 40, -26, 80, 56, 22, P['night'], 'ink', 6, opacity=None)
        out += path(f'M{x - 26} -12L{x - 10} -22', None, 'white', 5, 0.6)
    return out + path('M-16 -10Q0 -18 16 -10', None, 'ink', 6)


def heart_glasses():
    out = temples()
    for x in (-56, 56):
        out += path(heart_path(x, 2, 34), P['pinkLight'], opacity=0.6) + path(heart_path(x, 2, 34), None, P['pinkDark'], 7)
    return out + path('M-22 -10Q0 -18 22 -10', None, P['pinkDark'], 6)


def star_glasses():
    out = temples()
    for x in (-56, 56):
        out += path(star_path(x, 2, 44, 22), P['goldLight'], opacity=0.55) + path(star_path(x, 2, 44, 22), None, P['goldDark'], 6)
    return out + path('M-18 -6Q0 -14 18 -6', None, P['goldDark'], 6)


def nerd_glasses():
    out = temples()
    for x in (-56, 56):
        out += rect(x - 40, -28, 80, 58, 10, 'white', opacity=0.2) + rect(x - 40, -28, 80, 58, 10, None, 'ink', 10)
    return out + rect(-18, -10, 36, 14, 4, 'white', 'ink', S)


def monocle():
    return (circle(56, 0, 38, P['sky'], opacity=0.3) + circle(56, 0, 38, None, P['goldDark'], 7)
            + path('M90 18C100 34 96 46 84 52', None, P['goldDark'], 3)
            + path('M38 -16Q44 -26 56 -28', None, 'white', 4, 0.7))


GLASSES = {'round': round_glasses, 'sun': sunglasses, 'hearts': heart_glasses, 'stars': star_glasses,
           'nerd': nerd_glasses, 'monocle': monocle}


# ---------------------------------------------------------------- eyes (pupil canvas, centred)


def pupil(iris, dark, centre='eyeDark'):
    return (circle(0, 0, 23, P.get(iris, iris)) + circle(0, 4, 23, P.get(dark, dark), opacity=0.35)
            + circle(0, 0, 14, P[centre]) + circle(0, 0, 23, None, P['eyeDark'], 3)
            + circle(7, -9, 7, 'white') + circle(-8, 8, 3.5, 'white'))


def heart_pupil():
    return (circle(0, 0, 23, P['pinkLight']) + circle(0, 0, 23, None, P['eyeDark'], 3)
            + path(heart_path(0, 1, 15), P['ruby'], 'ink', 2.5) + circle(6, -7, 5, 'white'))


def star_pupil():
    return (circle(0, 0, 23, P['butter']) + circle(0, 0, 23, None, P['eyeDark'], 3)
            + path(star_path(0, 1, 18, 8), P['goldDark'], 'ink', 2.5) + circle(7, -9, 5, 'white'))


EYES = {
    'green': lambda: pupil('iris', 'irisDark'), 'blue': lambda: pupil('sapphire', 'blueDark'),
    'amber': lambda: pupil('orange', 'orangeDark'), 'violet': lambda: pupil('purple', 'purpleDark'),
    'hearts': heart_pupil, 'stars': star_pupil,
}


# ---------------------------------------------------------------- icons and the splash


def icon_suit():
    return (path('M24 14L10 24L18 38L26 34V68H54V34L62 38L70 24L56 14C52 20 46 22 40 22C34 22 28 20 24 14Z',
                 P['blue'], 'ink', M) + path(star_path(40, 46, 10, 4.5), 'white'))


def icon_hat():
    return ellipse(40, 62, 34, 8, '#3A3F5C', 'ink', M) + rect(20, 16, 40, 46, 6, '#3A3F5C', 'ink', M) + \
        rect(20, 46, 40, 10, 0, P['red'], 'ink', 3)


def icon_fur():
    out = ellipse(40, 54, 18, 15, P['fur'], 'ink', M)
    for x, y in ((20, 34), (32, 22), (48, 22), (60, 34)):
        out += ellipse(x, y, 8, 10, P['fur'], 'ink', M)
    return out


def icon_glasses():
    return (circle(24, 42, 15, P['sky'], 'ink', 5) + circle(56, 42, 15, P['sky'], 'ink', 5)
            + path('M39 40Q40 36 41 40', None, 'ink', 5) + path('M9 38L4 34M71 38L76 34', None, 'ink', 5))


def icon_eyes():
    return (path('M6 40C18 20 62 20 74 40C62 60 18 60 6 40Z', 'white', 'ink', M)
            + circle(40, 40, 15, P['iris'], 'ink', 3) + circle(40, 40, 8, P['eyeDark']) + circle(44, 35, 4, 'white'))


def icon_outfit():
    return (path('M30 12H50L54 30L66 70H14L26 30Z', P['rose'], 'ink', M) + rect(24, 28, 32, 8, 3, P['gold'], 'ink', 3)
            + path(star_path(40, 10, 8, 4), P['gold'], 'ink', 2.5))


ICONS = {'suit': icon_suit, 'hat': icon_hat, 'fur': icon_fur, 'glasses': icon_glasses, 'eyes': icon_eyes,
         'outfit': icon_outfit}


def change_splash():
    out = ''
    for i in range(9):
        a = 2 * math.pi * i / 9
        out += circle(110 + 72 * math.cos(a), 75 + 44 * math.sin(a), 24, 'white', opacity=0.85)
    out += ellipse(110, 75, 70, 40, 'white', opacity=0.9)
    for x, y, r, col in ((40, 30, 16, 'gold'), (180, 36, 14, 'pink'), (170, 120, 12, 'gold'), (52, 118, 12, 'blue'),
                         (110, 18, 10, 'white')):
        out += path(sparkle_path(x, y, r), P[col], 'ink', 2.5)
    return svg(220, 150, out)


def generate():
    for name, make in CLOTHES.items():
        make().write(f'pet/clothes/{name}')
    for name, make in OUTFITS.items():
        make().write(f'pet/outfits/{name}')
    for name, draw in HEADPIECES.items():
        write(f'pet/outfits/{name}_hat.svg', hat_canvas(draw()))
    write('pet/outfits/hero_mask.svg', glasses_canvas(hero_mask(), MASK_W, MASK_H))
    for name, draw in HATS.items():
        write(f'pet/hats/{name}.svg', hat_canvas(draw()))
    for name, draw in GLASSES.items():
        write(f'pet/glasses/{name}.svg', glasses_canvas(draw()))
    for name, draw in EYES.items():
        write(f'pet/eyes/{name}.svg', svg(52, 52, draw(), vb='-26 -26 52 52'))
    for name, draw in ICONS.items():
        write(f'ui/icon_{name}.svg', svg(80, 80, draw()))
    write('rooms/wardrobe/change_splash.svg', change_splash())
