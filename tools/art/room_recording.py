"""The recording room: a small cosy studio where the pet listens and repeats."""
import math
from artkit import P, rect, circle, ellipse, path, poly, g, f, star_path, heart_path, text, rad_grad
from rooms_common import Room, Piece, L, M, FRAME_W, WALL_H, floor_shadow, shine, wall_base, picture


def foam_panel(x, y, s, col):
    out = rect(x, y, s, s, 16, P[col], 'ink', M)
    for k in range(1, 4):
        out += path(f'M{x + k * s / 4} {y + 10}V{y + s - 10}', None, P[col + 'Dark'], 5, 0.6)
    return out


def background():
    out = wall_base('navy', 'purpleDark', 'purple')
    cols = ['purple', 'teal', 'pink']
    k = 0
    for y in (150, 300, 450, 600):
        for x in (20, 170, 430, 580):
            out += foam_panel(x, y, 120, cols[k % 3])
            k += 1
    # a music poster between the panels
    out += rect(300, 170, 120, 160, 10, P['paper'], 'ink', M)
    out += path('M336 290V214L384 204V276', None, 'ink', 6) + ellipse(330, 292, 10, 8, P['pink'], 'ink', 3)
    out += ellipse(378, 278, 10, 8, P['pink'], 'ink', 3)
    # carpet floor
    out += rect(0, 850, FRAME_W, 430, 0, P['purpleDark'])
    out += ellipse(360, 1010, 330, 120, P['purple'], 'ink', L) + ellipse(360, 1010, 280, 92, None, P['purpleLight'],
                                                                        6)
    # speakers on the floor at both sides
    for x in (30, 570):
        out += floor_shadow(x + 60, 930, 70, 12)
        out += rect(x, 620, 120, 300, 20, P['ink'], 'ink', M) + rect(x + 8, 628, 104, 284, 14, P['greyDark'])
        out += circle(x + 60, 700, 34, P['ink'], 'ink', M) + circle(x + 60, 700, 14, P['grey'])
        out += circle(x + 60, 830, 52, P['ink'], 'ink', M) + circle(x + 60, 830, 22, P['grey'])
    return out


def microphone(w, h):
    cx = w / 2
    out = floor_shadow(cx, h - 12, 70, 12)
    out += path(f'M{cx - 60} {h - 16}L{cx} {h - 56}L{cx + 60} {h - 16}', None, 'ink', 16)
    out += path(f'M{cx - 60} {h - 16}L{cx} {h - 56}L{cx + 60} {h - 16}', None, P['steelDark'], 7)
    out += path(f'M{cx} {h - 56}V190', None, 'ink', 16) + path(f'M{cx} {h - 56}V190', None, P['steelDark'], 7)
    out += path(f'M{cx - 44} 120C{cx - 44} 190 {cx + 44} 190 {cx + 44} 120', None, 'ink', 14)
    out += path(f'M{cx - 44} 120C{cx - 44} 190 {cx + 44} 190 {cx + 44} 120', None, P['steel'], 6)
    out += rect(cx - 34, 10, 68, 150, 34, P['greyLight'], 'ink', L)
    d = ''
    for y in range(40, 140, 16):
        d += f'M{cx - 26} {y}H{cx + 26}'
    out += path(d, None, P['greyDark'], 3)
    out += rect(cx - 38, 100, 76, 20, 8, P['pink'], 'ink', M)
    out += shine(cx - 24, 24, 10, 60, 0.7)
    return out


def onair(on):
    def draw(w, h):
        out = rect(4, 4, w - 8, h - 8, 18, P['ink'], 'ink', M)
        col = 'red' if on else 'greyDark'
        out += rect(14, 14, w - 28, h - 28, 12, P[col])
        out += text(w / 2, h / 2 + 12, 'ON AIR', 34, 'white' if on else P['grey'], extra='letter-spacing="2"')
        if on:
            out += shine(24, 18, w - 60, 8, 0.5)
        return out
    return draw


def sound_wave(w, h):
    out = ''
    for i, r in enumerate((30, 52, 74)):
        out += path(f'M{f(w / 2 - r * 0.7)} {f(h / 2 - r * 0.7)}A{r} {r} 0 0 1 {f(w / 2 - r * 0.7)} {f(h / 2 + r * 0.7)}',
                    None, P['teal'], 8, 1 - i * 0.25)
    return g(out, transform=f'translate({w} 0) scale(-1 1)')


def room():
    r = Room('recording', 'Recording room', 'recorderRoomHolder',
             'feet at about (330, 1010) with `petScale` 0.8, order 3 (in front of the microphone).',
             background,
             [Piece('rec_microphone', (430, 560, 180, 470), 2, microphone, note='studio microphone on a stand'),
              Piece('rec_onair_on', (260, 40, 200, 80), 1, onair(True), note='shown while listening or repeating'),
              Piece('rec_onair_off', (260, 40, 200, 80), 1, onair(False), note='shown otherwise')], [])
    r.pet_place, r.pet_order = (330, 1010, 0.8), 3
    return r


def extras():
    return [('rooms/recording/sound_wave.svg', picture((120, 160), sound_wave(120, 160)),
             '120x160 sound waves to pulse beside the microphone while the pet listens.')]
