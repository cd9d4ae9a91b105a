"""The kitchen's screens (assets/art/kitchen): the shelf of plates, the opened fridge of the food shop with its
tiles, slots and cart, and the meal mixer with its recipe cards, ingredient shelf and finishing burst.
Sizes match the placements in scenes/main/kitchen_*.cpp.
"""
import math
from artkit import (P, LINE_L, LINE_M, rect, circle, ellipse, path, poly, g, f, svg, write, shadow, star_path,
                    sparkle_path, lin_grad, rad_grad)
import icons
from gen_ui import round_button

W = LINE_M


def shine(x, y, w, h, op=0.45):
    return rect(x, y, w, h, min(w, h) / 2, 'white', opacity=op)


# ---------------------------------------------------------------- the shelf in the kitchen

def shelf_board():
    w, h = 484, 64
    body = ''
    for x in (60, w - 60):
        body += poly([(x - 14, 20), (x + 14, 20), (x + 4, 60), (x - 4, 60)], P['woodDark'], 'ink', W)
    body += shadow(rect(4, 6, w - 8, 22, 10, 'ink'), 0, 8)
    body += rect(4, 6, w - 8, 22, 10, P['wood'], 'ink', LINE_L)
    body += path(f'M16 14H{w - 16}', None, P['woodLight'], 4, 0.8)
    return svg(w, h, body)


def plate():
    body = (ellipse(60, 98, 56, 16, 'ink', opacity=0.18)
            + ellipse(60, 92, 56, 20, 'white', 'ink', W)
            + ellipse(60, 90, 38, 11, P['greyLight'], P['grey'], 3)
            + path('M20 86C26 80 34 78 42 77', None, P['sky'], 4, 0.9)
            + path('M10 92C14 104 36 110 60 110C84 110 106 104 110 92', None, P['sky'], 3, 0.7))
    return svg(120, 120, body)


# ---------------------------------------------------------------- the food shop

def shop_backdrop():
    w, h = 720, 1280
    defs = (lin_grad('cold', [(0, 'white', None), (0.25, 'tealLight', None), (1, 'sky', None)])
            + rad_grad('lamp', [(0, 'white', 0.95), (1, 'white', 0)]))
    body = rect(0, 0, w, h, 0, P['butter'])
    body += shadow(rect(10, 6, w - 20, h - 12, 48, 'ink'), 0, 10)
    body += rect(10, 6, w - 20, h - 12, 48, 'white', 'ink', LINE_L)
    # the opened compartment, lit from the top
    body += rect(34, 150, w - 68, h - 182, 30, 'url(#cold)', 'ink', W)
    body += ellipse(360, 170, 220, 70, 'url(#lamp)')
    body += rect(300, 152, 120, 16, 8, P['butter'], 'ink', 3)
    # glass shelves between the rows
    for y in (496, 722, 948):
        body += rect(40, y - 5, w - 80, 10, 5, P['tealLight'], P['tealDark'], 2.5)
        body += path(f'M48 {y - 2}H{w - 48}', None, 'white', 2, 0.9)
    # cold breath in the corners
    for x, y in ((70, 260), (650, 420), (80, 880), (640, 1060)):
        body += path(sparkle_path(x, y, 10), 'white', opacity=0.8)
    # the freezer's door at the top: handle and a little sign
    body += rect(34, 24, w - 68, 110, 26, P['paper'], P['sand'], W)
    body += rect(256, 100, 208, 16, 8, P['steel'], 'ink', 3)
    body += shine(52, 34, 140, 12, 0.6)
    return svg(w, h, body, defs)


def category_tile():
    w, h = 290, 212
    body = (shadow(rect(6, 6, w - 12, h - 14, 30, 'ink'), 0, 8)
            + rect(6, 6, w - 12, h - 14, 30, P['paper'], 'ink', W)
            + rect(16, 16, w - 32, h - 90, 22, P['cream'])
            + ellipse(w / 2, 134, 70, 10, 'ink', opacity=0.12)
            + rect(16, h - 70, w - 32, 52, 20, P['sand'])
            + shine(26, 22, 90, 10, 0.7))
    return svg(w, h, body)


def slot():
    w, h = 584, 216
    body = (shadow(rect(4, 4, w - 8, h - 12, 28, 'ink'), 0, 6)
            + rect(4, 4, w - 8, h - 12, 28, P['paper'], 'ink', W)
            + rect(14, 14, 320, h - 32, 20, P['cream'])
            + rect(24, 160, 300, 20, 10, P['sand'])
            + shine(24, 20, 120, 9, 0.7))
    return svg(w, h, body)


def potion_tile():
    w, h = 290, 360
    body = (shadow(rect(6, 6, w - 12, h - 14, 30, 'ink'), 0, 8)
            + rect(6, 6, w - 12, h - 14, 30, P['paper'], 'ink', W)
            + rect(18, 18, w - 36, 168, 24, P['purpleLight'])
            + ellipse(w / 2, 176, 62, 12, P['purple'], 'ink', 3, 0.5)
            + path(sparkle_path(50, 50, 9), 'white', opacity=0.9) + path(sparkle_path(236, 80, 7), 'white', opacity=0.9)
            + shine(28, 24, 80, 10, 0.7))
    return svg(w, h, body)


def cart():
    w, h = 720, 170
    body = (shadow(rect(24, 16, w - 48, h - 26, 36, 'ink'), 0, 8)
            + rect(24, 16, w - 48, h - 26, 36, P['woodLight'], 'ink', LINE_L))
    weave = ''
    for x in range(56, w - 40, 36):
        weave += path(f'M{x} 30V{h - 22}', None, P['wood'], 5)
    for y in (52, 88, 124):
        weave += path(f'M40 {y}H{w - 40}', None, P['woodDark'], 3, 0.5)
    body += weave + rect(58, 34, w - 116, h - 62, 26, P['paper'], P['wood'], 3, 0.75)
    body += rect(24, 16, w - 48, 24, 12, P['wood'], 'ink', W)
    body += shine(60, 22, 200, 8, 0.5)
    return svg(w, h, body)


def lock_big():
    body = (path('M54 100V70C54 36 76 18 100 18C124 18 146 36 146 70V100', None, 'ink', 30)
            + path('M54 100V70C54 36 76 18 100 18C124 18 146 36 146 70V100', None, P['greyLight'], 20)
            + shadow(rect(26, 92, 148, 118, 30, 'ink'), 0, 8)
            + rect(26, 92, 148, 118, 30, P['gold'], 'ink', LINE_L)
            + rect(26, 92, 148, 24, 12, P['goldLight'], opacity=0.7)
            + circle(100, 142, 14, 'ink') + rect(93, 144, 14, 34, 7, 'ink') + shine(42, 104, 40, 12, 0.5))
    return svg(200, 220, body)


# ---------------------------------------------------------------- the meal mixer

def blender_glyph():
    return (rect(22, 56, 36, 18, 6, P['red'], 'ink', W)
            + path('M24 18H56L52 56H28Z', P['blueLight'], 'ink', W)
            + path('M28 40H52', None, P['pink'], 10) + path('M24 18H56L52 56H28Z', None, 'ink', W)
            + rect(20, 10, 40, 10, 4, P['red'], 'ink', W) + circle(40, 65, 4, 'white'))


def reset_glyph():
    d = 'M58 30C52 20 42 16 32 20C20 25 16 40 22 52C28 64 44 68 56 60'
    return (path(d, None, 'ink', 16) + path(d, None, 'white', 8)
            + poly([(50, 10), (66, 30), (44, 36)], 'white', 'ink', W))


def mixer_machine():
    w, h = 260, 400
    defs = lin_grad('jar', [(0, 'white', 0.9), (1, 'sky', 0.85)], 0, 0, 1, 0)
    jar = 'M40 30H220L196 290H64Z'
    body = ellipse(130, 392, 120, 10, 'ink', opacity=0.18)
    body += path(jar, 'url(#jar)', 'ink', LINE_L)
    body += path('M60 60H200M66 120H194M72 180H188M78 240H182', None, P['steelDark'], 3, 0.5)
    body += rect(46, 20, 168, 20, 10, P['steel'], 'ink', W)  # the open rim
    body += path('M220 70C252 70 252 200 206 200', None, 'ink', 16) + path('M220 70C252 70 252 200 206 200', None,
                                                                             P['steel'], 8)
    body += path('M110 270L130 250L150 270Z', P['steelDark'], 'ink', 3)  # blades
    body += shine(64, 44, 14, 200, 0.6)
    body += rect(50, 288, 160, 20, 8, P['steelDark'], 'ink', W)
    body += path('M24 308H236L244 378C244 388 238 392 228 392H32C22 392 16 388 16 378Z', P['red'], 'ink', LINE_L)
    body += circle(130, 350, 24, P['redLight'], 'ink', W) + path('M130 350L142 334', None, 'ink', 6)
    body += circle(66, 350, 8, P['gold'], 'ink', 3) + circle(194, 350, 8, P['leaf'], 'ink', 3)
    body += shine(36, 316, 120, 10, 0.4)
    return svg(w, h, body, defs)


def mixer_backdrop():
    w, h = 720, 1280
    body = rect(0, 0, w, h, 0, P['butter'])
    tiles = ''
    for y in range(0, 1160, 60):
        tiles += path(f'M0 {y}H{w}', None, 'white', 3, 0.8)
    for r, y in enumerate(range(0, 1160, 60)):
        for x in range(30 if r % 2 else 0, w, 60):
            tiles += path(f'M{x} {y}V{y + 60}', None, 'white', 3, 0.8)
    body += tiles
    # the cork board the recipes are pinned to
    body += shadow(rect(40, 170, 640, 440, 36, 'ink'), 0, 10)
    body += rect(40, 170, 640, 440, 36, P['woodDark'], 'ink', LINE_L)
    body += rect(60, 190, 600, 400, 24, P['wood'])
    for x, y in ((90, 220), (620, 230), (110, 560), (600, 560), (360, 210)):
        body += circle(x, y, 4, P['woodDark'], opacity=0.6)
    # the counter the mixer stands on
    body += rect(0, 1160, w, 120, 0, P['mint'], 'ink', LINE_L)
    body += rect(0, 1150, w, 24, 0, P['wood'], 'ink', LINE_L)
    body += path('M0 1174H720', None, P['woodDark'], 3)
    return svg(w, h, body)


def recipe_card(big):
    w, h = 420, 340
    centres = [(253, 123), (351, 123), (253, 221), (351, 221)][:4 if big else 3]
    body = (shadow(rect(8, 8, w - 16, h - 16, 30, 'ink'), 0, 8)
            + rect(8, 8, w - 16, h - 16, 30, P['paper'], 'ink', W)
            + rect(8, 8, w - 16, 62, 30, P['orangeLight'])
            + rect(8, 50, w - 16, 20, 0, P['orangeLight'])
            + path(f'M8 70H{w - 8}', None, P['orange'], 3)
            + rect(8, 8, w - 16, h - 16, 30, None, 'ink', W)
            + circle(104, 158, 80, P['cream']) + ellipse(104, 226, 60, 10, 'ink', opacity=0.12)
            + path('M196 100V250', None, P['sand'], 3))
    for cx, cy in centres:
        body += circle(cx, cy, 44, P['cream'], P['sandDark'], 3)
    body += circle(30, 30, 7, P['red'], 'ink', 3)  # a pin
    return svg(w, h, body)


def big_meal_badge():
    body = (path(star_path(55, 34, 30, 15), P['gold'], 'ink', W) + path(star_path(55, 34, 18, 9), P['goldLight'])
            + path(sparkle_path(14, 16, 8), 'white', 'ink', 2) + path(sparkle_path(98, 48, 8), 'white', 'ink', 2))
    return svg(110, 64, body)


def ingredient_button():
    w, h = 140, 150
    body = (circle(70, 80, 64, P['sandDark'], 'ink', W) + circle(70, 72, 64, P['paper'], 'ink', W)
            + circle(70, 72, 54, None, P['sand'], 4) + ellipse(56, 30, 26, 7, 'white', opacity=0.6))
    return svg(w, h, body)


def ingredient_shelf():
    w, h = 480, 180
    body = (rect(0, 150, w, 26, 12, P['wood'], 'ink', LINE_L) + path('M14 158H466', None, P['woodLight'], 4, 0.8)
            + rect(0, 0, w, 150, 0, 'white', opacity=0))
    return svg(w, h, body)


def meal_done_glow():
    defs = rad_grad('burst', [(0, 'goldLight', 1), (0.5, 'gold', 0.7), (1, 'gold', 0)])
    body = ''
    for i in range(12):
        a = 2 * math.pi * i / 12
        a2 = a + math.pi / 14
        body += poly([(150, 150), (150 + 150 * math.cos(a), 150 + 150 * math.sin(a)),
                      (150 + 150 * math.cos(a2), 150 + 150 * math.sin(a2))], P['goldLight'], None, None, 0.7)
    body += circle(150, 150, 110, 'url(#burst)')
    for i in range(6):
        a = 2 * math.pi * i / 6 + 0.3
        body += path(sparkle_path(150 + 120 * math.cos(a), 150 + 120 * math.sin(a), 12 if i % 2 else 8), 'white',
                     opacity=0.95)
    return svg(300, 300, body, defs)


def page_dot(on):
    return svg(24, 24, circle(12, 12, 9, P['orange'] if on else P['sand'], 'ink', 3)
               + (circle(9, 9, 3, 'white', opacity=0.7) if on else ''))


def generate():
    write('kitchen/page_dot_on.svg', page_dot(True))
    write('kitchen/page_dot_off.svg', page_dot(False))
    write('kitchen/shelf_board.svg', shelf_board())
    write('kitchen/plate.svg', plate())
    write('kitchen/shop_backdrop.svg', shop_backdrop())
    write('kitchen/category_tile.svg', category_tile())
    write('kitchen/slot.svg', slot())
    write('kitchen/potion_tile.svg', potion_tile())
    write('kitchen/cart.svg', cart())
    write('kitchen/lock_big.svg', lock_big())
    write('kitchen/button_mixer.svg', round_button('orange', 110, blender_glyph(), 74))
    write('kitchen/button_reset.svg', round_button('blue', 110, reset_glyph(), 64))
    write('kitchen/mixer.svg', mixer_machine())
    write('kitchen/mixer_backdrop.svg', mixer_backdrop())
    write('kitchen/recipe_card3.svg', recipe_card(False))
    write('kitchen/recipe_card4.svg', recipe_card(True))
    write('kitchen/big_meal_badge.svg', big_meal_badge())
    write('kitchen/ingredient_button.svg', ingredient_button())
    write('kitchen/ingredient_shelf.svg', ingredient_shelf())
    write('kitchen/meal_done_glow.svg', meal_done_glow())
