"""The native ad panels and the desktop's house ads (assets/art/ads), and the game's icon (assets/art/icon).

The panel is drawn at its exact size (232x92 and a 6 px lip): the game lays the ad's picture, headline,
call-to-action pill and information button over it. The house ads are square pictures of the game
advertising itself; the desktop host hands them to the game as a native ad network would.
"""
import artkit
from artkit import P, LINE_M, LINE_S, rect, circle, ellipse, path, g, f, svg, text, shadow, star_path, sparkle_path
import gen_pet
import icons

W = LINE_M
PANEL_W, PANEL_H = 232, 92
AD = 160  # house ad pictures are AD x AD


def write(name, content):
    artkit.write(f'ads/{name}.svg', content)


def panel():
    body = (shadow(rect(2, 2, PANEL_W - 4, PANEL_H - 4, 20, 'ink'), 0, 6)
            + rect(2, 2, PANEL_W - 4, PANEL_H - 4, 20, P['paper'], 'ink', W)
            # the picture's slot
            + rect(10, 10, 72, 72, 14, P['sand']))
    return svg(PANEL_W, PANEL_H + 6, body)


def cta(w=132, h=36):
    """The call-to-action pill: a small green button face on its lip."""
    fh = h - 6
    body = (rect(2, 5, w - 4, fh - 1, fh / 2, P['greenDark'], 'ink', 3)
            + rect(2, 2, w - 4, fh - 2, (fh - 2) / 2, P['green'], 'ink', 3)
            + rect(14, 6, w - 28, 6, 3, 'white', opacity=0.4))
    return svg(w, h, body)


def ad_badge():
    """"Ad" on a gold tag: every native ad says what it is."""
    body = rect(1.5, 1.5, 33, 19, 7, P['gold'], 'ink', 3) + text(18, 16, 'Ad', 14, 'ink')
    return svg(36, 22, body)


def info_button():
    return svg(28, 28, icons.placed(icons.info(), 14, 14, 28))


def cat(cx, bottom, scale):
    """The whole cat, feet at (cx, bottom)."""
    return g(gen_pet.assembled('smile', with_shadow=False), transform=f'translate({f(cx)} {f(bottom)}) scale({f(scale)})')


def house_rate():
    body = rect(0, 0, AD, AD, 0, P['goldLight'])
    body += circle(80, 104, 62, P['orangeLight'])
    body += cat(80, 152, 0.24)
    for i, x in enumerate((30, 80, 130)):
        y = 26 if i == 1 else 34
        body += path(star_path(x, y, 17, 8), P['gold'], 'ink', LINE_S)
    return svg(AD, AD, body)


def house_phone():
    body = rect(0, 0, AD, AD, 0, P['blueLight'])
    body += shadow(rect(44, 14, 72, 136, 14, 'ink'), 0, 6)
    body += rect(44, 14, 72, 136, 14, P['navy'], 'ink', W)
    body += rect(51, 26, 58, 108, 6, P['cream'])
    body += cat(80, 126, 0.13)
    body += rect(70, 18, 20, 4, 2, P['greyDark'])
    body += path(sparkle_path(24, 40, 12), 'white', 'ink', 2.5) + path(sparkle_path(138, 110, 10), 'white', 'ink', 2.5)
    return svg(AD, AD, body)


def house_more():
    body = rect(0, 0, AD, AD, 0, P['mint'])
    body += circle(80, 80, 58, P['greenLight'])
    body += icons.placed(icons.gamepad(), 80, 86, 96)
    body += g(circle(0, 2, 13, P['goldDark'], 'ink', 3) + circle(0, 0, 13, P['gold'], 'ink', 3)
              + path(star_path(0, 0, 6, 3), P['goldLight']), transform='translate(34 34)')
    body += path(sparkle_path(128, 36, 14), 'white', 'ink', 2.5)
    return svg(AD, AD, body)


def icon(size=256):
    """The game's icon: the cat on a round warm backdrop, readable down to 48 px."""
    s = size / 256
    body = (rect(8, 8, 240, 240, 56, P['orangeLight'], 'ink', 6)
            + circle(128, 150, 96, P['cream'])
            + ellipse(128, 236, 70, 10, 'ink', opacity=0.18)
            + cat(128, 236, 0.42)
            + path(sparkle_path(210, 52, 18), 'white', 'ink', 3))
    return svg(size, size, g(body, transform=f'scale({f(s)})'))


def generate():
    write('panel', panel())
    write('cta', cta())
    write('ad_badge', ad_badge())
    write('info', info_button())
    write('house_rate', house_rate())
    write('house_phone', house_phone())
    write('house_more', house_more())
    artkit.write('icon/petnook.svg', icon())


if __name__ == '__main__':
    generate()
