"""The pet puppet: a round fluffy cat cut into parts (assets/art/pet).

All parts are drawn in one "puppet space": origin at the ground point between the feet, x to the right,
y downwards (so the head has negative y), 1 unit = 1 reference pixel at scale 1. Each part's sprite is
its bounding box in that space; its pivot is where it attaches to its parent. STYLE.md's pivot table and
pet_full.svg (the assembled cat) are produced from the same numbers, so they cannot drift apart.
"""
import math
from artkit import (P, LINE_L, LINE_M, circle, ellipse, path, g, f, svg, write, fluffy, SHADOW_OPACITY)

FURS = {
    # name: (fur, shade, light, stripe)
    'ginger': ('#F7CB92', '#EAA964', '#FFEBD0', '#E39A55'),
    'snow': ('#FBF7F2', '#E3DCD3', '#FFFFFF', '#D8CFC4'),
    'smoky': ('#B9B7C4', '#9593A6', '#E4E2EA', '#85839A'),
    'cocoa': ('#B98A6A', '#946646', '#E8CDB5', '#7E5438'),
    'peach': ('#FFC2B0', '#F39B85', '#FFE6DC', '#EE8A78'),
}

L = LINE_L


class Part:
    def __init__(self, name, parent, pivot, bbox, z, draw, note=''):
        self.name, self.parent, self.pivot, self.bbox, self.z, self.draw, self.note = (
            name, parent, pivot, bbox, z, draw, note)

    @property
    def size(self):
        x0, y0, x1, y1 = self.bbox
        return x1 - x0, y1 - y0

    @property
    def pivot_px(self):
        return self.pivot[0] - self.bbox[0], self.pivot[1] - self.bbox[1]


def mirror_x(svg_fragment):
    return g(svg_fragment, transform='scale(-1 1)')


# --- drawing of each part, in puppet space -----------------------------------------------------

def body(fc):
    fur, shade, light, stripe = fc
    return (path(fluffy(0, -125, 128, 112, 24, 0.055, 0.1), fur, 'ink', L)
            + ellipse(0, -108, 80, 70, light)
            + path('M-104 -176C-96 -190 -86 -200 -74 -208', None, 'white', 5, 0.45))


def head(fc):
    fur, shade, light, stripe = fc

    def wob(i):
        a = 2 * math.pi * (i + 0.5) / 28
        # bigger tufts on the lower cheeks
        return 2.6 if (math.sin(a) > 0.15 and abs(math.cos(a)) > 0.55) else 1.0
    out = path(fluffy(0, -305, 150, 122, 28, 0.045, 0.0, wob), fur, 'ink', L)
    out += ellipse(0, -256, 50, 30, light)
    out += path('M-24 -418C-22 -406 -20 -398 -18 -392M0 -424V-398M24 -418C22 -406 20 -398 18 -392',
                None, stripe, 7)
    out += path('M-126 -356C-118 -372 -104 -386 -88 -396', None, 'white', 6, 0.45)
    # nose
    out += path('M-10 -279C-10 -284 10 -284 10 -279C10 -274 4 -269 0 -268C-4 -269 -10 -274 -10 -279Z',
                P['nose'], 'ink', 3.5)
    # whiskers
    for sx in (-1, 1):
        for dy, tilt in ((-6, -8), (4, 0), (14, 8)):
            out += path(f'M{f(sx * 76)} {f(-262 + dy)}L{f(sx * 128)} {f(-262 + dy + tilt)}', None,
                        P['inkSoft'], 3)
    return out


def ear(fc):
    fur, shade, light, stripe = fc
    outer = 'M-140 -352C-146 -400 -142 -446 -128 -474C-100 -462 -66 -438 -46 -414Z'
    inner = 'M-122 -376C-126 -404 -124 -430 -118 -448C-100 -438 -82 -424 -70 -410Z'
    return path(outer, fur, 'ink', L) + path(inner, P['earInner'])


def eye():
    return (ellipse(0, 0, 30, 36, 'white', 'ink', 5))


def pupil(iris='iris', iris_dark='irisDark'):
    return (circle(0, 0, 23, P[iris]) + circle(0, 4, 23, P[iris_dark], opacity=0.35)
            + circle(0, 0, 14, P['eyeDark']) + circle(0, 0, 23, None, P['eyeDark'], 3)
            + circle(7, -9, 7, 'white') + circle(-8, 8, 3.5, 'white'))


def eyelid(fc):
    fur = fc[0]
    return (ellipse(0, 0, 34, 40, fur)
            + path('M-32 6C-24 32 24 32 32 6', None, 'ink', 5))


def mouth(kind):
    nose_line = path('M0 -267V-257', None, 'ink', 4)
    if kind == 'neutral':
        return nose_line + path('M-22 -258C-18 -248 -6 -246 0 -256C6 -246 18 -248 22 -258', None, 'ink', 4.5)
    if kind == 'smile':
        return (nose_line + path('M-24 -258C-16 -226 16 -226 24 -258C14 -250 6 -252 0 -256C-6 -252 -14 -250 '
                                 '-24 -258Z', P['mouth'], 'ink', 4.5)
                + path('M-11 -238C-6 -232 6 -232 11 -238C6 -244 -6 -244 -11 -238Z', P['tongue']))
    if kind == 'open':
        return (nose_line + ellipse(0, -243, 14, 14, P['mouth'], 'ink', 4.5)
                + path('M-9 -236C-4 -232 4 -232 9 -236C5 -242 -5 -242 -9 -236Z', P['tongue']))
    if kind == 'yawn':
        return (path('M0 -267V-262', None, 'ink', 4)
                + ellipse(0, -240, 24, 27, P['mouth'], 'ink', 4.5)
                + path('M-16 -226C-8 -218 8 -218 16 -226C10 -236 -10 -236 -16 -226Z', P['tongue'])
                + path('M-14 -258L-10 -250L-6 -259Z M14 -258L10 -250L6 -259Z', 'white'))
    raise ValueError(kind)


def cheek():
    return ellipse(0, 0, 24, 14, P['blush'], opacity=0.8)


def tail(fc):
    fur, shade, light, stripe = fc
    d = 'M92 -70C150 -70 196 -110 190 -170C186 -206 168 -226 150 -248'
    return (path(d, None, 'ink', 52) + path(d, None, fur, 40)
            + path('M120 -72C160 -80 186 -112 184 -160', None, shade, 8, 0.5)
            + circle(150, -248, 19, light))


def leg_front(fc):
    fur = fc[0]
    d = 'M-58 -136L-64 -80'
    return path(d, None, 'ink', 60) + path(d, None, fur, 48)


def paw_front(fc):
    fur, shade, light, stripe = fc
    return (ellipse(-66, -50, 33, 25, fur, 'ink', L)
            + path('M-76 -38V-30M-58 -38V-30', None, 'ink', 3.5))


def leg_back(fc):
    fur = fc[0]
    return ellipse(-96, -72, 50, 48, fur, 'ink', L)


def paw_back(fc):
    fur, shade, light, stripe = fc
    return (ellipse(-88, -24, 48, 26, fur, 'ink', L)
            + path('M-104 -12V-4M-88 -10V-2M-72 -12V-4', None, 'ink', 3.5))


def blob_shadow():
    return ellipse(0, -4, 150, 24, 'ink', opacity=SHADOW_OPACITY)


# Make-up layers are white so that the game tints them with the painted colour.
def makeup_lips():
    return path('M-26 -254C-18 -266 -6 -264 0 -258C6 -264 18 -266 26 -254C18 -238 -18 -238 -26 -254Z', 'white')


def makeup_eyelid():
    return path('M-36 -10C-30 -44 30 -44 36 -10C26 -32 -26 -32 -36 -10Z', 'white')


def makeup_eyelash():
    return path('M-28 -20L-42 -32M-32 -8L-48 -14M-33 4L-50 4', None, 'white', 5)


def makeup_cheek():
    return circle(0, 0, 21, 'white')


# --- the part list -------------------------------------------------------------------------------

EYE_L, EYE_R = (-56, -318), (56, -318)
CHEEK_L, CHEEK_R = (-98, -262), (98, -262)


def at(x, y, frag):
    return g(frag, transform=f'translate({f(x)} {f(y)})')


def parts(fc):
    """Every part for one fur colour, in drawing order."""
    mx = lambda fn: (lambda: mirror_x(fn()))  # noqa: E731
    ps = [
        Part('shadow', 'root', (0, -4), (-152, -30, 152, 22), 0, blob_shadow,
             'blob shadow; fades as the legs rise'),
        Part('tail', 'body', (92, -70), (64, -282, 222, -40), 1, lambda: tail(fc), 'wags around its base'),
        Part('legBack_L', 'body', (-90, -104), (-150, -124, -42, -20), 2, lambda: leg_back(fc), 'hip'),
        Part('legBack_R', 'body', (90, -104), (42, -124, 150, -20), 2, mx(lambda: leg_back(fc)), 'hip'),
        Part('body', 'root', (0, -14), (-142, -250, 142, -2), 4, lambda: body(fc),
             'breathes by scaling y around the ground point'),
        Part('pawBack_L', 'legBack_L', (-88, -40), (-140, -54, -36, 4), 5, lambda: paw_back(fc), 'ankle'),
        Part('pawBack_R', 'legBack_R', (88, -40), (36, -54, 140, 4), 5, mx(lambda: paw_back(fc)), 'ankle'),
        Part('legFront_L', 'body', (-58, -136), (-100, -172, -28, -44), 6, lambda: leg_front(fc), 'shoulder'),
        Part('legFront_R', 'body', (58, -136), (28, -172, 100, -44), 6, mx(lambda: leg_front(fc)),
             'shoulder'),
        Part('pawFront_L', 'legFront_L', (-64, -72), (-104, -80, -28, -20), 7, lambda: paw_front(fc), 'wrist'),
        Part('pawFront_R', 'legFront_R', (64, -72), (28, -80, 104, -20), 7, mx(lambda: paw_front(fc)),
             'wrist'),
        Part('ear_L', 'head', (-92, -386), (-152, -484, -38, -346), 8, lambda: ear(fc), 'ear base'),
        Part('ear_R', 'head', (92, -386), (38, -484, 152, -346), 8, mx(lambda: ear(fc)), 'ear base'),
        Part('head', 'body', (0, -196), (-178, -436, 178, -172), 9, lambda: head(fc), 'neck'),
        Part('cheek_L', 'head', CHEEK_L, (-124, -278, -72, -246), 10, lambda: at(*CHEEK_L, cheek()), 'centre'),
        Part('cheek_R', 'head', CHEEK_R, (72, -278, 124, -246), 10, lambda: at(*CHEEK_R, cheek()), 'centre'),
        Part('eye_L', 'head', EYE_L, (-90, -358, -22, -278), 11, lambda: at(*EYE_L, eye()), 'centre'),
        Part('eye_R', 'head', EYE_R, (22, -358, 90, -278), 11, lambda: at(*EYE_R, eye()), 'centre'),
        Part('pupil_L', 'eye_L', EYE_L, (-82, -344, -30, -292), 12, lambda: at(*EYE_L, pupil()),
             'centre; moves up to 7 px sideways and 12 px up or down inside the eye'),
        Part('pupil_R', 'eye_R', EYE_R, (30, -344, 82, -292), 12, lambda: at(*EYE_R, pupil()),
             'centre; moves up to 7 px sideways and 12 px up or down inside the eye'),
        Part('eyelid_L', 'eye_L', (EYE_L[0], EYE_L[1] - 40), (-92, -360, -20, -276), 13,
             lambda: at(*EYE_L, eyelid(fc)), 'top; scale y 0 = open, 0.5 = sleepy, 1 = closed'),
        Part('eyelid_R', 'eye_R', (EYE_R[0], EYE_R[1] - 40), (20, -360, 92, -276), 13,
             lambda: at(*EYE_R, eyelid(fc)), 'top; scale y 0 = open, 0.5 = sleepy, 1 = closed'),
    ]
    for kind in ('neutral', 'smile', 'open', 'yawn'):
        ps.append(Part(f'mouth_{kind}', 'head', (0, -250), (-50, -284, 50, -208), 14,
                       (lambda k: lambda: mouth(k))(kind), 'show one mouth at a time'))
    return ps


def makeup_parts():
    return [
        Part('makeup_cheek_L', 'head', CHEEK_L, (-122, -286, -74, -238), 15,
             lambda: at(*CHEEK_L, makeup_cheek()), 'material leftCheek'),
        Part('makeup_cheek_R', 'head', CHEEK_R, (74, -286, 122, -238), 15,
             lambda: at(*CHEEK_R, makeup_cheek()), 'material rightCheek'),
        Part('makeup_eyelid_L', 'eye_L', (-56, -342), (-94, -358, -18, -326), 16,
             lambda: at(*EYE_L, makeup_eyelid()), 'material leftEyelid (eye shadow above the eye)'),
        Part('makeup_eyelid_R', 'eye_R', (56, -342), (18, -358, 94, -326), 16,
             lambda: at(*EYE_R, mirror_x(makeup_eyelid())), 'material rightEyelid'),
        Part('makeup_eyelash_L', 'eye_L', (-95, -332), (-110, -354, -80, -310), 17,
             lambda: at(*EYE_L, makeup_eyelash()), 'material leftEyelash'),
        Part('makeup_eyelash_R', 'eye_R', (95, -332), (80, -354, 110, -310), 17,
             lambda: at(*EYE_R, mirror_x(makeup_eyelash())), 'material rightEyelash'),
        Part('makeup_lips', 'head', (0, -252), (-30, -268, 30, -238), 18, makeup_lips, 'material lips'),
    ]


HAT_ANCHOR = (0, -424)      # top of the head, where a hat's bottom centre sits
GLASSES_ANCHOR = (0, -318)  # between the eyes, where the glasses' bridge sits

PARTS = parts(FURS['ginger'])
MAKEUP = makeup_parts()
ALL = PARTS + MAKEUP
BY_NAME = {p.name: p for p in ALL}


def part_svg(p):
    x0, y0, x1, y1 = p.bbox
    return svg(x1 - x0, y1 - y0, p.draw(), vb=f'{f(x0)} {f(y0)} {f(x1 - x0)} {f(y1 - y0)}')


def assembled(mouth_kind='smile', eyelids=0.0, fc=None, with_shadow=True):
    """The whole cat in puppet space (for the loading screen and as a reference of the assembly)."""
    ps = parts(fc or FURS['ginger'])
    out = ''
    for p in sorted(ps, key=lambda q: q.z):
        if p.name.startswith('mouth_') and p.name != f'mouth_{mouth_kind}':
            continue
        if p.name == 'shadow' and not with_shadow:
            continue
        if p.name.startswith('eyelid'):
            if eyelids <= 0:
                continue
            px, py = p.pivot
            out += g(p.draw(), transform=f'translate({f(px)} {f(py)}) scale(1 {f(eyelids)}) '
                                         f'translate({f(-px)} {f(-py)})')
            continue
        out += p.draw()
    return out


ASSEMBLED_BBOX = (-180, -490, 230, 30)


def generate():
    for p in ALL:
        write(f'pet/{p.name}.svg', part_svg(p))
    for name, fc in FURS.items():
        if name == 'ginger':
            continue
        for p in parts(fc):
            if p.name in ('body', 'head', 'ear_L', 'ear_R', 'tail', 'legFront_L', 'legFront_R', 'pawFront_L',
                          'pawFront_R', 'legBack_L', 'legBack_R', 'pawBack_L', 'pawBack_R', 'eyelid_L',
                          'eyelid_R'):
                write(f'pet/fur_{name}/{p.name}.svg', part_svg(p))
    x0, y0, x1, y1 = ASSEMBLED_BBOX
    write('pet/pet_full.svg', svg(x1 - x0, y1 - y0, assembled(),
                                  vb=f'{f(x0)} {f(y0)} {f(x1 - x0)} {f(y1 - y0)}'))
