"""Snake and blocks' art (assets/art/minigames/snakeblocks): the pet's face leading the snake, the yarn balls
of its tail and the ones to eat, the block the game tints and numbers, and the twinkles of the night it
climbs through. Sizes are the world's pixels: the camera shows 80 px per unit. Run tools/art/gen_art.py
after a change."""
import math

import artkit
from artkit import P, LINE_M, LINE_S, rect, circle, ellipse, path, poly, g, f, svg, star_path, sparkle_path


def write(name, content):
    artkit.write(f'minigames/snakeblocks/{name}.svg', content)


def head():
    """The pet's face from the front, 88 x 84, looking up the way it climbs; the centre of its round face is
    the middle of the picture's lower part (44, 48)."""
    w, h = 88, 84
    body = poly([(12, 34), (14, 6), (36, 20)], P['fur'], 'ink', LINE_M)
    body += poly([(76, 34), (74, 6), (52, 20)], P['fur'], 'ink', LINE_M)
    body += poly([(18, 28), (19, 14), (30, 22)], P['earInner']) + poly([(70, 28), (69, 14), (58, 22)], P['earInner'])
    body += circle(44, 48, 34, P['fur'], 'ink', LINE_M)
    body += path('M34 18Q36 26 34 30M44 15V28M54 18Q52 26 54 30', None, P['furStripe'], LINE_S)
    body += ellipse(44, 62, 16, 11, P['furLight'])
    for x in (32, 56):
        body += ellipse(x, 42, 6.5, 8, P['eyeDark']) + circle(x - 2, 39, 2.4, 'white') + circle(x + 2, 45, 1, 'white')
    body += ellipse(44, 55, 4, 3, P['nose'], 'ink', 1.5)
    body += path('M44 58Q40 63 36 60M44 58Q48 63 52 60', None, P['ink'], 2)
    body += ellipse(24, 56, 6, 3.5, P['blush'], opacity=0.7) + ellipse(64, 56, 6, 3.5, P['blush'], opacity=0.7)
    body += ellipse(32, 28, 10, 5, 'white', opacity=0.4)
    return svg(w, h, body)


def yarn(main, dark):
    """A yarn ball, 56 x 56: a round ball wound with curved strands."""
    body = circle(28, 30, 24, P[dark]) + circle(28, 28, 24, P[main], 'ink', LINE_M)
    for d in ('M10 22Q28 12 46 22', 'M8 32Q28 20 48 34', 'M14 44Q30 30 44 46', 'M20 8Q14 28 22 50'):
        body += path(d, None, P[dark], 2.5)
    body += ellipse(20, 18, 7, 4, 'white', opacity=0.5)
    return svg(56, 56, body)


def block():
    """A block, 160 x 160, drawn pale so the game's tint sets its colour: a rounded face on a darker lip with
    a margin all round, so neighbouring blocks stand apart."""
    body = rect(8, 14, 144, 140, 30, '#C8C8C8', 'ink', LINE_M)
    body += rect(8, 6, 144, 136, 30, 'white', 'ink', LINE_M)
    body += rect(24, 16, 70, 14, 7, 'white', opacity=0.7)
    body += rect(22, 18, 116, 108, 22, None, '#E6E6E6', LINE_S)
    return svg(160, 160, body)


def twinkle():
    """A soft twinkle of the night sky, 40 x 40."""
    return svg(40, 40, path(sparkle_path(20, 20, 18), P['butter'], opacity=0.8) + circle(20, 20, 4, 'white', opacity=0.9))


def dot():
    """A faint star, 16 x 16."""
    return svg(16, 16, path(star_path(8, 8, 7, 3), P['lilac'], opacity=0.7))


def generate():
    write('head', head())
    write('yarn', yarn('orange', 'orangeDark'))
    write('yarn_tail', yarn('fur', 'furShade'))
    write('block', block())
    write('twinkle', twinkle())
    write('dot', dot())
