"""Drop the ball's art (assets/art/minigames/droptheball): the playroom wall with its rising tracks, the top
line and the toy box at the bottom, the numbered balls and the gem ball, the numbers 1 to 6, the pet curled
into a ball, the aiming arrow, the finger's marker and the cross on a ball that crossed the line. Sizes are
the world's pixels: the camera shows 100 px per unit. Run tools/art/gen_art.py after a change."""
import artkit
from artkit import P, LINE_M, LINE_S, rect, circle, ellipse, path, poly, g, f, svg, text, sparkle_path

W = LINE_M

# Where things lie on the 720 x 1280 screen (the camera looks at world y 0.6): keep in step with the scene.
PX = 100
CAM_Y = 0.6
COLUMNS = (-2.4, -0.8, 0.8, 2.4)
TOP_LINE = 5.0
FLOOR = -3.9


def sy(world_y):
    return 640 - (world_y - CAM_Y) * PX


def sx(world_x):
    return 360 + world_x * PX


NUMBER_COLOURS = {1: 'greenDark', 2: 'blueDark', 3: 'purpleDark', 4: 'orangeDark', 5: 'pinkDark', 6: 'redDark'}


def write(name, content):
    artkit.write(f'minigames/droptheball/{name}.svg', content)


def background():
    """The playroom: a striped wall, a soft track behind each column, the dashed top line, the side rails and
    the toy box the pet's ball drops into."""
    w, h = 720, 1280
    body = rect(0, 0, w, h, 0, P['lilac'])
    for x in range(0, w, 80):
        body += rect(x, 0, 40, h, 0, 'white', opacity=0.16)
    # the tracks the balls rise in
    for cx in COLUMNS:
        x = sx(cx)
        body += rect(x - 56, sy(TOP_LINE) + 10, 112, sy(FLOOR) - sy(TOP_LINE) - 40, 56, 'white', opacity=0.28)
    # the line no ball may cross
    y = sy(TOP_LINE)
    body += rect(0, y - 5, w, 10, 5, P['red'], opacity=0.25)
    for x in range(10, w, 44):
        body += rect(x, y - 4, 26, 8, 4, P['red'], 'ink', 2)
    # side rails the pet's ball bounces off
    for x in (0, w - 14):
        body += rect(x, 0, 14, h, 0, P['woodDark']) + rect(x + 3, 0, 8, h, 0, P['wood'])
    # the floor and the toy box
    fy = sy(FLOOR)
    body += rect(0, fy + 60, w, h - fy - 60, 0, P['woodLight']) + rect(0, fy + 60, w, 8, 0, P['woodDark'], opacity=0.5)
    for x in range(0, w, 120):
        body += rect(x, fy + 68, 4, h, 0, P['woodDark'], opacity=0.25)
    body += rect(40, fy - 6, w - 80, 30, 14, P['orangeDark'], 'ink', W)
    body += path(f'M52 {f(fy + 20)}H{f(w - 52)}L{f(w - 84)} {f(fy + 150)}H84Z', P['orange'], 'ink', W)
    body += rect(200, fy + 56, 320, 44, 22, P['orangeLight'], 'ink', LINE_S)
    for k, col in enumerate(('pink', 'mint', 'butter', 'sky')):
        body += circle(250 + k * 74, fy + 78, 14, P[col], 'ink', LINE_S)
    return svg(w, h, body)


def numbered_ball():
    """A rising ball, 90 px: a soft cream face for its number."""
    body = (circle(45, 48, 41, P['ink'], opacity=0.18) + circle(45, 45, 41, P['paper'], 'ink', W)
            + circle(45, 45, 33, None, P['sand'], 4) + ellipse(30, 26, 13, 7, 'white', opacity=0.7,
                                                              extra='transform="rotate(-30 30 26)"'))
    return svg(90, 90, body)


def gem_ball():
    """A ball that pays a gem: lilac, with gem facets round its number."""
    body = (circle(45, 48, 41, P['ink'], opacity=0.18) + circle(45, 45, 41, P['purpleLight'], 'ink', W)
            + circle(45, 45, 33, None, P['purple'], 4))
    for k in range(6):
        body += g(poly([(0, -40), (5, -34), (0, -28), (-5, -34)], P['purple'], 'ink', 1.5),
                  transform=f'translate(45 45) rotate({k * 60 + 30})')
    body += ellipse(30, 26, 13, 7, 'white', opacity=0.7, extra='transform="rotate(-30 30 26)"')
    body += path(sparkle_path(70, 20, 9), 'white', 'ink', 1.5)
    return svg(90, 90, body)


def number(n):
    """A ball's number, 60 x 60, drawn over the ball's face."""
    return svg(60, 60, text(30, 48, str(n), 46, P[NUMBER_COLOURS[n]], 'white', 8))


def pet_ball():
    """The pet curled up into a ball, 56 px across (drawn on a 48 grid): fur, ears, a content face."""
    body = poly([(9, 16), (10, 2), (20, 9)], P['fur'], 'ink', LINE_S) + poly([(39, 16), (38, 2), (28, 9)], P['fur'], 'ink', LINE_S)
    body += poly([(12, 12), (12, 6), (17, 10)], P['earInner']) + poly([(36, 12), (36, 6), (31, 10)], P['earInner'])
    body += circle(24, 25, 20, P['fur'], 'ink', LINE_S)
    body += path('M10 18Q14 15 16 19M38 18Q34 15 32 19', None, P['furStripe'], 2.5)
    body += ellipse(24, 32, 10, 6, P['furLight'])
    body += path('M15 24Q18 21 21 24M27 24Q30 21 33 24', None, P['eyeDark'], 2.2)
    body += ellipse(24, 29, 2.4, 1.7, P['nose'])
    body += ellipse(13, 30, 3.4, 2, P['blush'], opacity=0.7) + ellipse(35, 30, 3.4, 2, P['blush'], opacity=0.7)
    body += ellipse(17, 13, 5, 2.5, 'white', opacity=0.5)
    return svg(56, 56, g(body, transform='scale(1.1667)'))


def arrow():
    """The aiming arrow, 44 x 170, pointing down from its tail at the top (the pet's ball sits there)."""
    body = ''
    for k, y in enumerate(range(34, 118, 20)):
        body += circle(22, y, 5 + k * 0.6, P['orange'], 'ink', 2)
    body += poly([(4, 118), (40, 118), (22, 164)], P['orange'], 'ink', LINE_S)
    body += poly([(14, 124), (22, 124), (20, 140)], 'white', opacity=0.5)
    return svg(44, 170, body)


def finger_marker():
    """Where the finger is, 40 px: a soft ring."""
    return svg(40, 40, circle(20, 20, 15, None, 'white', 5, 0.8) + circle(20, 20, 15, None, P['orange'], 2.5))


def game_over_x():
    """The cross on the ball that crossed the line, 80 px."""
    arm = 'M16 16L64 64M64 16L16 64'
    return svg(80, 80, path(arm, None, 'ink', 20) + path(arm, None, P['red'], 12))


def spark():
    """A touch's little burst, 24 px."""
    return svg(24, 24, path(sparkle_path(12, 12, 11), P['goldLight'], 'ink', 1.5))


def generate():
    write('background', background())
    write('ball', numbered_ball())
    write('gem_ball', gem_ball())
    for n in range(1, 7):
        write(f'number_{n}', number(n))
    write('pet_ball', pet_ball())
    write('arrow', arrow())
    write('finger', finger_marker())
    write('game_over_x', game_over_x())
    write('spark', spark())
