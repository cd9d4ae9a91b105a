"""The settings menu on the level path (assets/art/settings): the sheet that slides up, the tab faces, the
pet's and the pencil's icons, the switches' two faces and the rows they sit on.
"""
import artkit
from artkit import P, LINE_M, LINE_S, rect, circle, ellipse, path, svg

W = LINE_M


def write(name, content):
    artkit.write(f'settings/{name}.svg', content)


def sheet():
    """The sliding sheet: rounded at the top, straight down to the screen's bottom. The game draws it
    9-sliced, so its middle stretches."""
    w, h = 240, 240
    body = rect(2, 2, w - 4, h + 40, 48, P['paper'], 'ink', W)
    body += rect(20, 14, w - 40, 8, 4, 'white', opacity=0.7)
    return svg(w, h, body)


def tab(col):
    """A tab: a round button whose face the game greys while its page shows."""
    s = 128
    body = circle(s / 2, s / 2 + 8, s / 2 - 4, P[col + 'Dark'], 'ink', W)
    body += circle(s / 2, s / 2, s / 2 - 4, P[col], 'ink', W)
    body += ellipse(s / 2 - 18, s / 2 - 34, 22, 9, 'white', opacity=0.45)
    return svg(s, s + 8, body)


def cat_face():
    """The pet tab's icon: the cat's round face."""
    body = path('M14 30L18 6L34 20Z', P['fur'], 'ink', W) + path('M66 30L62 6L46 20Z', P['fur'], 'ink', W)
    body += path('M18 24L20 12L28 20Z', P['earInner'])
    body += path('M62 24L60 12L52 20Z', P['earInner'])
    body += ellipse(40, 46, 30, 26, P['fur'], 'ink', W)
    body += ellipse(40, 56, 14, 10, P['furLight'])
    body += circle(29, 42, 5, P['eyeDark']) + circle(51, 42, 5, P['eyeDark'])
    body += circle(30, 40, 1.8, 'white') + circle(52, 40, 1.8, 'white')
    body += path('M36 52L44 52L40 57Z', P['nose'], 'ink', 2)
    body += path('M34 60Q40 64 46 60', None, 'ink', 2)
    return svg(80, 80, body)


def pencil():
    body = path('M18 62L22 46L52 16Q58 10 64 16Q70 22 64 28L34 58Z', P['orange'], 'ink', W)
    body += path('M52 16L64 28', None, 'ink', W)
    body += path('M18 62L22 46L34 58Z', P['furLight'], 'ink', LINE_S)
    body += path('M18 62L20 55L25 60Z', P['ink'])
    return svg(80, 80, body)


def switch(on):
    """A pill switch: green with the knob right when on, grey with the knob left when off."""
    w, h = 132, 76
    r = (h - 12) / 2
    face, lip = (P['green'], P['greenDark']) if on else (P['grey'], P['greyDark'])
    body = rect(2, 10, w - 4, h - 12, r, lip, 'ink', W)
    body += rect(2, 2, w - 4, h - 12, r, face, 'ink', W)
    kx = w - 2 - r if on else 2 + r
    body += circle(kx, 2 + r + 3, r - 8, 'ink', opacity=0.18)
    body += circle(kx, 2 + r, r - 8, 'white', 'ink', W)
    body += ellipse(kx - 6, r - 8, 8, 4, P['greyLight'], opacity=0.9)
    return svg(w, h, body)


def row():
    """A settings row: a soft band the switch and its label sit on."""
    w, h = 620, 88
    body = rect(2, 2, w - 4, h - 4, 30, P['cream'], P['sand'], W)
    return svg(w, h, body)


def generate():
    write('sheet', sheet())
    write('tab_pet', tab('pink'))
    write('tab_settings', tab('blue'))
    write('icon_pet', cat_face())
    write('icon_edit', pencil())
    write('switch_on', switch(True))
    write('switch_off', switch(False))
    write('row', row())


if __name__ == '__main__':
    generate()
