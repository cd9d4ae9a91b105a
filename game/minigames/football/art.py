"""Football's art (assets/art/minigames/football): the table seen from above (green felt with its lines, a
goal at each end, the wooden rim, the playroom floor round it), the two paddles (the cat in a yellow and in
a blue jersey, seen from above) and the ball. Sizes are the world's pixels: the camera shows 54 px per unit,
and the table's lines lie where the scene puts its walls and goals.
Run tools/art/gen_art.py after a change."""
import math

import artkit
from artkit import P, LINE_M, LINE_S, LINE_L, rect, circle, ellipse, path, poly, g, f, svg, star_path

PPU = 54
HALF_W, HALF_H = 10.8 * PPU, 4.5 * PPU      # the felt's inner edges
MOUTH = 1.8 * PPU                           # half the goal mouth
GOAL_BACK = 11.6 * PPU                      # the net's back from the middle
RIM = 0.55 * PPU                            # the wooden rim's width


def write(name, content):
    artkit.write(f'minigames/football/{name}.svg', content)


def table():
    """1600 x 860, the middle of the table at the middle of the picture, wide enough for the widest phone."""
    w, h = 1600, 860
    cx, cy = w / 2, h / 2
    x0, x1, y0, y1 = cx - HALF_W, cx + HALF_W, cy - HALF_H, cy + HALF_H
    body = rect(0, 0, w, h, 0, P['cream'])
    # the playroom floor: soft boards
    for k, y in enumerate(range(0, h, 64)):
        body += rect(0, y + 60, w, 4, 0, P['sand'], opacity=0.8)
        for x in range(-200 + (k % 3) * 140, w, 420):
            body += rect(x, y, 4, 60, 0, P['sand'], opacity=0.7)
    # the table's shadow, rim and legs' feet
    def outline(pad):
        return (f'M{f(x0 - pad)} {f(y0 - pad)}H{f(x1 + pad)}V{f(cy - MOUTH - pad)}H{f(cx + GOAL_BACK + pad)}'
                f'V{f(cy + MOUTH + pad)}H{f(x1 + pad)}V{f(y1 + pad)}H{f(x0 - pad)}V{f(cy + MOUTH + pad)}'
                f'H{f(cx - GOAL_BACK - pad)}V{f(cy - MOUTH - pad)}H{f(x0 - pad)}Z')
    body += g(path(outline(RIM + 6), P['ink']), transform='translate(0 14)', opacity=0.18)
    body += path(outline(RIM + 6), P['woodDark'], 'ink', LINE_L)
    body += path(outline(RIM - 2), P['wood'])
    body += path(f'M{f(x0 - RIM + 8)} {f(y0 - RIM + 10)}H{f(x1 + RIM - 8)}', None, P['woodLight'], 6, opacity=0.8)
    for x in (x0 - RIM / 2, x1 + RIM / 2):
        for y in (y0 - RIM / 2, y1 + RIM / 2):
            body += circle(x, y, 7, P['woodLight'], 'ink', LINE_S)
    # the felt in stripes
    body += path(outline(0), P['leaf'], 'ink', LINE_M)
    stripe = (x1 - x0) / 12
    for i in range(1, 12, 2):
        body += rect(x0 + i * stripe, y0, stripe, y1 - y0, 0, P['leafLight'], opacity=0.35)
    # the goals' nets, each in its side's colour: yellow defends the left, blue the right
    for side, col, dark in ((-1, 'goldLight', 'goldDark'), (1, 'blueLight', 'blueDark')):
        gx0, gx1 = (cx - GOAL_BACK, x0) if side < 0 else (x1, cx + GOAL_BACK)
        body += rect(gx0, cy - MOUTH, gx1 - gx0, 2 * MOUTH, 0, P[col], 'ink', LINE_S)
        for x in range(int(gx0) + 10, int(gx1), 10):
            body += path(f'M{x} {f(cy - MOUTH)}V{f(cy + MOUTH)}', None, P[dark], 1.5, opacity=0.7)
        for y in range(int(cy - MOUTH) + 10, int(cy + MOUTH), 10):
            body += path(f'M{f(gx0)} {y}H{f(gx1)}', None, P[dark], 1.5, opacity=0.7)
    # the lines
    lw = 5
    line_col = 'white'
    body += rect(x0 + 10, y0 + 10, x1 - x0 - 20, y1 - y0 - 20, 14, None, line_col, lw, opacity=0.85)
    body += path(f'M{f(cx)} {f(y0 + 10)}V{f(y1 - 10)}', None, line_col, lw, opacity=0.85)
    body += circle(cx, cy, 1.6 * PPU, None, line_col, lw, opacity=0.85) + circle(cx, cy, 8, line_col, opacity=0.9)
    for side in (-1, 1):
        edge = x0 + 10 if side < 0 else x1 - 10
        box_w, box_h = 2.6 * PPU, 3.0 * PPU
        bx = edge if side < 0 else edge - box_w
        body += rect(bx, cy - box_h, box_w, 2 * box_h, 0, None, line_col, lw, opacity=0.85)
        small_w, small_h = 1.1 * PPU, 1.9 * PPU
        sx = edge if side < 0 else edge - small_w
        body += rect(sx, cy - small_h, small_w, 2 * small_h, 0, None, line_col, lw, opacity=0.85)
        spot = edge - side * 1.9 * PPU
        body += circle(spot, cy, 6, line_col, opacity=0.9)
        arc_x = edge - side * box_w
        body += path(f'M{f(arc_x)} {f(cy - 0.9 * PPU)}A{f(1.2 * PPU)} {f(1.2 * PPU)} 0 0 {1 if side < 0 else 0} {f(arc_x)} {f(cy + 0.9 * PPU)}',
                     None, line_col, lw, opacity=0.85)
    # the posts at the goal mouths
    for x in (x0, x1):
        for y in (cy - MOUTH, cy + MOUTH):
            body += circle(x, y, 9, 'white', 'ink', LINE_S)
    # a few paw prints on the floor
    for k, (x, y) in enumerate(((90, 90), (1480, 120), (120, 760), (1520, 770), (760, 40), (820, 820))):
        paw = (ellipse(0, 6, 11, 9, P['sandDark']) + circle(-11, -7, 4.5, P['sandDark']) + circle(-4, -13, 4.5, P['sandDark'])
               + circle(4, -13, 4.5, P['sandDark']) + circle(11, -7, 4.5, P['sandDark']))
        body += g(paw, transform=f'translate({x} {y}) rotate({(k * 61) % 360})', opacity=0.7)
    return svg(w, h, body)


def paddle(team, dark, light):
    """100 x 100, the paddle's middle at (50, 54) (the scene's pivot): the cat from above in its team's
    jersey, its ears poking up, a blob shadow beneath; the collider's radius is 32 px."""
    cx, cy = 50, 54
    body = ellipse(cx, cy + 10, 34, 30, P['ink'], opacity=0.18)
    # the jersey: a round body with a darker lip, a white stripe across
    body += circle(cx, cy + 5, 32, P[dark], 'ink', LINE_M)
    body += circle(cx, cy, 32, P[team], 'ink', LINE_M)
    body += path(f'M{cx - 30} {cy + 10}Q{cx} {cy + 18} {cx + 30} {cy + 10}', None, 'white', 5, opacity=0.8)
    # the head with its ears
    for sx in (-1, 1):
        body += poly([(cx + sx * 20, cy - 10), (cx + sx * 24, cy - 38), (cx + sx * 4, cy - 22)], P['fur'], 'ink', LINE_S)
        body += poly([(cx + sx * 18, cy - 16), (cx + sx * 21, cy - 32), (cx + sx * 9, cy - 22)], P['earInner'])
    body += circle(cx, cy - 6, 21, P['fur'], 'ink', LINE_S)
    body += path(f'M{cx - 7} {cy - 26}Q{cx - 5} {cy - 20} {cx - 7} {cy - 15}M{cx} {cy - 27}V{cy - 17}'
                 f'M{cx + 7} {cy - 26}Q{cx + 5} {cy - 20} {cx + 7} {cy - 15}', None, P['furStripe'], 3)
    for sx in (-1, 1):
        body += circle(cx + sx * 8, cy - 6, 3.6, P['eyeDark']) + circle(cx + sx * 8 - 1, cy - 7.5, 1.3, 'white')
        body += ellipse(cx + sx * 14, cy + 2, 4, 2.5, P['blush'], opacity=0.7)
    body += ellipse(cx, cy + 1, 3, 2, P['nose'])
    body += path(f'M{cx - 5} {cy + 5}Q{cx - 2.5} {cy + 8} {cx} {cy + 5}Q{cx + 2.5} {cy + 8} {cx + 5} {cy + 5}', None, 'ink', 2)
    # paws on the jersey's front
    for sx in (-1, 1):
        body += ellipse(cx + sx * 22, cy + 22, 7, 6, P['furLight'], 'ink', 2.5)
    body += ellipse(cx - 16, cy + 14, 7, 3, 'white', opacity=0.45)
    return svg(100, 100, body)


def ball():
    """44 x 44, a black-and-white ball in ink and white, radius 19 (the collider's 0.35 units)."""
    cx = cy = 22
    r = 19
    body = circle(cx, cy, r, 'white', 'ink', LINE_S)
    body += path(star_path(cx, cy, 6.5, 5.3, 5), P['ink'])
    for k in range(5):
        a = math.radians(-90 + k * 72)
        body += path(f'M{f(cx + math.cos(a) * 6)} {f(cy + math.sin(a) * 6)}L{f(cx + math.cos(a) * r)} {f(cy + math.sin(a) * r)}',
                     None, 'ink', 1.6)
        b = math.radians(-90 + k * 72 + 36)
        body += path(star_path(cx + math.cos(b) * 14.5, cy + math.sin(b) * 14.5, 4.4, 3.6, 5, rot=-90 + k * 72 + 36), P["ink"])
    body += circle(cx, cy, r, None, 'ink', LINE_S)
    body += ellipse(cx - 7, cy - 9, 6, 3, 'white', opacity=0.5)
    return svg(44, 44, body)


def generate():
    write('table', table())
    write('paddle_yellow', paddle('gold', 'goldDark', 'goldLight'))
    write('paddle_blue', paddle('blue', 'blueDark', 'blueLight'))
    write('ball', ball())
