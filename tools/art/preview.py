#!/usr/bin/env python3
"""Developer tool: a contact sheet of rasterised art, to look at many pictures at once.

    python3 tools/art/preview.py BUILD_ASSETS_ART_DIR SUBFOLDER OUT.png [columns] [cell]
Each picture is scaled to fit its cell, over a checkerboard so transparency shows.
"""
import base64
import os
import subprocess
import sys


def main():
    src, sub, out = sys.argv[1], sys.argv[2], sys.argv[3]
    cols = int(sys.argv[4]) if len(sys.argv) > 4 else 6
    cell = int(sys.argv[5]) if len(sys.argv) > 5 else 180
    files = []
    for dirpath, _, names in os.walk(os.path.join(src, sub)):
        files += [os.path.join(dirpath, n) for n in names if n.endswith('.png')]
    files.sort()
    rows = (len(files) + cols - 1) // cols
    lab = 16
    w, h = cols * cell, rows * (cell + lab)
    parts = [f'<svg xmlns="http://www.w3.org/2000/svg" xmlns:xlink="http://www.w3.org/1999/xlink" '
             f'width="{w}" height="{h}"><defs><pattern id="ck" width="20" height="20" '
             'patternUnits="userSpaceOnUse"><rect width="20" height="20" fill="#ddd"/>'
             '<rect width="10" height="10" fill="#bbb"/><rect x="10" y="10" width="10" height="10" '
             f'fill="#bbb"/></pattern></defs><rect width="{w}" height="{h}" fill="url(#ck)"/>']
    for i, p in enumerate(files):
        x, y = (i % cols) * cell, (i // cols) * (cell + lab)
        with open(p, 'rb') as fh:
            data = base64.b64encode(fh.read()).decode()
        parts.append(f'<image x="{x + 4}" y="{y + 4}" width="{cell - 8}" height="{cell - 8}" '
                     f'preserveAspectRatio="xMidYMid meet" xlink:href="data:image/png;base64,{data}"/>')
        name = os.path.relpath(p, os.path.join(src, sub))[:-4]
        parts.append(f'<rect x="{x}" y="{y + cell}" width="{cell}" height="{lab}" fill="#fff"/>'
                     f'<text x="{x + 3}" y="{y + cell + 12}" font-family="DejaVu Sans" font-size="10">'
                     f'{name}</text>')
    parts.append('</svg>')
    tmp = out + '.svg'
    with open(tmp, 'w') as fh:
        fh.write(''.join(parts))
    subprocess.run(['rsvg-convert', '-o', out, tmp], check=True)
    os.remove(tmp)


if __name__ == '__main__':
    main()
