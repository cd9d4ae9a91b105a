"""The prize wheel and its offer (assets/art/wheel): disc, face lines, rim, pegs, pin, hub, prize backdrop,
jackpot banner and the gift balloon of the balloon offer."""
import math
import os
import re

import artkit
from artkit import (P, LINE_M, LINE_S, rect, circle, ellipse, path, poly, f, svg, shadow, star_path, rad_grad,
                    text)

W = LINE_M


def write(name, content):
    artkit.write(f'wheel/{name}.svg', content)


def disc():
    """A white disc the game tints and fills radially, one segment at a time."""
    return svg(560, 560, circle(280, 280, 280, 'white'))


def face():
    """Drawn over the twelve segments: spokes between them, a soft inner ring and the outline."""
    cx = cy = 280
    body = ''
    for k in range(12):
        a = math.radians(15 + 30 * k - 90)
        body += path(f'M{f(cx + 52 * math.cos(a))} {f(cy + 52 * math.sin(a))}'
                     f'L{f(cx + 278 * math.cos(a))} {f(cy + 278 * math.sin(a))}', None, 'ink', W)
    body += circle(cx, cy, 250, None, 'white', 6, 0.35)
    body += circle(cx, cy, 277, None, 'ink', 6)
    return svg(560, 560, body)


def rim():
    """The frame around the wheel: a gold ring with little lights, on a drop shadow."""
    cx = cy = 320
    body = shadow(circle(cx, cy, 314, 'ink'), 0, 12)
    body += circle(cx, cy + 6, 314, P['goldDark'], 'ink', W)
    body += circle(cx, cy, 314, P['gold'], 'ink', W)
    body += circle(cx, cy, 300, None, P['goldLight'], 5, 0.8)
    body += circle(cx, cy, 283, P['goldDark'], 'ink', W)
    for k in range(24):
        a = math.radians(7.5 + 15 * k)
        x, y = cx + 299 * math.cos(a), cy + 299 * math.sin(a)
        body += circle(x, y, 7, P['butter'] if k % 2 else 'white', 'ink', LINE_S)
    return svg(640, 652, body)


def peg():
    body = (circle(14, 16, 10, P['goldDark'], 'ink', LINE_S) + circle(14, 13, 10, P['gold'], 'ink', LINE_S)
            + circle(11, 10, 3.5, 'white', opacity=0.7))
    return svg(28, 28, body)


def pin():
    """The pointer: a round head over the rim with a tip that reaches between the pegs."""
    w, h = 84, 132
    cx, cy = 42, 40
    shape = f'M{cx - 30} {cy + 8}A32 32 0 1 1 {cx + 30} {cy + 8}L{cx + 5} {h - 10}Q{cx} {h - 4} {cx - 5} {h - 10}Z'
    body = (shadow(path(shape, 'ink'), 4, 6) + path(shape, P['red'], 'ink', W)
            + path(f'M{cx - 14} {cy + 30}L{cx} {h - 24}L{cx + 14} {cy + 30}Z', P['redDark'], opacity=0.45)
            + circle(cx, cy, 14, 'white', 'ink', LINE_S) + circle(cx, cy, 6, P['redDark'])
            + ellipse(cx - 14, cy - 16, 9, 5, 'white', opacity=0.5, extra=f'transform="rotate(-30 {cx - 14} {cy - 16})"'))
    return svg(w, h, body)


def hub():
    body = (circle(60, 64, 52, P['goldDark'], 'ink', W) + circle(60, 58, 52, P['gold'], 'ink', W)
            + circle(60, 58, 40, None, P['goldLight'], 4)
            + path(star_path(60, 58, 28, 13), 'white', 'ink', LINE_S)
            + path('M30 38Q38 24 54 20', None, 'white', 5, 0.7))
    return svg(120, 124, body)


def rays():
    """Sunburst behind a prize; the game turns it slowly."""
    cx = cy = 360
    defs = ('<radialGradient id="ray" cx="360" cy="360" r="360" gradientUnits="userSpaceOnUse">'
            f'<stop offset="0" stop-color="{P["butter"]}" stop-opacity="0.95"/>'
            f'<stop offset="0.6" stop-color="{P["goldLight"]}" stop-opacity="0.6"/>'
            f'<stop offset="1" stop-color="{P["gold"]}" stop-opacity="0"/></radialGradient>')
    body = ''
    for k in range(16):
        a0 = math.radians(22.5 * k - 5.5)
        a1 = math.radians(22.5 * k + 5.5)
        body += poly([(cx, cy), (cx + 360 * math.cos(a0), cy + 360 * math.sin(a0)),
                      (cx + 360 * math.cos(a1), cy + 360 * math.sin(a1))], 'url(#ray)')
    return svg(720, 720, body, defs)


def glow():
    defs = rad_grad('glow', [(0, 'white', 0.95), (0.45, P['butter'], 0.6), (1, P['butter'], 0)])
    return svg(720, 720, circle(360, 360, 360, 'url(#glow)'), defs)


def jackpot_banner():
    w, h = 480, 150
    body = (path('M20 52H100V132H20L46 92Z', P['orangeDark'], 'ink', W)
            + path(f'M{w - 20} 52H{w - 100}V132H{w - 20}L{w - 46} 92Z', P['orangeDark'], 'ink', W)
            + rect(60, 22, w - 120, 100, 30, P['goldDark'], 'ink', W)
            + rect(60, 14, w - 120, 100, 30, P['gold'], 'ink', W)
            + rect(84, 24, w - 168, 16, 8, 'white', opacity=0.4)
            + text(w / 2, 88, 'JACKPOT', 60, 'white', 'ink', 8))
    return svg(w, h, body)


def gift_balloon():
    """The gift balloon of the living room, as the balloon offer shows it."""
    w, h = 260, 380
    cx = 130
    balloon = f'M{cx} 236C{cx - 100} 200 {cx - 112} 120 {cx - 100} 86C{cx - 84} 20 {cx + 84} 20 {cx + 100} 86C{cx + 112} 120 {cx + 100} 200 {cx} 236Z'
    body = (shadow(path(balloon, 'ink'), 0, 10)
            + path(f'M{cx} 246Q{cx - 24} 270 {cx + 2} 292Q{cx + 22} 310 {cx} 320', None, 'ink', LINE_S)
            + path(balloon, P['pink'], 'ink', W)
            + path(f'M{cx - 12} 236L{cx + 12} 236L{cx + 6} 248H{cx - 6}Z', P['pinkDark'], 'ink', LINE_S)
            + path(f'M{cx - 70} 120Q{cx - 66} 66 {cx - 26} 52', None, 'white', 12, 0.45)
            + ellipse(cx + 40, 170, 26, 36, P['pinkDark'], opacity=0.25)
            # the gift hanging below
            + shadow(rect(cx - 44, 316, 88, 56, 10, 'ink'), 0, 6)
            + rect(cx - 44, 316, 88, 56, 10, P['green'], 'ink', W)
            + rect(cx - 52, 300, 104, 24, 8, P['greenDark'], 'ink', W)
            + rect(cx - 9, 300, 18, 72, 0, P['gold'], 'ink', LINE_S)
            + path(f'M{cx} 300C{cx - 30} 276 {cx - 44} 300 {cx} 300C{cx + 44} 300 {cx + 30} 276 {cx} 300Z',
                   P['gold'], 'ink', LINE_S))
    return svg(w, h, body)


def generate():
    write('disc', disc())
    write('face', face())
    write('rim', rim())
    write('peg', peg())
    write('pin', pin())
    write('hub', hub())
    write('rays', rays())
    write('glow', glow())
    write('jackpot_banner', jackpot_banner())
    write('gift_balloon', gift_balloon())
    generate_prizes()


def enlarged(ui_name, w, h):
    """A picture of the UI kit drawn larger for the prize display (the same drawing, more pixels).
    Reads the kit's SVG, so gen_ui runs first."""
    with open(os.path.join(artkit.ART, 'ui', ui_name + '.svg'), encoding='utf-8') as fh:
        src = fh.read()
    return re.sub(r'^<svg([^>]*?) width="[^"]+" height="[^"]+"', rf'<svg\1 width="{w}" height="{h}"', src, count=1)


def generate_prizes():
    write('prize_coin', enlarged('coin', 128, 128))
    write('prize_gem', enlarged('gem', 128, 128))
    write('prize_potion_hunger', enlarged('potion_hunger', 200, 250))
    write('prize_potion_happiness', enlarged('potion_happiness', 200, 250))


if __name__ == '__main__':
    generate()
