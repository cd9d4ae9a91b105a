"""The eating game's art (assets/art/minigames/eating): the kitchen behind the pet, the long table the row of
food stands on, and the five foods. The screen is landscape, 1280 x 720. Run tools/art/gen_art.py after a
change."""
import artkit
from artkit import P, LINE_M, LINE_S, rect, circle, ellipse, path, poly, g, f, svg, shadow, lin_grad

W = LINE_M


def write(name, content):
    artkit.write(f'minigames/eating/{name}.svg', content)


def background():
    w, h = 1280, 720
    body = rect(0, 0, w, h, 0, P['cream'])
    for x in range(0, w, 80):
        body += rect(x, 0, 40, 470, 0, P['peach'], opacity=0.35)  # striped wallpaper
    # a window with the sky, and a shelf
    body += rect(560, 60, 300, 200, 24, P['sky'], 'ink', LINE_M) + rect(700, 60, 20, 200, 0, P['paper'])
    body += rect(560, 150, 300, 16, 0, P['paper']) + rect(560, 60, 300, 200, 24, None, 'ink', LINE_M)
    body += circle(620, 110, 24, P['butter'], opacity=0.9)
    body += rect(960, 170, 240, 18, 8, P['woodDark'], 'ink', LINE_S)
    for i, col in enumerate(('mint', 'pink', 'lilac')):
        body += rect(985 + i * 70, 118, 44, 52, 12, P[col], 'ink', LINE_S)
    # the floor
    body += rect(0, 560, w, 160, 0, P['woodLight']) + rect(0, 560, w, 10, 0, P['woodDark'], opacity=0.6)
    for x in range(0, w, 160):
        body += rect(x, 570, 4, 150, 0, P['woodDark'], opacity=0.35)
    # the long table the food stands on, under a checked cloth
    top = 500
    body += shadow(rect(330, top, 950, 70, 0, 'ink'), 0, 10)
    body += rect(330, top, 950, 70, 0, P['rose'])
    for x in range(330, 1280, 48):
        body += rect(x, top, 24, 70, 0, P['pink'], opacity=0.55)
    body += rect(330, top + 24, 950, 22, 0, 'white', opacity=0.25)
    body += rect(330, top - 6, 950, 10, 5, P['paper'], 'ink', LINE_S)
    body += rect(360, top + 70, 22, 90, 6, P['woodDark'], 'ink', LINE_S) + rect(1230, top + 70, 22, 90, 6, P['woodDark'], 'ink', LINE_S)
    return svg(w, h, body)


def apple():
    body = (shadow(ellipse(70, 122, 44, 8, 'ink'), 0, 0)
            + path('M70 36C40 20 14 40 18 74C22 108 50 124 70 114C90 124 118 108 122 74C126 40 100 20 70 36Z',
                   P['red'], 'ink', W)
            + ellipse(44, 58, 10, 16, 'white', opacity=0.45, extra='transform="rotate(20 44 58)"')
            + path('M70 38Q72 22 80 12', None, P['woodDark'], 6)
            + path('M76 24Q96 10 110 22Q94 34 76 24Z', P['leaf'], 'ink', LINE_S))
    return svg(140, 140, body)


def bannana():
    d = 'M22 44Q26 112 96 118Q126 118 124 102Q70 104 50 44Q40 30 22 44Z'
    body = (shadow(ellipse(74, 124, 50, 7, 'ink'), 0, 0)
            + path(d, P['butter'], 'ink', W)
            + path('M34 52Q44 96 96 108', None, P['goldDark'], LINE_S, 0.6)
            + rect(16, 36, 14, 14, 4, P['woodDark'], 'ink', LINE_S) + circle(122, 104, 4, P['woodDark']))
    return svg(140, 140, body)


def burger():
    body = (shadow(ellipse(70, 122, 52, 8, 'ink'), 0, 0)
            + path('M18 64Q18 24 70 24Q122 24 122 64Z', P['orange'], 'ink', W)
            + ellipse(50, 40, 4, 2.5, P['paper']) + ellipse(74, 34, 4, 2.5, P['paper']) + ellipse(94, 44, 4, 2.5, P['paper'])
            + path('M14 66Q30 58 44 68Q58 58 72 68Q86 58 100 68Q114 58 126 66L124 76H16Z', P['leaf'], 'ink', LINE_S)
            + rect(18, 74, 104, 18, 9, P['woodDark'], 'ink', LINE_S)
            + rect(20, 90, 100, 8, 4, P['gold'], 'ink', LINE_S)
            + path('M20 98H120Q120 116 70 116Q20 116 20 98Z', P['orangeLight'], 'ink', W))
    return svg(140, 140, body)


def donut():
    body = (shadow(ellipse(70, 122, 48, 8, 'ink'), 0, 0)
            + circle(70, 70, 50, P['woodLight'], 'ink', W)
            + path('M26 64Q30 26 70 24Q110 26 114 64Q112 86 98 78Q86 96 70 84Q54 96 42 78Q28 86 26 64Z', P['pink'], 'ink', LINE_S)
            + circle(70, 70, 16, P['cream'], 'ink', W))
    for x, y, col in ((48, 46, 'mint'), (90, 44, 'butter'), (100, 66, 'sky'), (40, 66, 'lilac'), (70, 36, 'white')):
        body += rect(x - 5, y - 2, 10, 4, 2, P.get(col, col), extra=f'transform="rotate(30 {x} {y})"')
    return svg(140, 140, body)


def pie():
    body = (shadow(ellipse(70, 122, 54, 8, 'ink'), 0, 0)
            + path('M14 84Q14 48 70 44Q126 48 126 84V96Q70 112 14 96Z', P['woodLight'], 'ink', W)
            + path('M14 84Q70 104 126 84', None, 'ink', LINE_S)
            + path('M20 80Q70 64 120 80Q70 60 20 80Z', P['velvetLight'], opacity=0.9))
    for x in (34, 56, 78, 100):
        body += path(f'M{x} 60L{x + 12} 80', None, P['woodDark'], 5)
    body += circle(70, 54, 7, P['velvet'], 'ink', LINE_S)
    return svg(140, 140, body)


def timer_fill():
    """The countdown bar's fill, 404 x 40, white so the game can tint it from green to red."""
    w, h = 404, 40
    body = (rect(0, 0, w, h, 20, 'white') + rect(0, 26, w, 14, 7, P['greyLight'])
            + rect(14, 6, w - 28, 8, 4, 'white', opacity=0.8))
    return svg(w, h, body)


def generate():
    write('background', background())
    write('timer_fill', timer_fill())
    for name, draw in (('apple', apple), ('bannana', bannana), ('burger', burger), ('donut', donut), ('pie', pie)):
        write(f'food_{name}', draw())
