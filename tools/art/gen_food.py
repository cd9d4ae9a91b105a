"""Every food of the kitchen (assets/art/food): the shop's foods and drinks, the mixer's meals
(food/mixer) and its ingredients (food/ingredients). Each picture is 120x120, drawn chunky like the
furniture: one main colour, a 4 px ink outline, one white highlight, a soft blob shadow.
"""
import math
from artkit import P, LINE_M, rect, circle, ellipse, path, poly, g, f, svg, write, star_path, heart_path

S = 120
W = LINE_M


def blob(cx=60, cy=108, rx=38, ry=7):
    return ellipse(cx, cy, rx, ry, 'ink', opacity=0.18)


def hi(x, y, w, h, op=0.5, rot=0):
    t = f'rotate({f(rot)} {f(x + w / 2)} {f(y + h / 2)})' if rot else None
    return g(rect(x, y, w, h, min(w, h) / 2, 'white', opacity=op), transform=t)


def leaf(cx, cy, length, angle, col='leaf'):
    a = math.radians(angle)
    tx, ty = cx + length * math.cos(a), cy + length * math.sin(a)
    nx, ny = -math.sin(a) * length * 0.35, math.cos(a) * length * 0.35
    mx, my = (cx + tx) / 2, (cy + ty) / 2
    d = (f'M{f(cx)} {f(cy)}Q{f(mx + nx)} {f(my + ny)} {f(tx)} {f(ty)}'
         f'Q{f(mx - nx)} {f(my - ny)} {f(cx)} {f(cy)}Z')
    return path(d, P[col], 'ink', 3) + path(f'M{f(cx)} {f(cy)}L{f(mx)} {f(my)}', None, P[col + 'Dark'], 2.5)


def stem(x1, y1, x2, y2):
    return path(f'M{f(x1)} {f(y1)}Q{f((x1 + x2) / 2 + 4)} {f((y1 + y2) / 2)} {f(x2)} {f(y2)}', None, 'ink', 9) + \
        path(f'M{f(x1)} {f(y1)}Q{f((x1 + x2) / 2 + 4)} {f((y1 + y2) / 2)} {f(x2)} {f(y2)}', None, P['woodDark'], 4)


def seeds(points, col='ink', r=2.2):
    return ''.join(ellipse(x, y, r, r * 1.5, P.get(col, col)) for x, y in points)


# ---------------------------------------------------------------- fruits

def apple():
    body = 'M60 36C44 24 18 32 18 60C18 86 38 104 52 102C56 101 58 99 60 99C62 99 64 101 68 102C82 104 102 86 102 60C102 32 76 24 60 36Z'
    return (blob() + path(body, P['red'], 'ink', W) + path('M60 40C52 34 40 34 32 40', None, P['redDark'], 3, 0.6)
            + stem(60, 38, 64, 16) + leaf(64, 26, 26, -25) + hi(30, 48, 12, 28, 0.5, 20))


def banana():
    outer = 'M22 40C24 80 56 104 96 88C104 84 104 76 98 78C66 88 42 70 38 38C37 30 22 30 22 40Z'
    return (blob(62, 106, 36, 6) + path(outer, P['gold'], 'ink', W)
            + path('M32 44C38 72 58 86 90 82', None, P['goldDark'], 3, 0.8)
            + path('M26 38L24 26L34 26L36 36', P['leafDark'], 'ink', 3) + circle(99, 83, 3, 'ink')
            + hi(40, 58, 10, 24, 0.45, -35))


def strawberry():
    body = 'M60 104C36 92 20 66 24 48C28 34 44 32 60 38C76 32 92 34 96 48C100 66 84 92 60 104Z'
    pts = [(44, 54), (60, 52), (76, 54), (38, 68), (52, 68), (68, 68), (82, 68), (48, 82), (62, 84), (74, 82), (58, 96)]
    return (blob(60, 108, 30, 6) + path(body, P['red'], 'ink', W) + seeds(pts, P['goldLight'])
            + leaf(60, 38, 22, -160) + leaf(60, 38, 22, -20) + leaf(60, 38, 20, -90) + hi(32, 50, 10, 22, 0.45, 15))


def pear():
    body = 'M60 28C48 28 46 44 44 54C34 64 26 74 28 88C30 102 46 108 60 108C74 108 90 102 92 88C94 74 86 64 76 54C74 44 72 28 60 28Z'
    return (blob(60, 110, 34, 6) + path(body, P['leaf'], 'ink', W) + path('M40 92C46 100 56 102 64 102', None,
                                                                         P['leafDark'], 3, 0.7)
            + stem(60, 30, 62, 12) + leaf(62, 20, 22, -10, 'leaf') + hi(40, 66, 10, 24, 0.45, 15))


def cherries():
    return (blob(60, 108, 40, 6)
            + path('M40 76C44 50 54 30 70 18M82 78C80 52 76 34 70 18', None, 'ink', 8)
            + path('M40 76C44 50 54 30 70 18M82 78C80 52 76 34 70 18', None, P['leafDark'], 4)
            + leaf(70, 18, 26, 10)
            + circle(38, 84, 20, P['velvet'], 'ink', W) + circle(84, 86, 20, P['velvet'], 'ink', W)
            + circle(31, 78, 5, 'white', opacity=0.55) + circle(77, 80, 5, 'white', opacity=0.55))


def watermelon():
    rind = 'M12 50C12 82 34 104 60 104C86 104 108 82 108 50Z'
    flesh = 'M22 50C22 76 38 94 60 94C82 94 98 76 98 50Z'
    pts = [(40, 62), (52, 72), (60, 60), (68, 72), (80, 62), (60, 82)]
    return (blob(60, 110, 44, 6) + path(rind, P['leafDark'], 'ink', W) + path('M17 50C18 80 38 99 60 99C82 99 102 80 103 50',
                                                                             None, P['leafLight'], 4)
            + path(flesh, P['red'], 'ink', 3) + seeds(pts, 'ink', 2.6)
            + path('M12 50H108', None, 'ink', W) + hi(30, 54, 24, 6, 0.4))


# ---------------------------------------------------------------- vegetables

def carrot():
    body = 'M88 30C98 38 96 48 88 56L36 104C30 110 22 104 26 96L72 34C78 26 82 26 88 30Z'
    return (blob(60, 110, 32, 5) + path(body, P['orange'], 'ink', W)
            + path('M56 58L64 64M46 72L52 78M66 44L72 50M38 86L44 90', None, P['orangeDark'], 3)
            + leaf(86, 34, 28, -70) + leaf(88, 36, 26, -30) + leaf(84, 32, 24, -110) + hi(60, 46, 8, 26, 0.45, 40))


def tomato():
    return (blob() + path('M60 38C30 36 16 56 18 74C20 94 40 104 60 104C80 104 100 94 102 74C104 56 90 36 60 38Z',
                          P['red'], 'ink', W)
            + path('M60 40C54 32 44 32 38 36M60 40C66 32 76 32 82 36', None, P['redDark'], 3, 0.6)
            + poly([(60, 30), (66, 40), (80, 38), (70, 46), (74, 56), (60, 48), (46, 56), (50, 46), (40, 38), (54, 40)],
                   P['leaf'], 'ink', 3)
            + rect(57, 20, 7, 14, 3, P['leafDark'], 'ink', 2.5) + hi(30, 56, 12, 24, 0.5, 20))


def broccoli():
    crown = ''.join(circle(x, y, r, P['leaf'], 'ink', W) for x, y, r in
                    [(40, 48, 20), (80, 48, 20), (60, 36, 22), (36, 66, 16), (84, 66, 16), (60, 60, 20)])
    return (blob(60, 110, 28, 5) + path('M48 70L44 104H76L72 70Z', P['leafLight'], 'ink', W)
            + path('M54 78L56 100M66 78L64 100', None, P['leaf'], 3) + crown
            + circle(52, 30, 5, 'white', opacity=0.45) + circle(32, 42, 4, 'white', opacity=0.45))


def corn():
    cob = 'M60 16C76 16 82 40 82 64C82 88 74 104 60 104C46 104 38 88 38 64C38 40 44 16 60 16Z'
    kernels = ''
    for row in range(7):
        for col in range(3):
            kernels += rect(46 + col * 10, 26 + row * 11, 8, 9, 3, P['goldLight'], P['goldDark'], 1.5)
    husk = 'M38 60C28 74 30 96 52 108C44 92 44 76 48 62ZM82 60C92 74 90 96 68 108C76 92 76 76 72 62Z'
    return (blob(60, 110, 30, 5) + path(cob, P['gold'], 'ink', W) + kernels + path(cob, None, 'ink', W)
            + path(husk, P['leaf'], 'ink', W) + hi(44, 30, 6, 20, 0.5))


def cucumber():
    body = 'M24 86C14 76 20 62 34 52L76 24C90 16 104 24 102 38C100 48 94 54 86 60L46 88C38 94 30 92 24 86Z'
    return (blob(62, 106, 40, 6) + path(body, P['leaf'], 'ink', W)
            + path('M34 70L38 72M50 58L54 61M66 48L70 50M82 38L86 40M44 80L48 82M62 68L66 70M78 56L82 58', None,
                   P['leafDark'], 3)
            + path('M96 30C100 34 100 38 98 42', None, P['leafLight'], 4) + hi(40, 56, 36, 7, 0.45, -33))


def pepper():
    body = 'M60 34C40 26 22 40 24 62C26 86 38 104 52 104C56 104 58 100 60 100C62 100 64 104 68 104C82 104 94 86 96 62C98 40 80 26 60 34Z'
    return (blob() + path(body, P['orange'], 'ink', W) + path('M60 40C58 60 58 84 60 100', None, P['orangeDark'], 3, 0.7)
            + path('M60 34C60 24 66 18 74 16', None, 'ink', 10) + path('M60 34C60 24 66 18 74 16', None, P['leaf'], 5)
            + path('M44 34C50 28 70 28 76 34C70 40 50 40 44 34Z', P['leafDark'], 'ink', 3) + hi(32, 52, 10, 28, 0.5, 10))


# ---------------------------------------------------------------- fast food

def burger():
    return (blob(60, 108, 44, 6)
            + path('M16 82H104C104 96 94 102 84 102H36C26 102 16 96 16 82Z', P['woodLight'], 'ink', W)
            + path('M14 76C24 70 32 84 44 76C54 70 64 84 76 76C86 70 96 82 106 76L106 82H14Z', P['leaf'], 'ink', 3)
            + rect(16, 64, 88, 16, 8, P['woodDark'], 'ink', W)
            + path('M18 64L102 64L90 74L78 64L66 76L54 64L40 74L30 64Z', P['gold'], 'ink', 3)
            + path('M16 60C16 30 36 20 60 20C84 20 104 30 104 60Z', P['wood'], 'ink', W)
            + seeds([(40, 36), (56, 30), (72, 34), (84, 44), (48, 46), (66, 44)], P['butter'], 2.2)
            + hi(28, 30, 20, 8, 0.4, -15))


def pizza():
    slice_ = 'M20 28C44 16 76 16 100 28L60 106Z'
    return (blob(60, 110, 24, 5) + path(slice_, P['gold'], 'ink', W)
            + path('M20 28C44 16 76 16 100 28L96 38C74 28 46 28 24 38Z', P['woodLight'], 'ink', W)
            + circle(48, 48, 8, P['red'], 'ink', 3) + circle(70, 50, 8, P['red'], 'ink', 3)
            + circle(60, 72, 7, P['red'], 'ink', 3) + circle(58, 90, 3, P['goldDark'])
            + path('M40 60C40 64 44 66 46 64M74 66C76 70 80 68 80 64', None, P['goldDark'], 3)
            + hi(34, 24, 22, 5, 0.5))


def hotdog():
    return (blob(60, 106, 46, 6)
            + path('M12 62C8 82 24 94 60 94C96 94 112 82 108 62Z', P['woodLight'], 'ink', W)
            + rect(8, 48, 104, 24, 12, P['velvetLight'], 'ink', W)
            + path('M20 60C28 52 36 68 44 60C52 52 60 68 68 60C76 52 84 68 92 60C96 56 100 58 102 60', None, P['gold'], 5)
            + path('M14 56C10 42 24 38 60 38C96 38 110 42 106 56C104 66 16 66 14 56Z', P['wood'], 'ink', W, 0)
            + path('M12 62C16 76 104 76 108 62', None, 'ink', W) + hi(22, 50, 20, 6, 0.45))


def fries():
    sticks = ''
    for i, (x, h, a) in enumerate([(34, 50, -8), (46, 60, -3), (58, 56, 2), (70, 62, 6), (82, 50, 11), (52, 44, 0), (64, 46, 4)]):
        sticks += g(rect(x - 5, 56 - h, 10, h + 10, 3, P['gold'], 'ink', 3), transform=f'rotate({a} {x} 60)')
    box = 'M26 52H94L86 104H34Z'
    return (blob(60, 108, 32, 5) + sticks + path(box, P['red'], 'ink', W)
            + path('M26 52C40 62 80 62 94 52', None, 'ink', W)
            + path(star_path(60, 82, 12, 5), P['gold'], 'ink', 3) + hi(34, 62, 6, 28, 0.4, 8))


def taco():
    shell = 'M12 94C12 64 34 48 60 48C86 48 108 64 108 94Z'
    return (blob(60, 104, 46, 6)
            + path('M20 76C14 52 30 34 48 40C54 26 72 26 78 36C96 32 108 52 100 76Z', P['leaf'], 'ink', 3)
            + circle(38, 50, 8, P['red'], 'ink', 3) + circle(60, 40, 8, P['red'], 'ink', 3) + circle(82, 48, 8, P['red'],
                                                                                                     'ink', 3)
            + path('M30 58C42 50 78 50 92 60', None, P['goldLight'], 7)
            + path(shell, P['gold'], 'ink', W) + path('M26 92C28 74 42 62 60 60M42 92C44 80 52 72 60 70', None,
                                                      P['goldDark'], 3, 0.7)
            + hi(24, 70, 8, 16, 0.45, 30))


def sandwich():
    return (blob(60, 108, 44, 6)
            + poly([(12, 88), (108, 88), (60, 30)], P['woodLight'], 'ink', W)
            + path('M14 80C26 74 36 86 48 80C60 74 72 86 84 80C94 74 100 82 106 80L108 88H12Z', P['leaf'], 'ink', 3)
            + rect(14, 72, 92, 10, 4, P['pink'], 'ink', 3)
            + path('M18 72H102L90 62H30Z', P['gold'], 'ink', 3)
            + poly([(16, 70), (104, 70), (60, 20)], P['butter'], 'ink', W)
            + poly([(28, 64), (92, 64), (60, 30)], P['cream']) + hi(46, 40, 20, 6, 0.55, -45))


# ---------------------------------------------------------------- desserts

def cupcake():
    cup = 'M28 64H92L84 104H36Z'
    frosting = 'M24 66C14 58 22 44 34 46C32 32 48 26 56 34C60 20 80 22 82 36C96 34 104 52 94 62C90 68 30 70 24 66Z'
    return (blob(60, 108, 30, 5) + path(cup, P['blue'], 'ink', W)
            + path('M42 66L46 104M60 66V104M78 66L74 104', None, P['blueDark'], 3)
            + path(frosting, P['pink'], 'ink', W) + circle(60, 20, 8, P['red'], 'ink', 3)
            + path('M60 12C62 6 66 4 70 4', None, 'ink', 3)
            + rect(40, 48, 8, 4, 2, P['gold']) + rect(64, 40, 8, 4, 2, P['teal']) + rect(76, 54, 8, 4, 2, P['gold'])
            + hi(32, 50, 14, 6, 0.5, -20))


def donut():
    return (blob(60, 104, 42, 7)
            + ellipse(60, 64, 46, 38, P['woodLight'], 'ink', W)
            + path('M18 62C16 40 36 28 60 28C84 28 104 40 102 62C98 68 96 72 90 70C86 78 80 74 76 78C70 82 66 76 60 80'
                   'C54 76 48 82 42 78C36 72 32 78 28 72C22 72 20 68 18 62Z', P['pink'], 'ink', W)
            + ellipse(60, 58, 14, 10, 'white', 'ink', W)
            + rect(36, 42, 10, 4, 2, P['gold'], extra='transform="rotate(30 41 44)"')
            + rect(72, 40, 10, 4, 2, P['teal'], extra='transform="rotate(-20 77 42)"')
            + rect(82, 56, 10, 4, 2, P['white'], extra='transform="rotate(60 87 58)"')
            + rect(38, 60, 10, 4, 2, P['teal'], extra='transform="rotate(-40 43 62)"')
            + hi(30, 36, 18, 6, 0.45, -20))


def icecream():
    cone = 'M38 56L60 110L82 56Z'
    return (path(cone, P['wood'], 'ink', W) + path('M44 70L74 60M50 84L78 72M42 62L66 96M56 58L72 88', None, P['woodDark'], 3)
            + path(cone, None, 'ink', W)
            + circle(46, 50, 18, P['mint'], 'ink', W) + circle(74, 50, 18, P['pink'], 'ink', W)
            + circle(60, 32, 18, P['cream'], 'ink', W) + circle(60, 12, 6, P['red'], 'ink', 3)
            + hi(48, 22, 10, 6, 0.6, -20) + hi(36, 42, 8, 6, 0.6, -20))


def cake():
    return (blob(60, 106, 44, 6)
            + poly([(14, 62), (98, 50), (106, 96), (20, 100)], P['woodLight'], 'ink', W)
            + path('M16 80L102 72', None, P['pink'], 7) + path('M16 80L102 72', None, 'ink', 2, 0.4)
            + path('M14 62C30 56 44 66 56 58C68 52 84 62 98 50L96 44C80 36 30 44 14 56Z', P['cream'], 'ink', W)
            + path('M16 62C18 70 24 68 26 62M44 62C46 72 52 70 52 62', P['cream'], 'ink', 3)
            + circle(58, 34, 10, P['red'], 'ink', 3) + path('M58 26C60 18 66 14 72 16', None, 'ink', 3)
            + hi(26, 66, 20, 5, 0.5, -6))


def cookie():
    chips = [(40, 44), (62, 36), (80, 52), (46, 70), (70, 74), (58, 56), (84, 78), (34, 60)]
    return (blob(60, 104, 40, 6) + circle(60, 62, 42, P['wood'], 'ink', W)
            + circle(60, 62, 34, None, P['woodLight'], 3, 0.6)
            + ''.join(circle(x, y, 5, P['mouth'], 'ink', 2) for x, y in chips) + hi(32, 36, 16, 6, 0.45, -35))


def lollipop():
    spiral = ''
    for i in range(5):
        r = 36 - i * 7
        spiral += circle(60, 46, r, P['pink'] if i % 2 == 0 else 'white')
    return (rect(56, 70, 8, 42, 4, 'white', 'ink', 3) + spiral + circle(60, 46, 36, None, 'ink', W)
            + path('M60 46C68 36 56 24 46 30C32 38 40 60 56 62C76 64 86 44 80 30', None, P['pinkDark'], 4)
            + hi(36, 24, 16, 8, 0.55, -30))


# ---------------------------------------------------------------- meals

def plate_base(cx=60, cy=80, rx=52, ry=24, col='white'):
    return (ellipse(cx, cy + 6, rx, ry, 'ink', opacity=0.18) + ellipse(cx, cy, rx, ry, P.get(col, col), 'ink', W)
            + ellipse(cx, cy - 2, rx * 0.72, ry * 0.62, None, P['greyLight'], 3))


def spaghetti():
    noodles = ''
    for i, (x, y) in enumerate([(40, 60), (54, 52), (70, 54), (82, 64), (48, 72), (66, 70)]):
        noodles += path(f'M{x - 14} {y}C{x - 8} {y - 10} {x + 8} {y + 10} {x + 14} {y - 2}', None, P['goldDark'], 9)
        noodles += path(f'M{x - 14} {y}C{x - 8} {y - 10} {x + 8} {y + 10} {x + 14} {y - 2}', None, P['butter'], 5)
    return (plate_base() + path('M24 70C24 46 40 36 60 36C80 36 96 46 96 70C88 80 32 80 24 70Z', P['butter'], 'ink', W)
            + noodles + circle(48, 46, 8, P['woodDark'], 'ink', 3) + circle(70, 44, 8, P['woodDark'], 'ink', 3)
            + path('M52 40C56 30 70 30 74 38C70 46 58 48 52 40Z', P['red'], 'ink', 3) + leaf(62, 32, 12, -60))


def sushi():
    def roll(cx, cy):
        return (ellipse(cx, cy + 10, 20, 10, P['navy'], 'ink', W) + rect(cx - 20, cy - 6, 40, 16, 0, P['navy'])
                + path(f'M{cx - 20} {cy - 6}V{cy + 10}M{cx + 20} {cy - 6}V{cy + 10}', None, 'ink', W)
                + ellipse(cx, cy - 6, 20, 10, 'white', 'ink', W) + ellipse(cx, cy - 6, 8, 4, P['orange']))
    nigiri = (ellipse(60, 52, 26, 12, 'white', 'ink', W)
              + path('M32 48C40 34 80 34 88 48C82 56 38 56 32 48Z', P['orange'], 'ink', W)
              + path('M44 42L50 50M58 40L62 50M72 42L74 50', None, 'white', 3, 0.8))
    return plate_base(60, 86, 52, 22, 'steel') + nigiri + roll(38, 78) + roll(82, 78)


def soup():
    return (ellipse(60, 100, 46, 8, 'ink', opacity=0.18)
            + path('M14 56C14 84 34 100 60 100C86 100 106 84 106 56Z', P['blue'], 'ink', W)
            + path('M20 70C34 76 86 76 100 70', None, P['blueLight'], 4)
            + ellipse(60, 56, 46, 14, P['orange'], 'ink', W)
            + circle(44, 54, 5, P['leaf'], 'ink', 2) + circle(70, 52, 5, P['red'], 'ink', 2) + circle(58, 60, 4, P['gold'],
                                                                                                  'ink', 2)
            + path('M44 36C38 28 50 22 44 12M62 36C56 28 68 22 62 12M80 36C74 28 86 22 80 12', None, 'white', 5, 0.8)
            + path('M44 36C38 28 50 22 44 12M62 36C56 28 68 22 62 12M80 36C74 28 86 22 80 12', None, P['greyDark'], 2, 0.6))


def chicken():
    meat = 'M70 30C96 26 108 52 96 74C86 92 58 94 46 82C40 76 42 66 50 60C52 44 58 32 70 30Z'
    return (plate_base(58, 88, 50, 20)
            + path('M50 62L24 86', None, 'ink', 18) + path('M50 62L24 86', None, 'white', 10)
            + circle(20, 84, 9, 'white', 'ink', W) + circle(26, 92, 9, 'white', 'ink', W)
            + path(meat, P['woodDark'], 'ink', W) + path('M62 46C74 40 88 46 92 58', None, P['wood'], 6)
            + hi(66, 38, 16, 6, 0.4, -15))


def ricebowl():
    return (ellipse(60, 102, 44, 7, 'ink', opacity=0.18)
            + path('M16 58C16 86 36 102 60 102C84 102 104 86 104 58Z', P['red'], 'ink', W)
            + path('M30 80C44 88 76 88 90 80', None, 'white', 4, 0.7)
            + path('M14 58C16 40 36 32 60 32C84 32 104 40 106 58Z', 'white', 'ink', W)
            + ellipse(46, 46, 12, 8, P['orange'], 'ink', 3) + ellipse(74, 44, 12, 8, P['leaf'], 'ink', 3)
            + ellipse(60, 40, 8, 6, P['gold'], 'ink', 3)
            + path('M74 28L100 6M82 32L106 12', None, 'ink', 6) + path('M74 28L100 6M82 32L106 12', None, P['wood'], 3))


def breakfast():
    return (plate_base(60, 72, 54, 30)
            + path('M30 62C24 48 40 40 50 46C58 38 74 42 72 54C80 62 70 78 56 76C44 82 28 76 30 62Z', 'white', 'ink', W)
            + circle(52, 60, 11, P['gold'], 'ink', 3)
            + path('M74 78C84 70 92 74 100 66', None, 'ink', 12) + path('M74 78C84 70 92 74 100 66', None, P['velvetLight'], 7)
            + path('M70 88C80 82 88 86 96 78', None, 'ink', 12) + path('M70 88C80 82 88 86 96 78', None, P['velvetLight'], 7)
            + hi(46, 54, 6, 4, 0.8))


# ---------------------------------------------------------------- drinks

def glass(fill, level=40, straw=None, extra=''):
    outer = 'M30 24H90L82 104H38Z'
    inner = f'M{f(30 + level * 0.1)} {f(24 + level)}H{f(90 - level * 0.1)}L82 104H38Z'
    out = (blob(60, 108, 28, 5) + path(outer, P['blueLight'], 'ink', W, 0.9) + path(inner, P.get(fill, fill)))
    if straw:
        out += path('M64 70L78 10H92', None, 'ink', 9) + path('M64 70L78 10H92', None, P[straw], 5)
    return out + extra + path(outer, None, 'ink', W) + hi(36, 32, 7, 50, 0.55)


def milk():
    carton = 'M30 40L44 20H76L90 40V104H30Z'
    return (blob(60, 108, 32, 5) + path(carton, 'white', 'ink', W) + path('M30 40H90M44 20L60 40L76 20', None, 'ink', 3)
            + rect(30, 58, 60, 30, 0, P['blue']) + path(carton, None, 'ink', W)
            + ellipse(46, 74, 8, 6, 'white') + ellipse(72, 68, 6, 5, 'white') + rect(52, 10, 16, 10, 3, P['blue'], 'ink', 3)
            + hi(36, 44, 6, 12, 0.5))


def juice():
    return glass('orange', 30, 'red', circle(82, 28, 14, P['gold'], 'ink', 3) + circle(82, 28, 9, P['goldLight']))


def smoothie():
    return glass('pink', 26, 'leaf', circle(60, 40, 8, P['red'], 'ink', 3)
                 + path('M60 32C62 26 66 24 70 24', None, 'ink', 3))


def soda():
    can = 'M34 22H86V104H34Z'
    return (blob(60, 108, 30, 5) + path(can, P['red'], 'ink', W) + rect(34, 22, 52, 12, 4, P['steel'], 'ink', 3)
            + rect(34, 92, 52, 12, 4, P['steel'], 'ink', 3)
            + path('M36 70C48 56 70 78 84 60', None, 'white', 7)
            + path(star_path(60, 54, 9, 4), P['gold'], 'ink', 2) + rect(52, 14, 16, 8, 3, P['steelDark'], 'ink', 2.5)
            + hi(40, 38, 7, 44, 0.45))


def cocoa():
    mug = 'M24 38H84V92C84 100 78 106 70 106H38C30 106 24 100 24 92Z'
    return (ellipse(56, 108, 36, 6, 'ink', opacity=0.18)
            + path('M84 50C102 48 102 84 84 82', None, 'ink', 14) + path('M84 50C102 48 102 84 84 82', None, P['pink'], 8)
            + path(mug, P['pink'], 'ink', W) + ellipse(54, 40, 30, 7, P['woodDark'], 'ink', 3)
            + circle(46, 36, 7, 'white', 'ink', 2.5) + circle(60, 34, 7, 'white', 'ink', 2.5)
            + path(heart_path(54, 72, 10), P['white'], None, opacity=0.8)
            + path('M40 24C34 16 46 12 40 2M60 24C54 16 66 12 60 2', None, P['greyDark'], 4, 0.6) + hi(30, 50, 6, 30, 0.45))


def lemonade():
    return glass('butter', 22, 'blue', ellipse(48, 52, 10, 10, P['gold'], 'ink', 2.5) + ellipse(70, 70, 9, 9, P['gold'], 'ink', 2.5)
                 + rect(56, 40, 12, 12, 3, 'white', None, opacity=0.7) + rect(44, 76, 12, 12, 3, 'white', None, opacity=0.7))


# ---------------------------------------------------------------- the mixer's meals

def fruitsalad():
    return (ellipse(60, 104, 44, 7, 'ink', opacity=0.18)
            + path('M14 56C14 84 34 102 60 102C86 102 106 84 106 56Z', P['sky'], 'ink', W)
            + path('M24 74C40 84 80 84 96 74', None, 'white', 4, 0.7)
            + circle(40, 50, 12, P['red'], 'ink', 3) + circle(62, 44, 12, P['gold'], 'ink', 3)
            + circle(82, 50, 11, P['leaf'], 'ink', 3) + circle(52, 56, 10, P['orange'], 'ink', 3)
            + circle(72, 58, 9, P['velvet'], 'ink', 3) + ellipse(60, 58, 46, 8, None, 'ink', W)
            + leaf(64, 34, 14, -70))


def gardensalad():
    leaves = ''
    for x, y, a in [(34, 52, -140), (52, 44, -110), (70, 44, -70), (86, 52, -40), (44, 56, -160), (76, 56, -20)]:
        leaves += leaf(x, y + 6, 22, a)
    return (ellipse(60, 104, 44, 7, 'ink', opacity=0.18) + leaves
            + path('M14 58C14 86 34 102 60 102C86 102 106 86 106 58Z', 'white', 'ink', W)
            + path('M22 76C38 86 82 86 98 76', None, P['leafLight'], 5)
            + circle(44, 52, 8, P['red'], 'ink', 3) + circle(72, 50, 8, P['red'], 'ink', 3)
            + rect(56, 44, 12, 10, 3, P['butter'], 'ink', 2.5) + ellipse(60, 58, 46, 8, None, 'ink', W))


def pancakes():
    stack = ''
    for i in range(4):
        y = 84 - i * 12
        stack += ellipse(60, y, 42, 12, P['wood'], 'ink', W) + path(f'M20 {y}C30 {y + 8} 90 {y + 8} 100 {y}', None,
                                                                    P['woodLight'], 3)
    return (plate_base(60, 92, 54, 18) + stack
            + path('M34 46C40 40 80 40 86 46C84 58 78 62 74 66C72 58 50 58 46 64C42 58 34 54 34 46Z', P['goldDark'], 'ink', 3)
            + rect(50, 30, 20, 12, 3, P['butter'], 'ink', 3) + hi(40, 74, 18, 4, 0.5))


def omelette():
    return (plate_base(60, 78, 54, 26)
            + path('M16 74C16 50 40 40 60 40C80 40 104 50 104 74C90 84 30 84 16 74Z', P['gold'], 'ink', W)
            + path('M18 74C32 66 88 66 102 74', None, P['goldDark'], 3)
            + circle(44, 56, 6, P['red'], 'ink', 2.5) + circle(70, 52, 6, P['red'], 'ink', 2.5)
            + circle(58, 62, 4, P['leaf'], 'ink', 2) + circle(82, 60, 4, P['leaf'], 'ink', 2) + hi(34, 48, 20, 5, 0.5, -10))


def fishplate():
    body = 'M22 70C34 50 70 44 88 64L104 52V88L88 76C70 96 34 90 22 70Z'
    return (plate_base(60, 80, 54, 24, 'sky') + path(body, P['orange'], 'ink', W)
            + path('M46 58C50 64 50 76 46 82M60 56C64 64 64 78 60 84', None, P['orangeDark'], 3)
            + circle(34, 66, 4, 'ink') + leaf(72, 52, 14, -40) + path('M78 84C84 80 92 84 96 80', None, P['gold'], 5)
            + hi(30, 60, 12, 4, 0.6, -20))


def milkshake():
    return glass('pinkLight', 36, 'pink', path('M28 26C24 10 44 6 50 14C54 2 76 4 74 16C88 10 98 22 90 30Z', 'white', 'ink', 3)
                 + circle(62, 6, 6, P['red'], 'ink', 2.5) + rect(36, 60, 48, 6, 3, P['pink'], opacity=0.7))


# ---------------------------------------------------------------- ingredients

def egg():
    return (blob(60, 106, 28, 5) + path('M60 14C38 14 26 50 26 72C26 94 42 104 60 104C78 104 94 94 94 72C94 50 82 14 60 14Z',
                                         P['cream'], 'ink', W)
            + hi(38, 40, 12, 30, 0.7, 15) + path('M44 88C52 96 66 96 76 90', None, P['sand'], 4))


def milk_bottle():
    bottle = 'M46 12H74V30C86 40 88 50 88 62V98C88 104 84 106 78 106H42C36 106 32 104 32 98V62C32 50 34 40 46 30Z'
    return (blob(60, 108, 30, 5) + path(bottle, 'white', 'ink', W) + rect(44, 6, 32, 12, 4, P['blue'], 'ink', 3)
            + rect(32, 62, 56, 26, 0, P['blueLight']) + path(bottle, None, 'ink', W)
            + path(heart_path(60, 74, 7), P['blue']) + hi(38, 40, 7, 50, 0.6))


def flour():
    bag = 'M28 34C28 26 34 22 40 24L60 30L80 24C86 22 92 26 92 34L96 98C96 104 92 106 86 106H34C28 106 24 104 24 98Z'
    return (blob(60, 108, 36, 5) + path(bag, P['cream'], 'ink', W)
            + path('M30 30C40 22 50 36 60 26C70 36 80 22 90 30', None, 'ink', 3)
            + rect(36, 56, 48, 34, 10, P['sand'], 'ink', 3)
            + path('M60 62V84M52 68C56 64 58 68 60 72C62 68 64 64 68 68M52 78C56 74 58 78 60 82C62 78 64 74 68 78', None,
                   P['woodDark'], 3)
            + hi(34, 42, 7, 34, 0.6))


def sugar():
    def cube(x, y):
        return (poly([(x, y), (x + 26, y - 10), (x + 50, y), (x + 24, y + 10)], 'white', 'ink', 3)
                + poly([(x, y), (x + 24, y + 10), (x + 24, y + 40), (x, y + 30)], P['greyLight'], 'ink', 3)
                + poly([(x + 24, y + 10), (x + 50, y), (x + 50, y + 30), (x + 24, y + 40)], P['grey'], 'ink', 3))
    return (blob(60, 106, 40, 6) + cube(14, 62) + cube(56, 64) + cube(36, 30)
            + circle(30, 28, 3, P['sky']) + circle(92, 44, 2.5, P['sky']) + circle(100, 60, 2, P['sky']))


def butter():
    return (blob(60, 104, 44, 6) + path('M10 80L20 66H100L110 80V92H10Z', P['blueLight'], 'ink', W)
            + poly([(24, 50), (80, 42), (100, 60), (44, 70)], P['butter'], 'ink', W)
            + poly([(24, 50), (44, 70), (44, 80), (24, 62)], P['gold'], 'ink', W)
            + poly([(44, 70), (100, 60), (100, 70), (44, 80)], P['goldLight'], 'ink', W)
            + path('M34 52L64 48', None, 'white', 5, 0.7))


def cheese():
    wedge = [(14, 74), (96, 40), (106, 80), (24, 100)]
    holes = [(40, 80, 7), (66, 70, 9), (88, 76, 6), (56, 90, 5)]
    return (blob(60, 106, 44, 6) + poly(wedge, P['gold'], 'ink', W) + poly([(14, 74), (96, 40), (104, 52), (24, 82)],
                                                                          P['butter'], 'ink', W)
            + ''.join(ellipse(x, y, r, r * 0.8, P['goldDark'], 'ink', 2) for x, y, r in holes)
            + path('M30 72L80 52', None, 'white', 4, 0.6))


def fish():
    body = 'M14 62C30 34 74 30 92 56L110 40V84L92 68C74 94 30 90 14 62Z'
    return (blob(60, 104, 40, 6) + path(body, P['blue'], 'ink', W)
            + path('M40 44C46 54 46 70 40 80M56 40C62 52 62 72 56 84', None, P['blueDark'], 3)
            + path('M60 40C66 30 78 30 84 40', P['blueLight'], 'ink', 3) + circle(28, 58, 5, 'white', 'ink', 2)
            + circle(28, 58, 2, 'ink') + hi(22, 62, 24, 5, 0.5, 20))


def lettuce():
    out = blob(60, 104, 40, 6)
    for x, y, r, col in [(38, 66, 28, 'leafDark'), (82, 66, 28, 'leafDark'), (60, 58, 32, 'leaf'), (44, 78, 24, 'leaf'),
                         (76, 78, 24, 'leaf'), (60, 80, 22, 'leafLight')]:
        out += path(f'M{x - r} {y}C{x - r} {y - r} {x + r} {y - r} {x + r} {y}C{x + r * 0.6} {y + r * 0.4} {x - r * 0.6} '
                    f'{y + r * 0.4} {x - r} {y}Z', P[col], 'ink', 3)
    return out + path('M60 84V44M60 64L46 52M60 64L74 52', None, P['leafLight'], 3) + hi(40, 40, 14, 6, 0.45, -30)


def chocolate():
    bar = rect(22, 20, 76, 88, 10, P['woodDark'], 'ink', W)
    squares = ''.join(rect(30 + c * 24, 28 + r * 24, 20, 20, 4, P['mouth'], 'ink', 2.5) for r in range(3) for c in range(3))
    wrap = path('M18 76H102V104C102 108 98 110 94 110H26C22 110 18 108 18 104Z', P['red'], 'ink', W)
    return (blob(60, 112, 36, 5) + bar + squares + wrap + rect(18, 74, 84, 8, 0, P['gold'], 'ink', 3)
            + hi(30, 30, 6, 24, 0.35))


FOODS = {
    'apple': apple, 'banana': banana, 'strawberry': strawberry, 'pear': pear, 'cherries': cherries,
    'watermelon': watermelon, 'carrot': carrot, 'tomato': tomato, 'broccoli': broccoli, 'corn': corn,
    'cucumber': cucumber, 'pepper': pepper, 'burger': burger, 'pizza': pizza, 'hotdog': hotdog, 'fries': fries,
    'taco': taco, 'sandwich': sandwich, 'cupcake': cupcake, 'donut': donut, 'icecream': icecream, 'cake': cake,
    'cookie': cookie, 'lollipop': lollipop, 'spaghetti': spaghetti, 'sushi': sushi, 'soup': soup,
    'chicken': chicken, 'ricebowl': ricebowl, 'breakfast': breakfast, 'milk': milk, 'juice': juice,
    'smoothie': smoothie, 'soda': soda, 'cocoa': cocoa, 'lemonade': lemonade,
}
MIXER_MEALS = {
    'fruitsalad': fruitsalad, 'gardensalad': gardensalad, 'pancakes': pancakes, 'omelette': omelette,
    'fishplate': fishplate, 'milkshake': milkshake,
}
INGREDIENTS = {
    'egg': egg, 'milk': milk_bottle, 'flour': flour, 'sugar': sugar, 'butter': butter, 'cheese': cheese,
    'fish': fish, 'lettuce': lettuce, 'chocolate': chocolate,
}


def generate():
    for name, draw in FOODS.items():
        write(f'food/{name}.svg', svg(S, S, draw()))
    for name, draw in MIXER_MEALS.items():
        write(f'food/mixer/{name}.svg', svg(S, S, draw()))
    for name, draw in INGREDIENTS.items():
        write(f'food/ingredients/{name}.svg', svg(S, S, draw()))
