"""The stick bridge's art (assets/art/minigames/stickbridge): the sky, the pillars, the stick, the marker, the
score popup and the pet seen from the side. Sizes are the world's pixels: the camera shows 152 px per unit.
Run tools/art/gen_art.py after a change."""
import artkit
from artkit import P, LINE_M, LINE_S, rect, circle, ellipse, path, poly, g, f, svg, lin_grad, text

W = LINE_M


def write(name, content):
    artkit.write(f'minigames/stickbridge/{name}.svg', content)


def sky():
    """The view behind the game: the camera carries it, so it fills the screen wherever the pet walks."""
    w, h = 720, 1280
    defs = lin_grad('skyg', [(0, 'blueLight', None), (0.62, 'sky', None), (1, 'peach', None)])
    body = rect(0, 0, w, h, 0, 'url(#skyg)')
    body += circle(560, 260, 70, P['butter'], opacity=0.9) + circle(560, 260, 96, P['butter'], opacity=0.3)
    for cx, cy, s in ((140, 200, 1.1), (420, 420, 0.8), (620, 620, 0.9), (120, 700, 0.7)):
        body += g(ellipse(0, 0, 70, 26, 'white', opacity=0.85) + ellipse(-34, -16, 36, 26, 'white', opacity=0.85)
                  + ellipse(26, -20, 40, 30, 'white', opacity=0.85),
                  transform=f'translate({f(cx)} {f(cy)}) scale({f(s)})')
    # far hills, then nearer ones, below the platforms' tops
    body += path('M0 980Q120 900 240 960T480 940T720 950V1280H0Z', P['mint'], opacity=0.8)
    body += path('M0 1060Q160 990 320 1050T620 1030T720 1040V1280H0Z', P['mintDark'], opacity=0.55)
    return svg(w, h, body)


def platform():
    """A pillar, 100 x 640: the game stretches it to each platform's width, so it has no detail across
    that would look squeezed: a grassy top, a wooden post, bands down its length."""
    w, h = 100, 640
    body = rect(0, 0, w, h, 0, P['woodDark'])
    body += rect(8, 0, 84, h, 0, P['wood'])
    body += rect(30, 0, 16, h, 0, P['woodLight'], opacity=0.6)
    for y in range(120, h, 140):
        body += rect(0, y, w, 8, 0, P['woodDark'], opacity=0.8)
    body += rect(0, 0, w, 34, 0, P['leaf']) + rect(0, 26, w, 10, 0, P['leafDark']) + rect(0, 0, w, 8, 0, P['leafLight'])
    body += rect(0, 0, 4, h, 0, P['ink']) + rect(w - 4, 0, 4, h, 0, P['ink']) + rect(0, 0, w, 4, 0, P['ink'])
    return svg(w, h, body)


def stick():
    """40 x 4, stretched along its length: a wooden rod with a light stripe."""
    body = (rect(0, 0, 40, 4, 0, P['ink']) + rect(6, 0, 28, 4, 0, P['woodDark']) + rect(10, 0, 12, 4, 0, P['wood'])
            + rect(13, 0, 5, 4, 0, P['woodLight']))
    return svg(40, 4, body)


def bonus():
    """The marker in the middle of a platform's top, 30 x 12."""
    return svg(30, 12, rect(1, 0, 28, 11, 4, P['red'], 'ink', 2) + rect(10, 2.5, 10, 4.5, 2, 'white', opacity=0.7))


def bonus_popup():
    """"+2" rising over a marker hit; drawn large, the game shows it at a fifth to a half of its size."""
    w, h = 220, 140
    body = (ellipse(110, 76, 104, 58, P['goldDark'], 'ink', 6) + ellipse(110, 70, 104, 58, P['gold'], 'ink', 6)
            + ellipse(80, 40, 40, 14, 'white', opacity=0.45)
            + text(110, 100, '+2', 84, 'white', 'ink', 10))
    return svg(w, h, body)


def pet_body():
    """The pet from the side, facing right, without its legs (96 x 84, drawn on a 64 x 56 grid). The game puts
    the ground 0.3 of the picture's height below it and the point 0.86 across, just behind the nose."""
    w, h = 96, 84
    body = ''
    # tail, curling up behind
    body += path('M14 36Q2 30 4 16Q6 8 12 10', None, 'ink', 9) + path('M14 36Q2 30 4 16Q6 8 12 10', None, P['fur'], 5)
    # body
    body += ellipse(28, 38, 20, 14, P['fur'], 'ink', LINE_S) + ellipse(30, 44, 12, 6, P['furLight'])
    body += path('M20 27Q22 33 20 38M27 25Q29 31 27 36', None, P['furStripe'], 2.5)
    # head
    body += poly([(36, 14), (40, 2), (46, 11)], P['fur'], 'ink', LINE_S)
    body += poly([(48, 11), (55, 2), (57, 14)], P['fur'], 'ink', LINE_S)
    body += poly([(39, 10), (41, 5), (44, 10)], P['earInner']) + poly([(50, 10), (54, 5), (55, 11)], P['earInner'])
    body += circle(47, 22, 13, P['fur'], 'ink', LINE_S)
    body += ellipse(53, 27, 7, 5, P['furLight'])
    body += circle(50, 19, 2.8, P['eyeDark']) + circle(50.8, 18, 1, 'white')
    body += ellipse(59, 24, 2.2, 1.6, P['nose'])
    body += ellipse(45, 28, 3, 1.8, P['blush'], opacity=0.7)
    return svg(w, h, g(body, transform='scale(1.5)'))


def pet_leg(far):
    """A leg, 15 x 32, hanging from its hip near the top."""
    col = P['furShade'] if far else P['fur']
    return svg(15, 32, rect(2, 1.5, 11, 29, 5.5, col, 'ink', 3) + ellipse(7.5, 27, 4.5, 2.6, P['furLight']))


def generate():
    write('sky', sky())
    write('platform', platform())
    write('stick', stick())
    write('bonus', bonus())
    write('bonus_popup', bonus_popup())
    write('pet_body', pet_body())
    write('pet_leg', pet_leg(False))
    write('pet_leg_far', pet_leg(True))
