"""The UI kit: buttons, panels, bars, badges, currencies, potions, room buttons and icons (assets/art/ui)."""
import math
from artkit import (P, LINE_M, rect, circle, ellipse, path, poly, g, f, svg, write, shadow, star_path,
                    sparkle_path, rad_grad, lin_grad, text)
import icons

W = LINE_M
BUTTON_COLOURS = ['green', 'blue', 'orange', 'red', 'grey', 'pink', 'purple', 'gold']


def wide_button(col, w=240, h=100):
    """Face on a darker lip: the lip shows 8 px below. 9-slice: left/right 40, top 40, bottom 52."""
    fh = h - 12
    body = (rect(2, 10, w - 4, fh, 32, P[col + 'Dark'], 'ink', W)
            + rect(2, 2, w - 4, fh, 32, P[col], 'ink', W)
            + rect(18, 10, w - 36, 18, 9, 'white', opacity=0.35))
    return svg(w, h, body)


def round_face(col, size=120):
    r = size / 2 - 3
    cx = size / 2
    return (circle(cx, r + 11, r, P[col + 'Dark'], 'ink', W)
            + circle(cx, r + 3, r, P[col], 'ink', W)
            + ellipse(cx, r * 0.45 + 3, r * 0.62, r * 0.24, 'white', opacity=0.35))


def round_button(col, size=120, glyph=None, glyph_size=None):
    body = round_face(col, size)
    if glyph:
        gs = glyph_size or size * 0.6
        body += icons.placed(glyph, size / 2, size / 2 - 1, gs)
    return svg(size, size + 8, body)


def panel(w=160, h=160, r=40, fill='paper', border='sand'):
    """Cream panel with a soft drop shadow. 9-slice: 56 on every side."""
    body = (shadow(rect(4, 4, w - 8, h - 22, r, 'ink'), 0, 10)
            + rect(4, 4, w - 8, h - 22, r, P[fill], 'ink', W)
            + rect(14, 14, w - 28, h - 42, r - 10, None, P[border], W))
    return svg(w, h, body)


def inset_panel(w=120, h=120):
    """Slot for an item inside a panel. 9-slice: 32 on every side."""
    return svg(w, h, rect(3, 3, w - 6, h - 6, 24, P['sand'], P['sandDark'], W)
               + rect(12, 8, w - 24, 8, 4, 'white', opacity=0.45))


def popup_frame():
    w, h = 600, 760
    body = (shadow(rect(10, 40, w - 20, h - 60, 44, 'ink'), 0, 12)
            + rect(10, 40, w - 20, h - 60, 44, P['paper'], 'ink', W)
            + rect(24, 54, w - 48, h - 88, 34, None, P['sand'], W)
            # title ribbon
            + path('M60 20H540L566 58L540 96H60L34 58Z', P['orangeDark'], 'ink', W)
            + rect(80, 4, 440, 92, 30, P['orange'], 'ink', W)
            + rect(100, 12, 400, 16, 8, 'white', opacity=0.35))
    return svg(w, h, body)


def header_ribbon():
    """Title ribbon for panels. 9-slice: left/right 80, top/bottom 0 (stretch only sideways)."""
    w, h = 360, 110
    body = (path('M14 36H70V100H14L36 68Z', P['orangeDark'], 'ink', W)
            + path('M346 36H290V100H346L324 68Z', P['orangeDark'], 'ink', W)
            + rect(44, 8, w - 88, 80, 26, P['orange'], 'ink', W)
            + rect(62, 16, w - 124, 14, 7, 'white', opacity=0.35))
    return svg(w, h, body)


def bar_frame(w=420, h=56):
    """Track of a progress bar; the fill sprite sits at (8, 8). 9-slice: 28 on every side."""
    body = (rect(2, 2, w - 4, h - 4, (h - 4) / 2, P['paper'], 'ink', W)
            + rect(8, 8, w - 16, h - 16, (h - 16) / 2, P['sandDark']))
    return svg(w, h, body)


def bar_fill(col, w=404, h=40):
    body = (rect(0, 0, w, h, h / 2, P[col])
            + rect(0, h * 0.62, w, h * 0.38, h * 0.19, P[col + 'Dark'], opacity=0.45)
            + rect(h * 0.4, h * 0.16, w - h * 0.8, h * 0.22, h * 0.11, 'white', opacity=0.5))
    return svg(w, h, body)


def coin(size=64):
    s = size / 64
    body = g(circle(32, 34, 27, P['goldDark'], 'ink', W) + circle(32, 30, 27, P['gold'], 'ink', W)
             + circle(32, 30, 18, None, P['goldDark'], 3)
             + path(star_path(32, 30, 11, 5), P['goldLight'], P['goldDark'], 2)
             + path('M16 22C18 16 22 12 28 10', None, 'white', 3.5, 0.8),
             transform=f'scale({f(s)})')
    return svg(size, size, body)


def gem(size=64):
    s = size / 64
    body = g(poly([(16, 10), (48, 10), (60, 26), (32, 58), (4, 26)], P['purple'], 'ink', W)
             + poly([(16, 10), (24, 26), (4, 26)], P['purpleLight'])
             + poly([(24, 26), (40, 26), (32, 58)], P['purpleLight'], opacity=0.6)
             + poly([(48, 10), (60, 26), (40, 26)], P['purpleDark'], opacity=0.6)
             + poly([(4, 26), (24, 26), (32, 58)], P['purpleDark'], opacity=0.35)
             + path('M4 26H60M16 10L24 26L32 10L40 26L48 10M24 26L32 58L40 26', None, 'ink', 2.5)
             + poly([(16, 10), (48, 10), (60, 26), (32, 58), (4, 26)], None, 'ink', W),
             transform=f'scale({f(s)})')
    return svg(size, size, body)


def level_star(size=110):
    s = size / 110
    body = g(path(star_path(55, 60, 52, 28), P['goldDark'], 'ink', W, ) +
             path(star_path(55, 56, 52, 28), P['gold'], 'ink', W)
             + path(star_path(55, 56, 38, 20), None, P['goldLight'], 4)
             + path('M36 42L44 34', None, 'white', 5, 0.8), transform=f'scale({f(s)})')
    return svg(size, size, body)


def badge(size=48):
    body = (circle(24, 26, 20, P['redDark'], 'ink', W)
            + circle(24, 24, 20, P['red'], 'ink', W) + circle(24, 24, 15, None, 'white', 3, 0.9)
            + ellipse(19, 15, 6, 3, 'white', opacity=0.6))
    return svg(size, size, body)


def badge_plain(size=48):
    """Badge without the inner ring, for counts of two digits."""
    body = (circle(24, 26, 20, P['redDark'], 'ink', W) + circle(24, 24, 20, P['red'], 'ink', W)
            + ellipse(19, 14, 7, 3, 'white', opacity=0.6))
    return svg(size, size, body)


def currency_frame(w=220, h=64):
    """Pill behind a coin, gem or level display. 9-slice: left 40, right 40, top/bottom 0."""
    body = (rect(3, 7, w - 6, h - 10, (h - 10) / 2, P['ink'], opacity=0.18)
            + rect(3, 3, w - 6, h - 10, (h - 10) / 2, P['paper'], 'ink', W))
    return svg(w, h, body)


def potion(col, kind):
    """Potion bottle, 80x100. The MAX potion has a rainbow liquid."""
    defs = ''
    liquid = P[col]
    if kind == 'max':
        defs = lin_grad('rainbow', [(0, 'red', None), (0.35, 'gold', None), (0.65, 'green', None),
                                    (1, 'blue', None)], 0, 0, 1, 1)
        liquid = 'url(#rainbow)'
    bottle = 'M32 22V34C18 38 10 50 10 64C10 82 24 96 40 96C56 96 70 82 70 64C70 50 62 38 48 34V22Z'
    body = (path(bottle, P['blueLight'], 'ink', W)
            + path('M14 62C22 56 32 66 40 62C48 58 58 56 66 62C68 80 56 92 40 92C24 92 12 80 14 62Z', liquid)
            + path(bottle, None, 'ink', W)
            + rect(28, 8, 24, 16, 5, P['wood'], 'ink', W)
            + path('M22 52C22 46 26 42 30 40', None, 'white', 5, 0.7)
            + circle(50, 74, 4, 'white', opacity=0.6) + circle(30, 80, 3, 'white', opacity=0.5))
    glyph = {'happiness': icons.heart, 'hunger': icons.fish, 'sleep': icons.moon, 'max': icons.star}[kind]
    body += icons.placed(glyph(), 40, 72, 26)
    return svg(80, 100, body, defs)


def room_button(room):
    body = (circle(60, 68, 56, P['sandDark'], 'ink', W) + circle(60, 60, 56, P['paper'], 'ink', W)
            + circle(60, 60, 47, None, P['sand'], W)
            + icons.placed(icons.ROOM_GLYPHS[room](), 60, 60, 70))
    return svg(120, 128, body)


def room_glow():
    defs = rad_grad('glow', [(0, 'goldLight', 1), (0.55, 'gold', 0.75), (1, 'gold', 0)])
    body = circle(90, 90, 90, 'url(#glow)')
    for i in range(8):
        a = 2 * math.pi * i / 8
        body += path(sparkle_path(90 + 78 * math.cos(a), 90 + 78 * math.sin(a), 7 if i % 2 else 10),
                     'white', opacity=0.9)
    return svg(180, 180, body, defs)


def arrow(direction):
    """Browsing arrow, 100x110, pointing right; the left one is its mirror."""
    shape = 'M12 34H46V12L92 52L46 92V70H12C8 70 6 68 6 64V40C6 36 8 34 12 34Z'
    body = (g(path(shape, P['orangeDark'], 'ink', W), transform='translate(0 8)')
            + path(shape, P['orange'], 'ink', W) + path('M16 44H48V30', None, 'white', 6, 0.4))
    if direction == 'left':
        body = g(body, transform='translate(100 0) scale(-1 1)')
    return svg(100, 110, body)


def tag(col, glyph, w=160, h=56):
    """Small pill tag with an icon on the left (worn tag, new tag). 9-slice: left 56, right 28."""
    body = (rect(2, 6, w - 4, h - 8, (h - 8) / 2, P[col + 'Dark'], 'ink', W)
            + rect(2, 2, w - 4, h - 8, (h - 8) / 2, P[col], 'ink', W)
            + icons.placed(glyph, 26, (h - 6) / 2, 40))
    return svg(w, h, body)


def meter_frame():
    """Meter of the control panel: icon circle on the left, track on the right; fill sits at (76, 26)."""
    w, h = 240, 80
    body = (rect(40, 18, w - 44, 44, 22, P['paper'], 'ink', W)
            + rect(74, 24, w - 84, 32, 16, P['sandDark'])
            + circle(38, 40, 34, P['paper'], 'ink', W))
    return svg(w, h, body)


def meter_fill(col, w=152, h=28):
    return bar_fill(col, w, h)


def meter_icon(kind, col):
    body = circle(32, 32, 29, P[col + 'Light'], 'ink', W) + icons.placed(icons.GLYPHS[kind](), 32, 33, 48)
    return svg(64, 64, body)


def generate():
    for col in BUTTON_COLOURS:
        write(f'ui/button_{col}_wide.svg', wide_button(col))
        write(f'ui/button_{col}_round.svg', round_button(col))
    write('ui/button_close.svg', round_button('red', 96, icons.cross(), 56))
    write('ui/button_back.svg', round_button('blue', 96, icons.back_arrow(), 58))
    write('ui/button_settings.svg', round_button('grey', 110, icons.gear(), 70))
    write('ui/button_play.svg', round_button('green', 120, icons.gamepad(), 80))
    write('ui/button_makeup.svg', round_button('pink', 110, icons.lipstick(), 70))
    write('ui/button_wheel.svg', round_button('gold', 110, icons.wheel(), 76))
    write('ui/button_furnish.svg', round_button('blue', 110, icons.roller(), 70))
    write('ui/button_wardrobe.svg', round_button('purple', 110, icons.hanger(), 70))
    write('ui/button_shop.svg', round_button('orange', 110, icons.bag(), 70))
    write('ui/button_video.svg', round_button('green', 96, icons.video(), 62))
    write('ui/button_light_on.svg', round_button('gold', 110, icons.bulb(True), 76))
    write('ui/button_light_off.svg', round_button('purple', 110, icons.bulb(False), 76))
    write('ui/button_mic.svg', round_button('teal', 110, icons.mic(), 70))
    write('ui/button_home.svg', round_button('blue', 96, icons.home(), 60))
    write('ui/button_plus.svg', round_button('green', 56, icons.plus(), 36))
    for name, fn in icons.GLYPHS.items():
        write(f'ui/icon_{name}.svg', svg(80, 80, fn()))
    write('ui/arrow_left.svg', arrow('left'))
    write('ui/arrow_right.svg', arrow('right'))
    write('ui/panel.svg', panel())
    write('ui/panel_inset.svg', inset_panel())
    write('ui/popup_frame.svg', popup_frame())
    write('ui/header_ribbon.svg', header_ribbon())
    write('ui/bar_frame.svg', bar_frame())
    for col in ['green', 'blue', 'orange', 'red', 'pink', 'purple', 'teal', 'gold']:
        write(f'ui/bar_fill_{col}.svg', bar_fill(col))
    write('ui/xp_bar_frame.svg', bar_frame(360, 48))
    write('ui/xp_bar_fill.svg', bar_fill('purple', 344, 32))
    write('ui/level_star.svg', level_star())
    write('ui/coin.svg', coin())
    write('ui/gem.svg', gem())
    write('ui/coin_small.svg', coin(36))
    write('ui/gem_small.svg', gem(36))
    write('ui/badge.svg', badge())
    write('ui/badge_plain.svg', badge_plain())
    write('ui/currency_frame.svg', currency_frame())
    for kind, col in [('happiness', 'pink'), ('hunger', 'orange'), ('sleep', 'purple'), ('max', 'gold')]:
        write(f'ui/potion_{kind}.svg', potion(col, kind))
    for room in icons.ROOM_GLYPHS:
        write(f'ui/room_{room}.svg', room_button(room))
    write('ui/room_glow.svg', room_glow())
    write('ui/tag_equipped.svg', tag('green', icons.check()))
    write('ui/tag_locked.svg', tag('grey', icons.lock()))
    write('ui/tag_price.svg', tag('gold', icons.star()))
    write('ui/meter_frame.svg', meter_frame())
    for kind, col in [('happiness', 'pink'), ('hunger', 'orange'), ('sleep', 'purple'), ('wc', 'teal')]:
        write(f'ui/meter_fill_{kind}.svg', meter_fill(col))
        write(f'ui/meter_icon_{kind}.svg', meter_icon(kind, col))
