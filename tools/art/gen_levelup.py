"""The level path and the level-up popup (assets/art/levelup): the map's sky, hills, clouds and stars, the
path's dots, the level stones with their digits, the start and the goal, the popup's slot card and its
picture for a level that unlocks nothing, and the little gear on the house's level star.

The level stones are drawn in their unlocked colours: the game tints a locked one grey.
"""
import math

import artkit
from artkit import (P, LINE_M, LINE_S, rect, circle, ellipse, path, poly, svg, shadow, star_path, sparkle_path,
                    lin_grad, text)
import icons

W = LINE_M


def write(name, content):
    artkit.write(f'levelup/{name}.svg', content)


def sky():
    """A strip the map stretches over its whole height: night at the top, day in the middle, a warm
    morning at the bottom over the hills."""
    defs = lin_grad('sky', [(0, 'navy', None), (0.22, '#5B6FB8', None), (0.45, 'sky', None), (0.8, 'blueLight', None),
                            (1, 'cream', None)])
    return svg(16, 512, rect(0, 0, 16, 512, 0, 'url(#sky)'), defs)


def hills():
    """The bottom of the map: rolling hills with a few trees and flowers, where the path begins."""
    w, h = 760, 460
    # Each hill runs past the picture's bottom and sides, so no outline shows where the ground goes on.
    body = path(f'M-8 150Q140 70 300 130T620 110Q700 100 {w + 8} 130V{h + 8}H-8Z', P['leafLight'], 'ink', W)
    body += path(f'M-8 250Q180 170 380 230T{w + 8} 210V{h + 8}H-8Z', P['leaf'], 'ink', W)
    body += path(f'M-8 350Q220 290 420 340T{w + 8} 330V{h + 8}H-8Z', P['leafDark'], 'ink', W)
    for x, y, s in ((90, 150, 1.0), (650, 120, 0.85), (520, 205, 0.7)):
        body += rect(x - 8 * s, y - 10 * s, 16 * s, 60 * s, 6 * s, P['woodDark'], 'ink', LINE_S)
        body += circle(x, y - 34 * s, 44 * s, P['leaf'], 'ink', W)
        body += circle(x - 14 * s, y - 48 * s, 14 * s, 'white', opacity=0.35)
    for x, y, col in ((200, 270, 'pink'), (250, 290, 'butter'), (560, 300, 'pinkLight'), (620, 350, 'butter'),
                      (120, 380, 'rose')):
        for k in range(5):
            a = 2 * math.pi * k / 5
            body += circle(x + 7 * math.cos(a), y + 7 * math.sin(a), 6, P[col], 'ink', 2)
        body += circle(x, y, 4, P['gold'], 'ink', 2)
    return svg(w, h, body)


def ground():
    """The hills' darkest green, stretched under them."""
    return svg(16, 16, rect(0, 0, 16, 16, 0, P['leafDark']))


def cloud():
    body = shadow(path('M40 96Q6 96 10 70Q14 48 44 50Q48 18 86 16Q120 14 130 42Q150 26 176 36Q204 46 200 70'
                       'Q232 72 228 92Q226 104 204 104H46Z', 'ink'), 0, 8)
    body += path('M40 96Q6 96 10 70Q14 48 44 50Q48 18 86 16Q120 14 130 42Q150 26 176 36Q204 46 200 70'
                 'Q232 72 228 92Q226 104 204 104H46Z', 'white', 'ink', W)
    body += ellipse(78, 40, 22, 8, 'white', opacity=0.5)
    return svg(240, 120, body)


def twinkle():
    return svg(40, 40, path(sparkle_path(20, 20, 18), P['goldLight'], 'ink', 2))


def path_dot():
    return svg(24, 24, circle(12, 13, 9, P['sandDark'], 'ink', LINE_S) + circle(12, 11, 9, P['paper'], 'ink', LINE_S))


def stone():
    """A level's stone: a round badge on its lip, a gold rim around a bright face for the level's digits."""
    s = 104
    c = s / 2
    body = ellipse(c, s - 10, 42, 9, 'ink', opacity=0.18)
    body += circle(c, c + 6, 44, P['orangeDark'], 'ink', W)
    body += circle(c, c, 44, P['gold'], 'ink', W)
    body += circle(c, c, 34, P['paper'], 'ink', LINE_S)
    body += ellipse(c - 13, c - 22, 14, 6, 'white', opacity=0.8)
    return svg(s, s, body)


def digit(d):
    """A digit in orange with an ink outline; the stone's number is drawn from these."""
    return svg(40, 56, text(20, 47, str(d), 52, P['orangeDark'], 'ink', 3))


def start():
    """Where the path begins: a little house like the pet's own."""
    w, h = 150, 140
    body = ellipse(75, 130, 62, 9, 'ink', opacity=0.18)
    body += rect(26, 60, 98, 70, 10, P['cream'], 'ink', W)
    body += poly([(14, 66), (75, 14), (136, 66)], P['red'], 'ink', W)
    body += rect(62, 88, 28, 42, 8, P['wood'], 'ink', LINE_S)
    body += rect(36, 76, 20, 20, 5, P['blueLight'], 'ink', LINE_S)
    body += rect(96, 76, 20, 20, 5, P['blueLight'], 'ink', LINE_S)
    body += path(artkit.heart_path(75, 46, 9), P['pink'], 'ink', LINE_S)
    return svg(w, h, body)


def goal():
    """Past the last level: a trophy on a cloud."""
    w, h = 200, 210
    body = shadow(ellipse(100, 180, 90, 26, 'ink'), 0, 6)
    body += ellipse(100, 180, 90, 26, 'white', 'ink', W)
    body += rect(70, 140, 60, 22, 6, P['woodDark'], 'ink', W)
    body += rect(86, 112, 28, 30, 4, P['goldDark'], 'ink', W)
    body += path('M52 30H148V58Q148 112 100 116Q52 112 52 58Z', P['gold'], 'ink', W)
    body += path('M52 40Q22 40 24 62Q26 82 56 84', None, 'ink', W)
    body += path('M148 40Q178 40 176 62Q174 82 144 84', None, 'ink', W)
    body += path(star_path(100, 68, 22, 10), P['goldLight'], 'ink', LINE_S)
    body += ellipse(74, 48, 10, 16, 'white', opacity=0.45)
    return svg(w, h, body)


def slot():
    """A popup slot: a card the unlocked item sits on, a little green tab saying it is new."""
    w, h = 240, 124
    body = rect(2, 10, w - 4, h - 14, 24, P['sandDark'], 'ink', W)
    body += rect(2, 2, w - 4, h - 14, 24, P['paper'], 'ink', W)
    body += rect(12, 10, 98, 96, 18, P['cream'], None)
    body += rect(26, 10, 60, 10, 5, 'white', opacity=0.5)
    body += circle(w - 18, 18, 11, P['green'], 'ink', LINE_S)
    body += path(f'M{w - 23} 18L{w - 19} 22L{w - 12} 14', None, 'white', 3)
    return svg(w, h, body)


def celebration():
    """A level that unlocks nothing still deserves a cheer: a big star with confetti."""
    w, h = 300, 340
    body = ''
    confetti = [(40, 60, 'pink', 20), (250, 50, 'blue', -30), (30, 220, 'green', 40), (270, 230, 'orange', -10),
                (70, 300, 'purple', 15), (230, 310, 'red', 60), (150, 20, 'teal', 0), (20, 140, 'gold', 30),
                (285, 140, 'pink', -45)]
    for x, y, col, a in confetti:
        body += rect(x - 9, y - 5, 18, 10, 3, P[col], 'ink', 2, extra=f'transform="rotate({a} {x} {y})"')
    body += shadow(path(star_path(150, 170, 110, 50), 'ink'), 0, 10)
    body += path(star_path(150, 170, 110, 50), P['gold'], 'ink', W)
    body += path(star_path(150, 170, 76, 35), P['goldLight'], None)
    body += circle(126, 168, 8, P['eyeDark']) + circle(174, 168, 8, P['eyeDark'])
    body += path('M130 194Q150 212 170 194', None, 'ink', W)
    body += circle(114, 190, 8, P['blush'], opacity=0.7) + circle(186, 190, 8, P['blush'], opacity=0.7)
    for x, y in ((60, 100), (240, 110), (150, 300)):
        body += path(sparkle_path(x, y, 14), 'white', 'ink', 2)
    return svg(w, h, body)


def gear_badge():
    """On the house's level star: the level path also holds the settings."""
    s = 48
    body = circle(24, 26, 21, P['greyDark'], 'ink', LINE_S) + circle(24, 23, 21, P['blue'], 'ink', LINE_S)
    body += icons.placed(icons.gear(), 24, 23, 34)
    return svg(s, s, body)


def generate():
    write('sky', sky())
    write('hills', hills())
    write('ground', ground())
    write('cloud', cloud())
    write('twinkle', twinkle())
    write('path_dot', path_dot())
    write('stone', stone())
    for d in range(10):
        write(f'digit_{d}', digit(d))
    write('start', start())
    write('goal', goal())
    write('slot', slot())
    write('celebration', celebration())
    write('gear_badge', gear_badge())


if __name__ == '__main__':
    generate()
