"""The main scene's prompts (assets/art/prompts): the recorder switch's two faces.

The switch is drawn in white and light greys because the game tints it: green while the recorder is on,
untinted while it is off. Its outline stays dark under any tint.
"""
import artkit
from artkit import P, LINE_M, rect, circle, ellipse, svg, shadow
import icons

W = LINE_M
SW, SH = 150, 84  # the switch with its 8 px lip


def write(name, content):
    artkit.write(f'prompts/{name}.svg', content)


def switch(on):
    """A pill switch: the knob with a microphone sits right when on, left when off."""
    r = (SH - 12) / 2
    body = shadow(rect(2, 2, SW - 4, SH - 12, r, 'ink'), 0, 8)
    body += rect(2, 10, SW - 4, SH - 12, r, P['greyLight'] if on else P['grey'], 'ink', W)
    body += rect(2, 2, SW - 4, SH - 12, r, 'white' if on else P['greyLight'], 'ink', W)
    body += rect(22, 10, SW - 44, 14, 7, 'white', opacity=0.45)
    kx = SW - 2 - r if on else 2 + r
    ky = 2 + r
    kr = r - 8
    body += circle(kx, ky + 4, kr, 'ink', opacity=0.18)
    body += circle(kx, ky, kr, 'white', 'ink', W)
    body += ellipse(kx - kr * 0.3, ky - kr * 0.45, kr * 0.4, kr * 0.2, 'white', opacity=0.6)
    body += icons.placed(icons.mic(), kx, ky, kr * 1.45)
    if not on:
        # A slash across the microphone: it does not listen.
        body += rect(kx - 3, ky - kr * 0.8, 6, kr * 1.6, 3, P['red'], 'ink', 2,
                     extra=f'transform="rotate(-45 {kx} {ky})"')
    return svg(SW, SH, body)


def generate():
    write('toggle_on', switch(True))
    write('toggle_off', switch(False))


if __name__ == '__main__':
    generate()
