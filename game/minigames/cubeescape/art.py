"""Cube escape's art (assets/art/minigames/cubeescape), seen from above: the track (a soft square the game
stretches into long thin paths, with its shadow), the pet's cube (a cat's face that squashes as it is cut),
the flash round a perfect tap and the trail's sparks. The background is the camera's colour, drifting
through a gradient. Run tools/art/gen_art.py after a change."""
import artkit
from artkit import P, LINE_M, LINE_S, rect, circle, ellipse, path, poly, g, f, svg, sparkle_path

W = LINE_M


def write(name, content):
    artkit.write(f'minigames/cubeescape/{name}.svg', content)


def track():
    """64 x 64, stretched to any length: flat cream, so it reads the same at any size."""
    return svg(64, 64, rect(0, 0, 64, 64, 0, P['paper']))


def track_edge():
    """The ink rim a little larger than each track and drawn under every track, so the paths that meet read
    as one outlined way."""
    return svg(64, 64, rect(0, 0, 64, 64, 0, P['ink']))


def track_shadow():
    return svg(64, 64, rect(0, 0, 64, 64, 0, P['ink'], opacity=0.22))


def cube():
    """The pet as a cube, 128 x 128: fur, ears at the corners, a face that squashes when the cube is cut."""
    body = rect(4, 4, 120, 120, 22, P['fur'], 'ink', 6)
    body += poly([(10, 40), (14, 10), (40, 14)], P['furShade'], 'ink', LINE_S) + poly([(118, 40), (114, 10), (88, 14)], P['furShade'], 'ink', LINE_S)
    body += poly([(17, 30), (19, 17), (30, 19)], P['earInner']) + poly([(111, 30), (109, 17), (98, 19)], P['earInner'])
    body += path('M52 20Q56 30 54 40M64 18V38M76 20Q72 30 74 40', None, P['furStripe'], 5)
    body += ellipse(64, 84, 28, 18, P['furLight'])
    body += circle(44, 66, 8, P['eyeDark']) + circle(84, 66, 8, P['eyeDark'])
    body += circle(46, 63, 2.8, 'white') + circle(86, 63, 2.8, 'white')
    body += ellipse(64, 80, 6, 4, P['nose']) + path('M64 84Q58 94 52 90M64 84Q70 94 76 90', None, 'ink', 3)
    body += ellipse(30, 84, 8, 5, P['blush'], opacity=0.7) + ellipse(98, 84, 8, 5, P['blush'], opacity=0.7)
    body += rect(14, 12, 40, 10, 5, 'white', opacity=0.35)
    return svg(128, 128, body)


def flash():
    """Round a perfect tap, 160 x 160 for a 128 cube: a golden frame with twinkles at the corners."""
    body = rect(6, 6, 148, 148, 30, None, P['gold'], 10) + rect(6, 6, 148, 148, 30, None, 'white', 3, 0.8)
    for x, y in ((14, 14), (146, 14), (14, 146), (146, 146)):
        body += path(sparkle_path(x, y, 13), 'white', P['goldDark'], 2)
    return svg(160, 160, body)


def spark():
    """A trail spark, 24 px."""
    return svg(24, 24, path(sparkle_path(12, 12, 11), P['goldLight'], 'ink', 1.5))


def generate():
    write('track', track())
    write('track_edge', track_edge())
    write('track_shadow', track_shadow())
    write('cube', cube())
    write('flash', flash())
    write('spark', spark())
