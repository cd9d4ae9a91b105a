"""The tutorial's hints (assets/art/tutorial): a gloved hand pointing with its index finger, drawn pointing
up (the fingertip at the top centre) and pointing down (the same hand turned over), so that the scene puts
the fingertip on what the player should touch."""
import artkit
from artkit import P, LINE_M, rect, ellipse, path, g, svg, shadow

W = LINE_M
HW, HH = 110, 150
TIP_X = 52  # the fingertip's x; its y is the top (pointing up) or the bottom (pointing down)


def write(name, content):
    artkit.write(f'tutorial/{name}.svg', content)


def hand():
    """The hand pointing up, in HW x HH: the index finger, the three fingers curled over the palm, the thumb
    across them and a cuff at the wrist."""
    palm = rect(22, 58, 78, 80, 26)
    finger = rect(TIP_X - 15, 6, 30, 84, 15)
    body = shadow(g(palm, finger).replace('fill="none"', f'fill="{P["ink"]}"'), 0, 6)
    body += rect(22, 58, 78, 80, 26, 'white', 'ink', W)
    body += rect(TIP_X - 15, 6, 30, 84, 15, 'white', 'ink', W)
    body += rect(TIP_X - 8, 14, 8, 30, 4, 'white', opacity=0.5)
    # The curled fingers, one above the other beside the index finger.
    for i, y in enumerate((60, 80, 100)):
        body += rect(62, y, 40 - 2 * i, 22, 11, 'white', 'ink', W)
    # The thumb, folded across the curled fingers.
    body += path('M24 112Q22 96 36 94L76 98Q88 100 86 110Q84 120 72 118L44 116', 'white', 'ink', W)
    body += path('M30 128Q46 134 64 130', None, P['greyDark'], 2.5)
    # A blue cuff at the wrist.
    body += rect(26, 128, 70, 20, 10, P['blue'], 'ink', W)
    body += rect(34, 132, 30, 5, 2.5, 'white', opacity=0.45)
    return body


def generate():
    body = hand()
    write('hand_up', svg(HW, HH, body))
    write('hand_down', svg(HW, HH, g(body, transform=f'translate(0 {HH}) scale(1 -1)')))


if __name__ == '__main__':
    generate()
