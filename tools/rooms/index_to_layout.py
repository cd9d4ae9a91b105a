#!/usr/bin/env python3
"""Turns the art's room placement table (assets/art/rooms/INDEX.md) into the data the game reads:
assets/rooms/layout.json (pieces, slots, rectangles, orders, colliders) and the titles of the furnishing
catalogue in assets/Items.json (prices, unlock levels and the level table are kept as they are).

Run it after the room art changes:  python3 tools/rooms/index_to_layout.py
"""
import json
import re
import sys
from pathlib import Path

ROOT = Path(__file__).resolve().parents[2]
INDEX = ROOT / "assets/art/rooms/INDEX.md"
LAYOUT = ROOT / "assets/rooms/layout.json"
ITEMS = ROOT / "assets/Items.json"

# Which catalogue list each slot fills (room key, category key), as the catalogue names them.
LISTS = {
    "livingConsoleList": ("living-room", "console"), "livingCarpetList": ("living-room", "carpet"),
    "livingWallList": ("living-room", "wall"), "livingChairList": ("living-room", "chair"),
    "livingTreeAssetList": ("living-room", "treeAsset"), "kitchenFridgeList": ("kitchen", "fridge"),
    "kitchenTableList": ("kitchen", "table"), "kitchenWallAssetsList": ("kitchen", "wallassets"),
    "wcWallList": ("wc", "wall"), "wcTubList": ("wc", "tub"), "wcCarpetList": ("wc", "carpet"),
    "bedWallsList": ("bed-room", "wall"), "bedLampList": ("bed-room", "lamp"),
    "bedBedList": ("bed-room", "bed"), "bedSheetsList": ("bed-room", "bedSheets"),
}

rect_re = re.compile(r"\((\d+), (\d+), (\d+), (\d+)\)")


def rect(text):
    m = rect_re.search(text)
    return [int(v) for v in m.groups()] if m else None


def main():
    lines = INDEX.read_text().splitlines()
    rooms, room, slot, mode = [], None, None, None
    for line in lines:
        if line.startswith("## "):
            m = re.match(r"## (.+?) \(`rooms/(\w+)/`, holder `(\w+)`\)", line)
            room = None
            slot = None
            if m:
                room = {"title": m.group(1), "folder": m.group(2), "holder": m.group(3), "fixed": [], "slots": []}
                rooms.append(room)
            continue
        if room is None:
            continue
        if line.startswith("### "):
            m = re.match(r"### `(\w+)`(?: \+ `(\w+)`)? — `(\w+)`, list `(\w+)`", line)
            slot = {"renderer": m.group(1), "second": m.group(2), "manager": m.group(3), "list": m.group(4),
                    "sprites": [], "titles": [], "royal": []}
            room["slots"].append(slot)
            mode = "slot"
            continue
        m = re.match(r'The wall is collider "(\w+)" \(a box over the wall area \((\d+), (\d+), (\d+), (\d+)\)\)', line)
        if m:
            room["wallBox"] = {"collider": m.group(1), "rect": [int(v) for v in m.groups()[1:]]}
        if line.startswith("- Background:"):
            room["background"] = re.search(r"`([\w/]+)`", line).group(1)
        elif line.startswith("- Pet:"):
            m = re.search(r"\((\d+), (\d+)\)", line)
            scale = re.search(r"scale(?:`)? (?:of about )?([\d.]+)", line)
            order = re.search(r"order ([\d.]+)", line)
            room["pet"] = {"x": int(m.group(1)), "y": int(m.group(2)),
                           "scale": float(scale.group(1)) if scale else 0.8,
                           "order": float(order.group(1)) if order else 5}
        elif line.startswith("Fixed pieces"):
            mode = "fixed"
        elif line.startswith("Royal sparkles of"):
            mode = "royal"
        elif line.startswith("| `") and mode == "fixed":
            cells = [c.strip() for c in line.strip("|").split("|")]
            collider = re.search(r'collider "(\w+)"', cells[3])
            room["fixed"].append({"sprite": cells[0].strip("`"), "rect": rect(cells[1]), "order": float(cells[2]),
                                  "collider": collider.group(1) if collider else ""})
        elif slot and line.startswith("- `" + slot["renderer"] + "`:"):
            slot["rect"] = rect(line)
            slot["order"] = float(re.search(r"order ([\d.]+)", line).group(1))
            c = re.search(r'collider "(\w+)"', line)
            slot["collider"] = c.group(1) if c else ""
        elif slot and slot["second"] and line.startswith("- `" + slot["second"] + "`:"):
            slot["secondRect"] = rect(line)
            slot["secondOrder"] = float(re.search(r"order ([\d.]+)", line).group(1))
            c = re.search(r'collider "(\w+)"', line)
            if c:
                slot["secondCollider"] = c.group(1)
        elif slot and mode == "slot" and re.match(r"\| \d+ \|", line):
            cells = [c.strip() for c in line.strip("|").split("|")]
            slot["sprites"].append(cells[1].strip("`"))
            slot["titles"].append(cells[3].strip('"'))
        elif slot and mode == "royal" and re.match(r"\| \d \|", line):
            cells = [c.strip() for c in line.strip("|").split("|")]
            frac = re.search(r"\(([\d.]+), ([\d.]+)\)", cells[3])
            slot["royal"].append({"sprite": cells[1].strip("`"), "at": [float(frac.group(1)), float(frac.group(2))]})
    for r in rooms:
        for s in r["slots"]:
            if not s.get("second"):
                s.pop("second", None)
    LAYOUT.parent.mkdir(parents=True, exist_ok=True)
    layout = {"rooms": [dict(r, slots=[{k: v for k, v in s.items() if k != "titles"} for s in r["slots"]])
                        for r in rooms]}
    LAYOUT.write_text(json.dumps(layout, indent=1) + "\n")

    items = json.loads(ITEMS.read_text())
    for r in rooms:
        for s in r["slots"]:
            room_key, cat = LISTS[s["list"]]
            entries = items[room_key][cat]
            if len(entries) != len(s["titles"]):
                sys.exit(f"{s['list']}: {len(s['titles'])} pictures but {len(entries)} catalogue entries")
            for e, title in zip(entries, s["titles"]):
                e["title"] = title
    text = "{\n" + ",\n".join(
        f'  "{k}": ' + ("[\n" + ",\n".join("    " + json.dumps(row) for row in v) + "\n  ]" if k == "Levels" else
                        "{\n" + ",\n".join(f'    "{c}": [\n' + ",\n".join("      " + json.dumps(e) for e in es) + "\n    ]"
                                           for c, es in v.items()) + "\n  }")
        for k, v in items.items()) + "\n}\n"
    ITEMS.write_text(text)
    print(f"{LAYOUT.relative_to(ROOT)}: {len(rooms)} rooms; {ITEMS.relative_to(ROOT)}: titles updated")


if __name__ == "__main__":
    main()
