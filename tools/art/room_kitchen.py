"""The kitchen: background with the counter, and the fridge, table and wall decoration slots."""
import math
from artkit import P, rect, circle, ellipse, path, poly, g, f, star_path, heart_path
from rooms_common import (Room, Slot, Alt, L, M, FRAME_W, WALL_H, floor_shadow, shine, jewel, crown,
                          wall_base, dots_pattern, royal_children_at)


def checker_floor(y0=850):
    out = rect(0, y0, FRAME_W, 1280 - y0, 0, P['white'])
    rows = [y0, 905, 970, 1045, 1130, 1225, 1330]
    for i in range(len(rows) - 1):
        size = 60 + i * 14
        off = -(i * 23) % size
        k = 0
        x = off - size
        while x < FRAME_W:
            if (k + i) % 2 == 0:
                out += rect(x, rows[i], size, rows[i + 1] - rows[i], 0, P['mint'])
            x += size
            k += 1
    return out + path('M0 905H720M0 970H720M0 1045H720M0 1130H720M0 1225H720', None, P['mintDark'], 2, 0.5)


def background():
    out = (f'<defs>{dots_pattern("kbg", 56, 5, "white", 0.7)}</defs>' + wall_base('butter')
           + rect(0, 0, 720, 830, 0, 'url(#kbg)') + checker_floor())
    # backsplash tiles behind the counter
    out += rect(250, 560, 470, 140, 0, P['white'])
    d = ''
    for y in range(588, 700, 28):
        d += f'M250 {y}H720'
    for r, y in enumerate(range(560, 700, 28)):
        for x in range(250 + (14 if r % 2 else 0), 720, 28):
            d += f'M{x} {y}V{y + 28}'
    out += path(d, None, P['tealLight'], 3) + path('M250 560H720', None, 'ink', 4)
    # counter with cabinets
    out += rect(250, 716, 480, 150, 0, P['mint'], 'ink', L)
    for x in range(262, 720, 116):
        out += rect(x, 732, 104, 118, 12, P['mintDark'], 'ink', 4, extra='fill-opacity="0.45"')
        out += circle(x + 88, 790, 6, P['white'], 'ink', 3)
    out += rect(240, 688, 490, 32, 12, P['wood'], 'ink', L)
    # sink and tap
    out += rect(300, 684, 120, 12, 6, P['steelDark'], 'ink', 3)
    out += path('M340 684V636C340 620 372 620 372 636V650', None, 'ink', 14) + path(
        'M340 684V636C340 620 372 620 372 636V650', None, P['steel'], 7)
    # stove with a pot
    out += rect(520, 676, 150, 16, 6, P['greyDark'], 'ink', 3)
    out += rect(548, 620, 96, 56, 14, P['red'], 'ink', M) + rect(540, 612, 112, 16, 8, P['redDark'], 'ink', M)
    out += rect(584, 598, 24, 12, 5, P['redDark'], 'ink', 3)
    out += path('M572 590C566 578 578 570 572 556M598 584C592 572 604 564 598 550M622 590C616 578 628 570 '
                '622 556', None, 'white', 5, 0.8)
    out += rect(250, WALL_H - 4, 480, 8, 0, 'ink', opacity=0.15)
    return out


# --- fridges ------------------------------------------------------------------------------------------

def fridge_base(w, h, col, dark, handle='steel', magnets=True, top_round=40):
    out = floor_shadow(w / 2, h - 14, w * 0.46, 14)
    out += rect(12, 12, w - 24, h - 40, top_round, P[col], 'ink', L)
    out += path(f'M12 200H{w - 12}', None, 'ink', M)
    out += shine(28, 28, 16, 150, 0.5)
    out += rect(w - 52, 90, 16, 80, 8, P[handle], 'ink', M) + rect(w - 52, 230, 16, 130, 8, P[handle], 'ink', M)
    out += rect(26, h - 32, 30, 20, 6, P[dark], 'ink', M) + rect(w - 56, h - 32, 30, 20, 6, P[dark], 'ink', M)
    if magnets:
        out += circle(60, 260, 12, P['red'], 'ink', 3) + path(star_path(100, 300, 14, 6), P['gold'], 'ink', 3)
        out += rect(50, 320, 70, 60, 4, 'white', 'ink', 3) + path('M58 364L76 340L90 356L100 346L112 364Z',
                                                                  P['leaf'])
    return out


def fridge_white(w, h):
    return fridge_base(w, h, 'white', 'greyDark')


def fridge_mint(w, h):
    out = fridge_base(w, h, 'mint', 'mintDark', 'white', magnets=False, top_round=80)
    out += rect(40, 120, 90, 30, 10, P['white'], 'ink', 3) + path('M56 135H114', None, P['mintDark'], 4)
    out += path(heart_path(80, 300, 20), P['pink'], 'ink', 3)
    return out


def fridge_pink(w, h):
    out = fridge_base(w, h, 'pink', 'pinkDark', 'white', magnets=False)
    # a cat drawing held by heart magnets
    out += rect(40, 250, 110, 100, 4, 'white', 'ink', 3)
    out += circle(95, 312, 26, P['orangeLight'], 'ink', 3) + poly([(74, 296), (78, 272), (90, 290)], P['orangeLight'],
                                                                 'ink', 3)
    out += poly([(116, 296), (112, 272), (100, 290)], P['orangeLight'], 'ink', 3)
    out += circle(86, 310, 3, 'ink') + circle(104, 310, 3, 'ink')
    out += path(heart_path(46, 250, 12), P['red'], 'ink', 2.5) + path(heart_path(146, 250, 12), P['red'], 'ink', 2.5)
    out += path(star_path(80, 110, 16, 7), P['gold'], 'ink', 3)
    return out


def fridge_steel(w, h):
    out = floor_shadow(w / 2, h - 14, w * 0.46, 14)
    out += rect(8, 12, w - 16, h - 40, 20, P['steel'], 'ink', L)
    out += path(f'M{w / 2} 12V{h - 28}', None, 'ink', M)
    out += rect(w / 2 - 30, 140, 16, 160, 8, P['steelDark'], 'ink', M) + rect(w / 2 + 14, 140, 16, 160, 8,
                                                                              P['steelDark'], 'ink', M)
    out += rect(30, 90, 60, 80, 10, P['greyDark'], 'ink', M) + rect(44, 120, 32, 30, 6, P['blueLight'])
    out += shine(22, 30, 12, 200, 0.6) + shine(w / 2 + 12, 30, 12, 90, 0.6)
    out += rect(26, h - 32, 30, 20, 6, P['greyDark'], 'ink', M) + rect(w - 56, h - 32, 30, 20, 6, P['greyDark'],
                                                                       'ink', M)
    return out


def fridge_royal(w, h):
    out = fridge_base(w, h, 'gold', 'goldDark', 'goldLight', magnets=False)
    out += rect(12, 380, w - 24, 50, 0, P['velvet']) + path(f'M12 380H{w - 12}M12 430H{w - 12}', None, 'ink', M)
    for x in range(40, w - 20, 40):
        out += jewel(x, 405, 10, 'ruby' if (x // 40) % 2 else 'sapphire')
    out += crown(w / 2 - 14, 160, 70)
    out += jewel(w / 2 - 10, 290, 20, 'emerald')
    return out


# --- tables ---------------------------------------------------------------------------------------------

def table_wood(w, h):
    out = floor_shadow(w / 2, h - 12, w * 0.36, 12)
    out += rect(w / 2 - 18, 90, 36, h - 120, 8, P['woodDark'], 'ink', L)
    out += ellipse(w / 2, h - 24, 70, 14, P['woodDark'], 'ink', L)
    out += ellipse(w / 2, 78, w / 2 - 10, 30, P['wood'], 'ink', L) + rect(10, 78, w - 20, 20, 0, P['wood'])
    out += path(f'M10 78V96C10 112 {w - 10} 112 {w - 10} 96V78', P['woodDark'], 'ink', L)
    out += ellipse(w / 2, 78, w / 2 - 10, 30, P['wood'], 'ink', L)
    out += ellipse(w / 2 - 40, 70, 60, 10, 'white', opacity=0.35)
    # a bowl of fruit
    out += circle(w / 2 - 20, 50, 16, P['red'], 'ink', 3) + circle(w / 2 + 12, 46, 16, P['orange'], 'ink', 3)
    out += path(f'M{w / 2 - 50} 58H{w / 2 + 50}C{w / 2 + 46} 82 {w / 2 - 46} 82 {w / 2 - 50} 58Z', P['blueLight'], 'ink',
                M)
    return out


def table_cloth(w, h):
    out = floor_shadow(w / 2, h - 12, w * 0.44, 12)
    out += rect(40, 120, 18, h - 140, 6, P['woodDark'], 'ink', M) + rect(w - 58, 120, 18, h - 140, 6,
                                                                         P['woodDark'], 'ink', M)
    cloth = f'M10 70H{w - 10}L{w - 2} 170C{w - 40} 184 40 184 2 170Z'
    out += path(cloth, 'white', 'ink', L)
    d = ''
    for x in range(30, w - 10, 40):
        d += f'M{x} 72L{x - 4 + (x - w / 2) * 0.05} 176'
    out += path(d, None, P['red'], 14, 0.55)
    out += path('M6 110C80 118 220 118 294 110M4 146C80 156 220 156 296 146', None, P['red'], 12, 0.55)
    out += path(cloth, None, 'ink', L)
    out += rect(w / 2 - 40, 40, 80, 34, 8, P['orange'], 'ink', M) + path(f'M{w / 2 - 40} 52H{w / 2 + 40}', None,
                                                                           P['orangeLight'], 5)
    return out


def table_white(w, h):
    out = floor_shadow(w / 2, h - 12, w * 0.44, 12)
    out += path(f'M50 110L30 {h - 20}M{w - 50} 110L{w - 30} {h - 20}', None, 'ink', 14)
    out += path(f'M50 110L30 {h - 20}M{w - 50} 110L{w - 30} {h - 20}', None, P['wood'], 6)
    out += rect(6, 84, w - 12, 30, 14, 'white', 'ink', L)
    # vase with a tulip
    tulip = path(f'M{w / 2} 40V0', None, P['leafDark'], 5)
    tulip += path(f'M{w / 2 - 12} 18L{w / 2 - 14} 0L{w / 2 - 4} 8L{w / 2} -4L{w / 2 + 4} 8L{w / 2 + 14} 0L{w / 2 + 12} 18'
                  f'C{w / 2 + 8} 28 {w / 2 - 8} 28 {w / 2 - 12} 18Z', P['pink'], 'ink', 3)
    out += g(tulip, transform='translate(0 14)')
    out += path(f'M{w / 2 - 16} 84C{w / 2 - 26} 60 {w / 2 - 12} 40 {w / 2} 40C{w / 2 + 12} 40 {w / 2 + 26} 60 '
                f'{w / 2 + 16} 84Z', P['teal'], 'ink', M)
    return out


def table_cafe(w, h):
    out = floor_shadow(w / 2, h - 12, w * 0.3, 10)
    out += path(f'M{w / 2} 100V{h - 24}', None, 'ink', 16) + path(f'M{w / 2} 100V{h - 24}', None, P['steelDark'], 8)
    out += path(f'M{w / 2 - 60} {h - 14}L{w / 2} {h - 40}L{w / 2 + 60} {h - 14}', None, 'ink', 14)
    out += path(f'M{w / 2 - 60} {h - 14}L{w / 2} {h - 40}L{w / 2 + 60} {h - 14}', None, P['steelDark'], 6)
    out += ellipse(w / 2, 96, w / 2 - 30, 24, P['mint'], 'ink', L)
    # a cupcake
    out += path(f'M{w / 2 - 24} 60L{w / 2 - 18} 86H{w / 2 + 18}L{w / 2 + 24} 60Z', P['orangeLight'], 'ink', 3)
    out += path(f'M{w / 2 - 28} 62C{w / 2 - 30} 40 {w / 2 - 10} 36 {w / 2} 30C{w / 2 + 10} 36 {w / 2 + 30} 40 '
                f'{w / 2 + 28} 62Z', P['pink'], 'ink', 3)
    out += circle(w / 2, 26, 7, P['red'], 'ink', 2.5)
    return out


def table_royal(w, h):
    out = floor_shadow(w / 2, h - 12, w * 0.44, 12)
    out += rect(30, 150, 22, h - 170, 8, P['gold'], 'ink', M) + rect(w - 52, 150, 22, h - 170, 8, P['gold'], 'ink',
                                                                     M)
    cloth = f'M6 80H{w - 6}V170C{w - 40} 190 {w / 2 + 40} 160 {w / 2} 180C{w / 2 - 40} 160 40 190 6 170Z'
    out += path(cloth, P['velvet'], 'ink', L)
    out += path(f'M6 150C40 170 {w / 2 - 40} 142 {w / 2} 160C{w / 2 + 40} 142 {w - 40} 170 {w - 6} 150', None,
                P['gold'], 6)
    out += rect(0, 70, w, 22, 10, P['gold'], 'ink', L)
    out += jewel(w / 2, 120, 14, 'sapphire')
    # candelabra
    out += path(f'M{w / 2} 70V30M{w / 2 - 36} 40C{w / 2 - 36} 56 {w / 2 + 36} 56 {w / 2 + 36} 40', None, 'ink', 10)
    out += path(f'M{w / 2} 70V30M{w / 2 - 36} 40C{w / 2 - 36} 56 {w / 2 + 36} 56 {w / 2 + 36} 40', None, P['gold'], 5)
    for x in (w / 2 - 36, w / 2, w / 2 + 36):
        top = 30 if x == w / 2 else 40
        out += rect(x - 6, top - 22, 12, 22, 4, 'white', 'ink', 3)
        out += path(f'M{x} {top - 24}C{x - 6} {top - 32} {x} {top - 40} {x} {top - 42}C{x} {top - 40} {x + 6} '
                    f'{top - 32} {x} {top - 24}Z', P['orange'], 'ink', 2)
    return out


# --- wall decorations --------------------------------------------------------------------------------

def wall_shelf(w, h):
    out = rect(10, 150, w - 20, 22, 8, P['wood'], 'ink', L)
    out += path(f'M40 172L60 200M{w - 40} 172L{w - 60} 200', None, 'ink', 8)
    for x, hh, col in ((50, 80, 'orange'), (120, 100, 'red'), (190, 70, 'leaf')):
        out += rect(x - 28, 150 - hh, 56, hh, 14, P['blueLight'], 'ink', M)
        out += rect(x - 22, 150 - hh * 0.7, 44, hh * 0.7 - 6, 10, P[col])
        out += rect(x - 30, 150 - hh - 12, 60, 16, 6, P['wood'], 'ink', M)
        out += shine(x - 20, 150 - hh + 8, 8, hh * 0.5, 0.6)
    out += rect(24, 40, w - 48, 14, 7, P['wood'], 'ink', M)
    return out


def wall_clock(w, h):
    cx, cy = w / 2, h / 2 + 10
    out = poly([(cx - 80, cy - 40), (cx - 70, cy - 100), (cx - 30, cy - 74)], P['orange'], 'ink', L)
    out += poly([(cx + 80, cy - 40), (cx + 70, cy - 100), (cx + 30, cy - 74)], P['orange'], 'ink', L)
    out += circle(cx, cy, 86, P['orange'], 'ink', L) + circle(cx, cy, 66, 'white', 'ink', M)
    for i in range(12):
        a = 2 * math.pi * i / 12
        out += circle(cx + 54 * math.cos(a), cy + 54 * math.sin(a), 4 if i % 3 else 6, P['ink'])
    out += path(f'M{cx} {cy}L{cx} {cy - 40}M{cx} {cy}L{cx + 28} {cy + 10}', None, 'ink', 7)
    out += circle(cx, cy, 7, P['red'], 'ink', 3)
    out += path(f'M{cx - 96} {cy + 20}L{cx - 66} {cy + 16}M{cx - 96} {cy + 34}L{cx - 66} {cy + 26}M{cx + 96} '
                f'{cy + 20}L{cx + 66} {cy + 16}M{cx + 96} {cy + 34}L{cx + 66} {cy + 26}', None, 'ink', 4)
    return out


def wall_plates(w, h):
    out = rect(10, 180, w - 20, 20, 8, P['wood'], 'ink', L)
    for x, col, pat in ((60, 'blue', 'dots'), (w / 2, 'pink', 'heart'), (w - 60, 'leaf', 'star')):
        out += circle(x, 110, 52, 'white', 'ink', L) + circle(x, 110, 38, None, P[col], 8)
        if pat == 'heart':
            out += path(heart_path(x, 112, 18), P[col], 'ink', 3)
        elif pat == 'star':
            out += path(star_path(x, 112, 20, 9), P['gold'], 'ink', 3)
        else:
            for i in range(6):
                a = 2 * math.pi * i / 6
                out += circle(x + 16 * math.cos(a), 110 + 16 * math.sin(a), 5, P[col])
    return out


def wall_herbs(w, h):
    out = rect(20, 10, w - 40, 170, 16, 'white', 'ink', L)
    out += rect(36, 26, w - 72, 138, 8, P['sky'], 'ink', M)
    out += path(f'M{w / 2} 26V164M36 95H{w - 36}', None, 'white', 10)
    out += circle(80, 60, 18, P['butter'])
    out += rect(10, 176, w - 20, 20, 8, P['white'], 'ink', M)
    for x, col in ((70, 'orange'), (w / 2, 'red'), (w - 70, 'blue')):
        for k in range(-2, 3):
            out += ellipse(x + k * 10, 140 - abs(k) * 6, 8, 16, P['leaf'], 'ink', 3)
        out += path(f'M{x - 26} 152H{x + 26}L{x + 20} 180H{x - 20}Z', P[col], 'ink', M)
    return out


def wall_royal(w, h):
    out = rect(10, 170, w - 20, 24, 10, P['gold'], 'ink', L)
    out += path(f'M40 194L60 216M{w - 40} 194L{w - 60} 216', None, 'ink', 8)
    for x in (60, w - 60):
        out += circle(x, 112, 50, P['gold'], 'ink', L) + circle(x, 112, 36, P['goldLight'], 'ink', 3)
        out += jewel(x, 112, 14, 'ruby')
    out += path(f'M{w / 2 - 40} 170V120C{w / 2 - 40} 96 {w / 2 + 40} 96 {w / 2 + 40} 120V170Z', P['velvet'], 'ink',
                L)
    out += crown(w / 2, 104, 64)
    out += path(f'M{w / 2 - 40} 150H{w / 2 + 40}', None, P['gold'], 6)
    return out


def slots():
    return [
        Slot('kitchen_wallAsset', 'ManageKitchen_WallAsset', 'kitchenWallAssetsList', (420, 170, 270, 230), 2, [
            Alt('wallShelf', 'Jar Shelf', wall_shelf), Alt('wallClock', 'Cat Clock', wall_clock),
            Alt('wallPlates', 'Plate Rack', wall_plates), Alt('wallHerbs', 'Herb Window', wall_herbs),
            Alt('wallAssetRoyal', 'Royal Shelf', wall_royal)],
            note='Collider "kitchen_wallAsset" (window sound).'),
        Slot('kitchen_fridge', 'ManageKitchen_Fridge', 'kitchenFridgeList', (20, 330, 240, 560), 3, [
            Alt('fridgeWhite', 'White Fridge', fridge_white), Alt('fridgeMint', 'Mint Fridge', fridge_mint),
            Alt('fridgePink', 'Pink Fridge', fridge_pink), Alt('fridgeSteel', 'Steel Fridge', fridge_steel),
            Alt('fridgeRoyal', 'Royal Fridge', fridge_royal)],
            note='A tap opens the food shop (collider "kitchen_fridge").'),
        Slot('kitchen_table', 'ManageKitchen_Table', 'kitchenTableList', (410, 700, 300, 260), 5, [
            Alt('tableWood', 'Wooden Table', table_wood), Alt('tableCloth', 'Picnic Table', table_cloth),
            Alt('tableWhite', 'White Table', table_white), Alt('tableCafe', 'Cafe Table', table_cafe),
            Alt('tableRoyal', 'Royal Table', table_royal)]),
    ]


def room():
    r = Room('kitchen', 'Kitchen', 'kitchenHolder',
             'feet at about (330, 990) with `petScale` 0.8, order 4 (between the fridge and the table).',
             background, [], slots(), note='The wall is collider "kitchen_wall" (a box over the wall area '
                                           '(0, 0, 720, 850)); the counter is part of the background.')
    r.pet_place, r.pet_order = (330, 990, 0.8), 4
    return r
