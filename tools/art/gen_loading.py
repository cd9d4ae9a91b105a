"""The loading scene: background with the name and the cat, and its progress bar (assets/art/loading)."""
import math
import random
from artkit import (P, LINE_L, LINE_M, rect, circle, ellipse, path, g, f, svg, write, text, lin_grad,
                    rad_grad, heart_path, sparkle_path, shadow)
import gen_pet

W, H = 720, 1280
BAR = (100, 1120, 520, 64)     # frame rectangle on the background
FILL_INSET = 8                 # the fill sits this far inside the frame


def paw(x, y, s, col, op):
    return g(ellipse(0, 6, 11, 9, col) + circle(-11, -7, 4.5, col) + circle(-4, -12, 4.5, col)
             + circle(4, -12, 4.5, col) + circle(11, -7, 4.5, col),
             transform=f'translate({f(x)} {f(y)}) scale({f(s)})', opacity=op)


def cloud(x, y, s):
    d = ('M-60 20C-80 20 -86 -6 -64 -12C-62 -34 -34 -40 -22 -26C-14 -48 22 -50 30 -24C50 -34 72 -16 62 4'
         'C80 8 76 20 60 20Z')
    return g(path(d, 'white', None), transform=f'translate({f(x)} {f(y)}) scale({f(s)})', opacity=0.85)


def background():
    rnd = random.Random(7)
    defs = (lin_grad('sky', [(0, '#FFE9CF', None), (0.55, '#FFD9DF', None), (1, '#E9D3F6', None)])
            + rad_grad('sun', [(0, '#FFF6D8', 1), (1, '#FFF6D8', 0)]))
    out = rect(0, 0, W, H, 0, 'url(#sky)')
    out += circle(360, 760, 420, 'url(#sun)')
    # scattered paw prints and hearts, very soft
    for i in range(26):
        x, y = rnd.uniform(20, 700), rnd.uniform(40, 1260)
        if 140 < y < 420 or (150 < x < 570 and 480 < y < 1080):
            continue
        if i % 3 == 0:
            out += path(heart_path(x, y, rnd.uniform(10, 16)), 'white', opacity=0.5)
        else:
            out += g(paw(0, 0, rnd.uniform(0.7, 1.1), 'white', 0.45),
                     transform=f'translate({f(x)} {f(y)}) rotate({f(rnd.uniform(-30, 30))})')
    out += cloud(120, 120, 1.1) + cloud(600, 190, 0.9) + cloud(640, 560, 0.7) + cloud(80, 620, 0.8)
    # the little house behind the cat
    house = 'M130 1000V640C130 610 150 590 180 570L330 470C350 456 370 456 390 470L540 570C570 590 590 610 590 640V1000Z'
    out += shadow(path(house, 'ink'), 0, 10)
    out += path(house, P['cream'], 'ink', LINE_L)
    out += path('M100 650L360 452L620 650', None, 'ink', 40) + path('M100 650L360 452L620 650', None,
                                                                      P['red'], 28)
    out += path('M230 1000V800C230 730 290 680 360 680C430 680 490 730 490 800V1000Z', P['woodLight'],
                'ink', LINE_L)
    out += path('M252 1000V806C252 746 302 702 360 702C418 702 468 746 468 806V1000Z', P['sand'])
    out += circle(360, 532, 30, P['blueLight'], 'ink', LINE_M) + path('M360 502V562M330 532H390', None,
                                                                         'ink', LINE_M)
    # ground: a soft rounded lawn
    out += path('M0 1000C120 975 240 968 360 968C480 968 600 975 720 1000V1280H0Z', P['leafLight'])
    out += path('M0 1000C120 975 240 968 360 968C480 968 600 975 720 1000', None, P['leaf'], LINE_L)
    out += path('M0 1040C200 1018 520 1018 720 1040V1280H0Z', P['leaf'], opacity=0.35)
    for x, y, col in ((70, 1020, 'pink'), (640, 1030, 'gold'), (600, 1210, 'pink'), (120, 1230, 'gold'),
                      (40, 1120, 'purpleLight'), (690, 1110, 'white')):
        out += flower(x, y, col)
    # the cat, sitting in the doorway
    x0, y0, x1, y1 = gen_pet.ASSEMBLED_BBOX
    out += g(gen_pet.assembled('smile'), transform='translate(360 1004) scale(0.88)')
    # the name
    out += text(362, 318, 'Petnook', 132, 'ink', 'ink', 26, extra='letter-spacing="2"')
    out += text(360, 310, 'Petnook', 132, P['orange'], 'white', 12, extra='letter-spacing="2"')
    out += text(360, 310, 'Petnook', 132, P['orange'], extra='letter-spacing="2"')
    out += path(sparkle_path(640, 214, 24), 'white', 'ink', 3) + path(sparkle_path(74, 352, 16), 'white',
                                                                        'ink', 3)
    out += text(360, 392, 'a cosy home for your cat', 30, P['inkSoft'], weight='bold')
    return svg(W, H, out, defs)


def flower(x, y, col):
    out = ''
    for i in range(5):
        a = 2 * math.pi * i / 5
        out += circle(x + 10 * math.cos(a), y + 10 * math.sin(a), 8, P.get(col, col), 'ink', 2.5)
    return out + circle(x, y, 6, P['gold'], 'ink', 2.5)


def bar_frame():
    x, y, w, h = 0, 0, BAR[2], BAR[3]
    body = (shadow(rect(3, 3, w - 6, h - 6, (h - 6) / 2, 'ink'), 0, 6)
            + rect(3, 3, w - 6, h - 6, (h - 6) / 2, P['paper'], 'ink', LINE_M)
            + rect(FILL_INSET, FILL_INSET, w - 2 * FILL_INSET, h - 2 * FILL_INSET, (h - 2 * FILL_INSET) / 2,
                   P['sandDark']))
    return svg(w, h + 6, body)


def bar_fill():
    w, h = BAR[2] - 2 * FILL_INSET, BAR[3] - 2 * FILL_INSET
    body = (rect(0, 0, w, h, h / 2, P['green'])
            + rect(0, h * 0.6, w, h * 0.4, h * 0.2, P['greenDark'], opacity=0.5)
            + rect(h * 0.4, h * 0.14, w - h * 0.8, h * 0.22, h * 0.11, 'white', opacity=0.55))
    # a row of soft paw prints that runs along as the bar fills
    for i in range(11):
        body += g(paw(0, 0, 0.55, 'white', 0.35), transform=f'translate({f(30 + i * 45)} {f(h / 2 + 2)}) '
                                                              'rotate(90)')
    return svg(w, h, body)


def generate():
    write('loading/background.svg', background())
    write('loading/bar_frame.svg', bar_frame())
    write('loading/bar_fill.svg', bar_fill())
