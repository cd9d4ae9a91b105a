"""Writes assets/art/STYLE.md: the look's rules in prose plus tables taken from the generators' numbers."""
import os
from artkit import P, ART, LINE_L, LINE_M, LINE_S, SHADOW_OPACITY
import gen_pet
import gen_loading

INTRO = """# Petnook art style

One look for the whole game: flat vector shapes, soft warm colours, rounded outlines. Every picture is an
SVG in this folder, rasterised at build time (tools/art/CMakeLists.txt) to a PNG of the same relative path
under the build's `assets/art/`. 1 SVG unit = 1 pixel at the reference resolution (720x1280 portrait,
1280x720 landscape); an SVG's width and height are its sprite size. Most SVGs are written by
`python3 tools/art/gen_art.py` from the drawing code in tools/art/ (change the code, run it, commit both);
a hand-drawn SVG may sit beside them, but then add its path to the generator's list of kept files or it is
removed as stale on the next run.

Rules for every picture:
- Only these SVG features: paths and basic shapes, solid fills, linear and radial gradients, opacity,
  transforms. No filters (no blur), no masks, no external references, no embedded raster images.
- Text only in "DejaVu Sans" (bold for titles). Labels that the game changes are drawn by the game.
- Outlines: ink `#5A4232`, never black, with round joins and round caps.
- Shadows: no blur. A drop shadow is the same shape filled with ink at 18 % opacity, moved 6-12 px down.
  A blob shadow under a standing thing is an ink ellipse at 18 % opacity, about 1/6 as tall as wide.
- Highlights: a white rounded stripe or ellipse at 35-55 % opacity near the top-left of a shape.
- Depth without gradients: a darker "lip" of the same shape 8 px below the face (buttons, coins), or a
  darker band in the lower third (bar fills).
"""


def palette_table():
    rows = ['| name | hex | used for |', '|---|---|---|']
    uses = {
        'ink': 'every outline, dark text', 'inkSoft': 'whiskers, secondary text, inner details',
        'paper': 'panel faces', 'cream': 'light walls, soft fills', 'sand': 'panel borders, slots',
        'sandDark': 'bar tracks', 'fur': 'the pet (ginger fur)', 'furShade': 'fur shadows',
        'furLight': 'belly and muzzle', 'furStripe': 'tabby stripes', 'nose': 'nose', 'earInner': 'inner ears',
        'blush': 'cheeks', 'tongue': 'tongue', 'mouth': 'inside of the mouth', 'eyeDark': 'pupil centre',
        'iris': 'iris (default eyes)', 'gold': 'coins, stars, royal furniture', 'purple': 'gems, XP bar',
        'green': 'positive buttons, progress', 'red': 'close, badges', 'blue': 'back, water',
        'orange': 'titles, arrows, hunger', 'pink': 'happiness, make-up', 'teal': 'WC meter, tiles',
        'navy': 'night', 'night': 'bedroom darkness', 'wood': 'furniture wood', 'leaf': 'plants',
    }
    for k, v in P.items():
        rows.append(f'| `{k}` | `{v}` | {uses.get(k, "")} |')
    return '\n'.join(rows)


def pet_table():
    rows = ['| part | sprite size | pivot in sprite (px) | parent | pivot offset from parent pivot (px) | '
            'order | note |', '|---|---|---|---|---|---|---|']
    by = gen_pet.BY_NAME
    for p in sorted(gen_pet.ALL, key=lambda q: (q.z, q.name)):
        w, h = p.size
        px, py = p.pivot_px
        if p.parent == 'root':
            ox, oy = p.pivot
        else:
            pp = by[p.parent].pivot
            ox, oy = p.pivot[0] - pp[0], p.pivot[1] - pp[1]
        rows.append(f'| `pet/{p.name}` | {w}x{h} | ({px}, {py}) | {p.parent} | ({ox}, {oy}) | {p.z} | {p.note} |')
    return '\n'.join(rows)


def anchors():
    hx0, hy0 = gen_pet.BY_NAME['head'].bbox[:2]
    hp = gen_pet.BY_NAME['head'].pivot
    out = []
    for name, (ax, ay) in (('hat', gen_pet.HAT_ANCHOR), ('glasses', gen_pet.GLASSES_ANCHOR)):
        out.append(f'- **{name}**: ({ax - hx0}, {ay - hy0}) in head-sprite pixels, ({ax - hp[0]}, {ay - hp[1]}) '
                   'from the head pivot, puppet space '
                   f'({ax}, {ay}).')
    return '\n'.join(out)


BODY = """
## Palette

{palette}

Meters: happiness `pink`, hunger `orange`, sleep `purple`, WC `teal`. Currencies: coins `gold`, gems
`purple`. Each main colour has a `...Dark` (lip, shade) and a `...Light` (tint, background) partner.

## Lines, corners, proportions

| thing | outline | corner radius |
|---|---|---|
| the pet, furniture, room pieces | {L} px (`LINE_L`) | organic, no sharp corners |
| UI kit, icons, small furniture details | {M} px (`LINE_M`) | buttons 32, panels 40 (inner border 30), slots 24, pills = half the height |
| fine details inside a shape | {S} px (`LINE_S`) | - |

- Buttons: face on a darker lip 8 px lower; text or icon centred on the face (not on the lip).
- Icons are drawn in an 80x80 box (`ui/icon_*.svg`), white or coloured with an ink outline; on a round
  button the icon takes 60-65 % of the button's width.
- Furniture is drawn a little chunky: big rounded shapes, few details, one highlight.
- Shadow opacity {SO}.

## Screen zones (portrait 720x1280)

- Top HUD 0-130: coin, gem and level displays (`ui/currency_frame`, `ui/coin`, `ui/gem`, `ui/level_star`,
  `ui/xp_bar_*`).
- Room stage 130-1050: the room pictures fill the whole frame (0-1280); keep important furniture here.
  The pet stands with its feet at about y 960 (x 360).
- Bottom control panel 1050-1280: room buttons and the four meters. The floor runs behind it.

## UI kit (assets/art/ui)

Sizes are in reference pixels. "9-slice" margins are left, right, top, bottom: the corners keep their size,
the edges and the centre stretch.

| sprite(s) | size | 9-slice (l, r, t, b) | notes |
|---|---|---|---|
| `button_{{green,blue,orange,red,grey,pink,purple,gold}}_wide` | 240x100 | 40, 40, 40, 52 | face 236x88 at (2, 2); centre text at y 45 |
| `button_{{colour}}_round` | 120x128 | - | face circle centre (60, 57) r 57; put an icon on it |
| `button_close`, `button_back`, `button_home`, `button_video` | 96x104 | - | complete buttons |
| `button_settings`, `button_makeup`, `button_wheel`, `button_furnish`, `button_wardrobe`, `button_shop`, `button_light_on`, `button_light_off`, `button_mic` | 110x118 | - | complete buttons (`button_light_on`/`button_light_off` are the bedroom switch's `lightOn`/`ligthOff`) |
| `button_play` | 120x128 | - | mini-games |
| `button_plus` | 56x64 | - | next to a currency display |
| `arrow_left`, `arrow_right` | 100x110 | - | browsing arrows |
| `icon_*` | 80x80 | - | settings, play, makeup, wheel, close, back, next, furnish, wardrobe, shop, video, lock, check, light_on, light_off, mic, home, plus, music, sound, info, happiness, hunger, sleep, wc, star, shower |
| `panel` | 160x160 | 56, 56, 56, 56 | cream panel with shadow; content 24 px inside the face |
| `panel_inset` | 120x120 | 32, 32, 32, 32 | item slot inside a panel |
| `popup_frame` | 600x760 | - | title ribbon centred at (300, 50); content area (40, 110)-(560, 700) |
| `header_ribbon` | 360x110 | 80, 80, 0, 0 | title centred at (180, 48) |
| `bar_frame` | 420x56 | 28, 28, 28, 28 | fill sits at (8, 8) |
| `bar_fill_{{green,blue,orange,red,pink,purple,teal,gold}}` | 404x40 | - | use a horizontal fill amount |
| `xp_bar_frame` / `xp_bar_fill` | 360x48 / 344x32 | 24 each side | fill at (8, 8) |
| `level_star` | 110x110 | - | level number centred at (55, 60) |
| `coin`, `gem` | 64x64 | - | `coin_small`, `gem_small` 36x36 |
| `currency_frame` | 220x64 | 40, 40, 0, 0 | icon centre (32, 29), text from x 64 |
| `badge`, `badge_plain` | 48x48 | - | count in white bold at (24, 24); `badge_plain` for two digits |
| `tag_equipped`, `tag_locked`, `tag_price` | 160x56 | 56, 28, 0, 0 | icon at left, text from x 52 |
| `meter_frame` | 240x80 | - | fill (`meter_fill_*`, 152x28) at (76, 26); meter icon (`meter_icon_*`, 64x64) at (6, 8), drawn after the fill; percent label centred on the track at (152, 40) |
| `potion_{{happiness,hunger,sleep,max}}` | 80x100 | - | potion buttons and shop icons (max = all needs) |
| `room_{{living,kitchen,toilet,bedroom,shower,recording}}` | 120x128 | - | room buttons; face centre (60, 60) |
| `room_glow` | 180x180 | - | `glowTransform`, centred behind the current room button |

## Loading scene (assets/art/loading)

- `background` 720x1280: the name "Petnook", the cat in the doorway of its little house, a lawn.
- `bar_frame` {bw}x{bh6} at ({bx}, {by}) on the background (the extra 6 px are its shadow); `bar_fill`
  {fw}x{fh} at ({fx}, {fy}), filled horizontally. The percentage label sits centred at (360, 1086), ink, bold,
  40 px.

## The pet puppet (assets/art/pet)

A round fluffy cat in separate parts. Puppet space: origin at the ground point between the feet, x to the
right, y down, 1 unit = 1 px at scale 1; the whole cat is about 360 wide and 490 tall (ears to ground).
`pet/pet_full` is the assembled cat (smiling, eyes open, no make-up) drawn from the same numbers: place
each part so that its pivot lands on its parent's pivot plus the offset below, draw in the order column
(lower first), and it matches.

{pet}

- `_L` and `_R` mean the left and right of the screen (the cat faces the player). Mirrored pairs are drawn
  separately, so no negative scale is needed.
- Eyes: `eye_*` is the white, `pupil_*` (iris, pupil, highlights) moves inside it (eye followers, looking
  around); `eyelid_*` covers the whole eye at scale y 1 and is scaled from its top pivot to blink.
- Mouth: show exactly one of `mouth_neutral`, `mouth_smile`, `mouth_open`, `mouth_yawn` (same box, same pivot).
- Make-up layers (`makeup_*`) are white shapes: tint each with its material's stored colour (r, g, b, a;
  all 0 = invisible). `makeup_eyelid_*` is eye shadow above the eye, `makeup_eyelash_*` lashes at the outer
  corner, `makeup_cheek_*` blush, `makeup_lips` over the mouth.
- Fur: the default parts are ginger. `pet/fur_{{snow,smoky,cocoa,peach}}/` hold the fur-coloured parts
  (body, head, ears, tail, legs, paws, eyelids) in other furs with the same sizes and pivots; swap the
  sprites to change fur.
- Colliders: "Head" on the head, "Stomach" on the body, "LegL"/"LegR" on one side's front leg, front paw and
  back paw each, "Tail" on the tail.
- Shadow: `pet/shadow` under the feet (pivot = its centre at the ground point).

Anchors on the head for wardrobe models:
{anchors}
A hat is placed with its bottom centre on the hat anchor; glasses with their bridge on the glasses anchor.
Both move and turn with the head.

## Rooms (assets/art/rooms)

`rooms/INDEX.md` lists every room picture, slot, alternative and placement rectangle. Conventions:
- Each room is a full 720x1280 background; a wall slot covers (0, 0, 720, 860) with its own baseboard, the
  floor starts at about y 850. Furniture stands with its feet on the floor line of its rectangle and brings
  its own blob shadow.
- Furniture outlines are {L} px; details {M} px. Colours come from the palette; each alternative has one
  clear main colour so the browser shows a visible change.
- Royal furniture: `gold` frame, `velvet` cloth, `ruby`/`sapphire`/`emerald` jewels and a crown; its five
  sparkle children (`rooms/royal/*`) are separate sprites animated by the game.
- The dark bedroom is the normal bedroom under `rooms/bedroom/darkness` with `rooms/bedroom/night_glow`
  above it; the toilet overlay (`rooms/toilet/overlay`) is a full-frame picture.
- The furnishing menu's category buttons show each entry's `button/` picture (92x100, the tile's picture box;
  tools/art/rooms_common.py): walls and the living room's rugs as a sample card on the room's floor, every
  other piece whole (both parts of a two-part slot, a floor lamp without the middle of its pole, the bed's
  foot against its mattress) with its lines redrawn so that the outline is 3 px at the button's size.
"""


def generate():
    bx, by, bw, bh = gen_loading.BAR
    inset = gen_loading.FILL_INSET
    text = INTRO + BODY.format(
        palette=palette_table(), L=LINE_L, M=LINE_M, S=LINE_S, SO=SHADOW_OPACITY, pet=pet_table(),
        anchors=anchors(), bx=bx, by=by, bw=bw, bh6=bh + 6, fw=bw - 2 * inset, fh=bh - 2 * inset,
        fx=bx + inset, fy=by + inset)
    with open(os.path.join(ART, 'STYLE.md'), 'w', encoding='utf-8') as fh:
        fh.write(text)
