"""Ball shoot's art (assets/art/minigames/ballshoot): the shaft's backdrop, the wall pieces that leapfrog up
its sides, the toy cannon (its barrel, which turns, and its wheels, which do not), the ball of wool, the dots
of the aim and the puff of a shot. Sizes are the world's pixels: the camera shows 100 px per unit.
Run tools/art/gen_art.py after a change."""
import artkit
from artkit import P, LINE_M, LINE_S, rect, circle, ellipse, path, poly, g, f, svg, lin_grad, star_path

W = LINE_M


def write(name, content):
    artkit.write(f'minigames/ballshoot/{name}.svg', content)


def backdrop():
    """Behind the shaft, carried by the camera: an evening sky with a few stars (the clouds drift past as the
    pair climbs, pictures of their own)."""
    w, h = 720, 1280
    defs = lin_grad('bsg', [(0, 'lilac', None), (0.55, 'blueLight', None), (1, 'peach', None)])
    body = rect(0, 0, w, h, 0, 'url(#bsg)')
    for x, y, r in ((120, 140, 7), (560, 90, 5), (620, 300, 6), (90, 520, 5), (400, 220, 4), (300, 60, 5)):
        body += path(star_path(x, y, r, r * 0.45), 'white', opacity=0.8)
    return svg(w, h, body, defs)


def cloud():
    """A soft cloud, 180 x 90, left behind below as the view climbs."""
    body = g(ellipse(0, 0, 80, 28, 'white') + ellipse(-38, -16, 40, 28, 'white') + ellipse(30, -22, 44, 32, 'white'),
             transform='translate(90 60)', opacity=0.55)
    return svg(180, 90, body)


def wall():
    """A wall piece, 60 x 1000: a tall scratching post wrapped in rope, with a band every 100 px, so the
    climb shows as the pieces pass."""
    w, h = 60, 1000
    body = rect(0, 0, w, h, 0, P['woodLight'])
    for y in range(0, h, 14):
        body += rect(0, y, w, 7, 0, P['sand'])
    for y in range(50, h, 100):
        body += rect(0, y - 8, w, 16, 0, P['wood']) + rect(0, y - 8, w, 4, 0, P['woodDark'], opacity=0.6)
    body += rect(0, 0, 4, h, 0, P['ink']) + rect(w - 4, 0, 4, h, 0, P['ink'])
    return svg(w, h, body)


def paw(cx, cy, s, col):
    """A paw print: the pad and four toes."""
    return g(ellipse(0, 4, 9, 7, P[col]) + circle(-9, -6, 3.6, P[col]) + circle(-3, -11, 3.6, P[col])
             + circle(3, -11, 3.6, P[col]) + circle(9, -6, 3.6, P[col]),
             transform=f'translate({f(cx)} {f(cy)}) scale({f(s)}) rotate(90)')


def barrel(col):
    """The cannon's barrel, 120 x 120, lying along +x with its mouth at the right: the ball sits a quarter of
    the way in (the pivot, x 30), where it is fired and caught. The bore is 84 px wide; a paw print on the
    side says whose cannon it is."""
    body = path('M14 6H108Q116 6 116 14V106Q116 114 108 114H14Q4 114 4 100V20Q4 6 14 6Z', P[col], 'ink', W)
    body += rect(34, 18, 86, 84, 12, P['navy'])
    body += path('M40 24H110V96H40Z', None, P['navy'], 1)
    body += rect(104, 2, 14, 116, 7, P[col + 'Dark'], 'ink', W)
    body += rect(12, 14, 10, 92, 5, 'white', opacity=0.35)
    body += paw(19, 60, 0.75, 'white')
    return svg(120, 120, body)


def carriage():
    """The wheels and their stand, 120 x 70: under the barrel, level whichever way it points."""
    body = ellipse(60, 64, 54, 6, P['ink'], opacity=0.18)
    body += path('M24 20H96L86 44H34Z', P['woodDark'], 'ink', W)
    for cx in (34, 86):
        body += circle(cx, 44, 20, P['wood'], 'ink', W) + circle(cx, 44, 7, P['gold'], 'ink', LINE_S)
        for k in range(4):
            body += g(rect(-2, -18, 4, 11, 2, P['woodDark']), transform=f'translate({cx} 44) rotate({k * 90 + 45})')
    return svg(120, 70, body)


def ball():
    """A ball of wool, 44 px."""
    body = circle(22, 22, 19, P['orange'], 'ink', LINE_S)
    body += path('M8 14Q22 22 36 12M6 24Q22 32 38 22M10 33Q22 38 32 32', None, P['orangeDark'], 2.5)
    body += path('M14 6Q20 22 16 38', None, P['orangeDark'], 2)
    body += ellipse(15, 12, 5, 3, 'white', opacity=0.55)
    return svg(44, 44, body)


def dot():
    """One dot of the aim, 28 x 16, pointing along +x: golden, so the flight reads against the pale sky."""
    return svg(28, 16, ellipse(14, 8, 11.5, 6.5, P['goldLight'], 'ink', 2.5))


def puff():
    """A spark of a shot, 24 px."""
    return svg(24, 24, path(star_path(12, 12, 11, 5), P['goldLight'], 'ink', 1.5))


def generate():
    write('backdrop', backdrop())
    write('cloud', cloud())
    write('wall', wall())
    write('barrel_blue', barrel('blue'))
    write('barrel_pink', barrel('pink'))
    write('carriage', carriage())
    write('ball', ball())
    write('dot', dot())
    write('puff', puff())
