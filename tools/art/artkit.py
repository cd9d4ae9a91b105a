"""Shared drawing kit for the Petnook art generators: palette, line widths and small SVG helpers.

Every generator builds its pictures from these helpers so that the whole game keeps one look: flat
fills, warm brown outlines with round joins, soft offset shadows instead of blur filters.
STYLE.md documents the same numbers for anyone drawing by hand.
"""
import math
import os

ROOT = os.path.normpath(os.path.join(os.path.dirname(__file__), '..', '..'))
ART = os.path.join(ROOT, 'assets', 'art')

# Palette: name -> hex. STYLE.md lists the same table.
P = {
    'ink': '#5A4232', 'inkSoft': '#8A6D5A', 'white': '#FFFFFF', 'paper': '#FFFAF2', 'cream': '#FFF1DC',
    'sand': '#F2DEC3', 'sandDark': '#DDBF9B',
    'green': '#86D26F', 'greenDark': '#56A845', 'greenLight': '#C4EDB3',
    'blue': '#72BDF2', 'blueDark': '#3F8FD4', 'blueLight': '#C3E4FB',
    'orange': '#FFB95C', 'orangeDark': '#EB8A2F', 'orangeLight': '#FFE0B3',
    'red': '#F8837E', 'redDark': '#D4504D', 'redLight': '#FDC9C4',
    'grey': '#CFC8BF', 'greyDark': '#A0978D', 'greyLight': '#ECE7E1',
    'gold': '#FFD95E', 'goldDark': '#E7AE2E', 'goldLight': '#FFF0B0',
    'pink': '#FFA8C5', 'pinkDark': '#E5759B', 'pinkLight': '#FFD9E6',
    'purple': '#B894F2', 'purpleDark': '#8862D2', 'purpleLight': '#E2D3FB',
    'teal': '#7EDCE6', 'tealDark': '#3FAFC0', 'tealLight': '#CDF3F7',
    'navy': '#2E3560', 'night': '#1E2344',
    'wood': '#D9A577', 'woodDark': '#B07A4E', 'woodLight': '#EBC39A',
    'leaf': '#8CCB6B', 'leafDark': '#5E9E48', 'leafLight': '#BDE5A4',
    'fur': '#F7CB92', 'furShade': '#EAA964', 'furLight': '#FFEBD0', 'furStripe': '#E39A55',
    'nose': '#F59BB0', 'earInner': '#FBB8C6', 'blush': '#FF9AAE', 'tongue': '#F27A94',
    'mouth': '#7A3B3B', 'eyeDark': '#3E2C22', 'iris': '#7BBF5A', 'irisDark': '#4E8E38',
    'velvet': '#C9506F', 'velvetDark': '#963656', 'velvetLight': '#E88CA3',
    'ruby': '#F0506A', 'sapphire': '#4F8EF0', 'emerald': '#3CC48A',
    'mint': '#A8E6CF', 'mintDark': '#6CC4A4', 'lilac': '#D9C8F0', 'lilacDark': '#AE98D8',
    'sky': '#BFE3F7', 'butter': '#FFF0A8', 'peach': '#FFD3B8', 'rose': '#FFC9D6',
    'steel': '#D6DEE6', 'steelDark': '#9FAEBC',
}

# Line widths in reference pixels.
LINE_L = 6   # the pet, furniture, room pieces
LINE_M = 4   # UI kit, icons, small furniture details
LINE_S = 3   # fine details drawn inside a shape

SHADOW_OPACITY = 0.18  # flat drop shadows and blob shadows, always in ink


def c(name):
    """Palette colour by name, or a literal colour passed through."""
    return P.get(name, name)


def f(v):
    """Compact number formatting for coordinates."""
    if isinstance(v, float):
        s = f'{v:.2f}'.rstrip('0').rstrip('.')
        return s if s not in ('-0', '') else '0'
    return str(v)


def _style(fill=None, stroke=None, sw=None, opacity=None, extra=''):
    parts = []
    parts.append(f'fill="{c(fill)}"' if fill else 'fill="none"')
    if stroke:
        parts.append(f'stroke="{c(stroke)}" stroke-width="{f(sw if sw is not None else LINE_M)}" '
                     'stroke-linejoin="round" stroke-linecap="round"')
    if opacity is not None:
        parts.append(f'opacity="{f(opacity)}"')
    if extra:
        parts.append(extra)
    return ' '.join(parts)


def rect(x, y, w, h, r=0, fill=None, stroke=None, sw=None, opacity=None, extra=''):
    rr = f' rx="{f(r)}"' if r else ''
    return (f'<rect x="{f(x)}" y="{f(y)}" width="{f(w)}" height="{f(h)}"{rr} '
            f'{_style(fill, stroke, sw, opacity, extra)}/>')


def circle(cx, cy, r, fill=None, stroke=None, sw=None, opacity=None, extra=''):
    return f'<circle cx="{f(cx)}" cy="{f(cy)}" r="{f(r)}" {_style(fill, stroke, sw, opacity, extra)}/>'


def ellipse(cx, cy, rx, ry, fill=None, stroke=None, sw=None, opacity=None, extra=''):
    return (f'<ellipse cx="{f(cx)}" cy="{f(cy)}" rx="{f(rx)}" ry="{f(ry)}" '
            f'{_style(fill, stroke, sw, opacity, extra)}/>')


def path(d, fill=None, stroke=None, sw=None, opacity=None, extra=''):
    return f'<path d="{d}" {_style(fill, stroke, sw, opacity, extra)}/>'


def line(x1, y1, x2, y2, stroke='ink', sw=None, opacity=None):
    return path(f'M{f(x1)} {f(y1)}L{f(x2)} {f(y2)}', None, stroke, sw, opacity)


def poly(points, fill=None, stroke=None, sw=None, opacity=None, closed=True):
    d = 'M' + 'L'.join(f'{f(x)} {f(y)}' for x, y in points) + ('Z' if closed else '')
    return path(d, fill, stroke, sw, opacity)


def text(x, y, s, size, fill='ink', stroke=None, sw=None, weight='bold', anchor='middle', extra=''):
    st = ''
    if stroke:
        st = (f' stroke="{c(stroke)}" stroke-width="{f(sw or LINE_M)}" stroke-linejoin="round" '
              'paint-order="stroke"')
    return (f'<text x="{f(x)}" y="{f(y)}" font-family="DejaVu Sans" font-size="{f(size)}" '
            f'font-weight="{weight}" text-anchor="{anchor}" fill="{c(fill)}"{st} {extra}>{s}</text>')


def g(*children, transform=None, opacity=None):
    attrs = ''
    if transform:
        attrs += f' transform="{transform}"'
    if opacity is not None:
        attrs += f' opacity="{f(opacity)}"'
    return f'<g{attrs}>' + ''.join(children) + '</g>'


def shadow(shape_svg, dx=0, dy=8):
    """A flat drop shadow: the same shape, shifted and filled with translucent ink."""
    return g(shape_svg, transform=f'translate({f(dx)} {f(dy)})', opacity=SHADOW_OPACITY)


def fluffy(cx, cy, rx, ry, bumps, depth, start=0.0, wobble=None):
    """Closed path around an ellipse whose edge is a row of soft bumps: the fluffy fur outline.

    depth is the bump height as a fraction of the radius; wobble(i) may scale single bumps.
    """
    pts = []
    for i in range(bumps + 1):
        a = start + 2 * math.pi * i / bumps
        pts.append((cx + rx * math.cos(a), cy + ry * math.sin(a)))
    d = f'M{f(pts[0][0])} {f(pts[0][1])}'
    for i in range(bumps):
        a = start + 2 * math.pi * (i + 0.5) / bumps
        k = 1 + depth * (wobble(i) if wobble else 1)
        qx, qy = cx + rx * k * math.cos(a), cy + ry * k * math.sin(a)
        d += f'Q{f(qx)} {f(qy)} {f(pts[i + 1][0])} {f(pts[i + 1][1])}'
    return d + 'Z'


def star_path(cx, cy, r_out, r_in, points=5, rot=-90):
    pts = []
    for i in range(points * 2):
        r = r_out if i % 2 == 0 else r_in
        a = math.radians(rot + 180 * i / points)
        pts.append((cx + r * math.cos(a), cy + r * math.sin(a)))
    return 'M' + 'L'.join(f'{f(x)} {f(y)}' for x, y in pts) + 'Z'


def sparkle_path(cx, cy, r, waist=0.28):
    """Four-pointed twinkle with concave sides."""
    w = r * waist
    return (f'M{f(cx)} {f(cy - r)}Q{f(cx + w)} {f(cy - w)} {f(cx + r)} {f(cy)}'
            f'Q{f(cx + w)} {f(cy + w)} {f(cx)} {f(cy + r)}Q{f(cx - w)} {f(cy + w)} {f(cx - r)} {f(cy)}'
            f'Q{f(cx - w)} {f(cy - w)} {f(cx)} {f(cy - r)}Z')


def heart_path(cx, cy, s):
    """Heart of width about 2s centred on (cx, cy)."""
    return (f'M{f(cx)} {f(cy + s * 0.9)}C{f(cx - s * 1.2)} {f(cy + s * 0.1)} {f(cx - s * 1.1)} {f(cy - s * 0.9)} '
            f'{f(cx - s * 0.5)} {f(cy - s * 0.9)}C{f(cx - s * 0.15)} {f(cy - s * 0.9)} {f(cx)} {f(cy - s * 0.6)} '
            f'{f(cx)} {f(cy - s * 0.45)}C{f(cx)} {f(cy - s * 0.6)} {f(cx + s * 0.15)} {f(cy - s * 0.9)} '
            f'{f(cx + s * 0.5)} {f(cy - s * 0.9)}C{f(cx + s * 1.1)} {f(cy - s * 0.9)} {f(cx + s * 1.2)} '
            f'{f(cy + s * 0.1)} {f(cx)} {f(cy + s * 0.9)}Z')


def lin_grad(gid, stops, x1=0, y1=0, x2=0, y2=1):
    s = ''.join(f'<stop offset="{f(o)}" stop-color="{c(col)}"'
                + (f' stop-opacity="{f(op)}"' if op is not None else '') + '/>'
                for o, col, op in stops)
    return (f'<linearGradient id="{gid}" x1="{f(x1)}" y1="{f(y1)}" x2="{f(x2)}" y2="{f(y2)}">{s}'
            '</linearGradient>')


def rad_grad(gid, stops, cx=0.5, cy=0.5, r=0.5):
    s = ''.join(f'<stop offset="{f(o)}" stop-color="{c(col)}"'
                + (f' stop-opacity="{f(op)}"' if op is not None else '') + '/>'
                for o, col, op in stops)
    return f'<radialGradient id="{gid}" cx="{f(cx)}" cy="{f(cy)}" r="{f(r)}">{s}</radialGradient>'


def svg(w, h, body, defs='', vb=None):
    vb = vb or f'0 0 {f(w)} {f(h)}'
    d = f'<defs>{defs}</defs>' if defs else ''
    return (f'<svg xmlns="http://www.w3.org/2000/svg" width="{f(w)}" height="{f(h)}" viewBox="{vb}">'
            f'{d}{body}</svg>\n')


_written = []


def write(rel, content):
    """Write an SVG under assets/art; remembered so a generator run can remove stale files."""
    p = os.path.join(ART, rel)
    os.makedirs(os.path.dirname(p), exist_ok=True)
    old = None
    if os.path.exists(p):
        with open(p, encoding='utf-8') as fh:
            old = fh.read()
    if old != content:
        with open(p, 'w', encoding='utf-8') as fh:
            fh.write(content)
    _written.append(rel)


def written():
    return list(_written)
