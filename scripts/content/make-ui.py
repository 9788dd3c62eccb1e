#!/usr/bin/env python3
"""Writes the shared interface pieces of content/UI/Common/: panels, buttons, badges and pills.

    python3 scripts/content/make-ui.py          (from the repository root)

Screens use them as template instances ({"prefab": "UI/Common/Button", ...}) and override the
label text, the size and the button's onClick. Every piece is drawn from the engine's generated
shapes (Shapes/RoundedRect sliced, so corners stay round at any size, and Shapes/Circle), the
game's icons and the palette: panel #1E2A3A at 90 %, accent #F5B42A, good #4CC35A, bad #E2483D,
text white. The output is the same on every run; the JSON files are committed.
"""

import json
import os

ROOT = os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "..", "content", "UI", "Common")

PANEL, PANEL_EDGE = "#1E2A3AE6", "#0E1620CC"
ACCENT, ACCENT_EDGE = "#F5B42A", "#B97C0C"
GOOD, GOOD_EDGE = "#4CC35A", "#2B8437"
BAD, BAD_EDGE = "#E2483D", "#9E2820"
BLUE, BLUE_EDGE = "#3A8EDB", "#215C99"
TEXT = "#FFFFFF"


def rect(size=None, anchor_min=(0.5, 0.5), anchor_max=(0.5, 0.5), pos=(0, 0), pivot=None):
    r = {"type": "UI.RectTransform", "anchorMin": list(anchor_min), "anchorMax": list(anchor_max)}
    if pivot:
        r["pivot"] = list(pivot)
    if size is not None:
        r["sizeDelta"] = list(size)
    if any(pos):
        r["anchoredPosition"] = list(pos)
    return r


def fill(inset_bottom=0, inset=0, offset=(0, 0)):
    """Stretched over the parent, shrunk by INSET on every side and by INSET_BOTTOM from below."""
    return {"type": "UI.RectTransform", "anchorMin": [0, 0], "anchorMax": [1, 1],
            "sizeDelta": [-2 * inset, -2 * inset - inset_bottom],
            "anchoredPosition": [offset[0], offset[1] + inset_bottom / 2]}


def image(sprite, color, sliced=False, raycast=True):
    i = {"type": "UI.Image", "sprite": sprite, "color": color}
    if sliced:
        i["imageType"] = "Sliced"
    if not raycast:
        i["raycastTarget"] = False
    return i


def label(text, size, color=TEXT, bold=True, align="MiddleCenter"):
    return {"type": "UI.Label", "text": text, "fontSize": size, "color": color, "bold": bold, "alignment": align,
            "raycastTarget": False}


def node(name, components, children=None, active=True):
    o = {"name": name, "layer": "UI", "components": components}
    if not active:
        o["active"] = False
    if children:
        o["children"] = children
    return o


def write(name, model):
    file = os.path.join(ROOT, name + ".json")
    os.makedirs(os.path.dirname(file), exist_ok=True)
    with open(file, "w", encoding="utf-8") as f:
        json.dump(model, f, indent=1)
        f.write("\n")


def panel():
    # A soft shadow under the body, a lighter rim along the top; screens add their content as
    # children of the root (drawn after the body).
    return node("Panel", [rect((900, 640))], [
        node("Shadow", [fill(offset=(0, -10)), image("Shapes/RoundedRect", "#00000059", True, False)]),
        node("Body", [fill(), image("Shapes/RoundedRect", PANEL, True)]),
        node("Rim", [rect((-24, 6), (0, 1), (1, 1), (0, -10), (0.5, 1)),
                     image("Shapes/RoundedRect", "#FFFFFF1F", True, False)]),
    ])


def button(name, face, edge, text="OK"):
    # The root is the button's darker edge; the face sits on it, raised by its thickness, and is
    # what the press tints. The label and an optional icon sit on the face.
    return node(name, [
        rect((360, 120)),
        image("Shapes/RoundedRect", edge, True),
        {"type": "UI.Button", "targetGraphic": {"ref": "Face", "component": "UI.Image"},
         "colors": {"pressedColor": [0.8, 0.8, 0.8, 1], "disabledColor": [0.55, 0.55, 0.55, 0.8]}},
    ], [
        node("Face", [fill(inset_bottom=10), image("Shapes/RoundedRect", face, True, False)], [
            node("Shine", [rect((-20, 10), (0, 1), (1, 1), (0, -8), (0.5, 1)),
                           image("Shapes/RoundedRect", "#FFFFFF33", True, False)]),
        ]),
        # Hidden unless a screen shows it (a video or price icon beside the label).
        node("Icon", [rect((72, 72), (0, 0.5), (0, 0.5), (64, 5)),
                      {**image("Icons/Video", TEXT, raycast=False), "preserveAspect": True}], active=False),
        node("Label", [fill(inset_bottom=10, inset=16), label(text, 48)]),
    ])


def icon_button(name, face, edge, icon):
    return node(name, [
        rect((110, 110)),
        image("Shapes/Circle", edge),
        {"type": "UI.Button", "targetGraphic": {"ref": "Face", "component": "UI.Image"},
         "colors": {"pressedColor": [0.8, 0.8, 0.8, 1]}},
    ], [
        node("Face", [fill(inset_bottom=8), image("Shapes/Circle", face, raycast=False)]),
        node("Icon", [fill(inset_bottom=8, inset=26), {**image(icon, TEXT, raycast=False), "preserveAspect": True}]),
    ])


def badge():
    # A count on the corner of a button: place it at the parent's top right.
    return node("Badge", [rect((56, 56), (1, 1), (1, 1), (-6, -6)), image("Shapes/Circle", "#FFFFFF", raycast=False)], [
        node("Dot", [fill(inset=4), image("Shapes/Circle", BAD, raycast=False)]),
        node("Count", [fill(inset=4), label("1", 30)]),
    ])


def pill(name, icon, text):
    # A currency amount: a dark rounded pill with the icon overlapping its left end.
    return node(name, [rect((300, 84)), image("Shapes/RoundedRect", "#0E1620B3", True)], [
        node("Icon", [rect((96, 96), (0, 0.5), (0, 0.5), (20, 0)), {**image(icon, TEXT, raycast=False),
                                                                    "preserveAspect": True}]),
        node("Amount", [{"type": "UI.RectTransform", "anchorMin": [0, 0], "anchorMax": [1, 1],
                         "sizeDelta": [-100, 0], "anchoredPosition": [34, 0]}, label(text, 40, align="MiddleRight")]),
    ])


def title_ribbon():
    return node("TitleRibbon", [rect((700, 110)), image("Shapes/RoundedRect", ACCENT_EDGE, True)], [
        node("Face", [fill(inset_bottom=8), image("Shapes/RoundedRect", ACCENT, True, False)]),
        node("Title", [fill(inset_bottom=8, inset=10), label("TITLE", 56)]),
    ])


def dimmer():
    # Behind a popup: darkens the game and takes every press that misses the popup.
    return node("Dimmer", [fill(), image("Shapes/Square", "#000000A6")])


def progress_bar():
    # A bar whose Fill image is Filled horizontally: set its fillAmount.
    return node("ProgressBar", [rect((600, 44)), image("Shapes/RoundedRect", "#0E1620CC", True)], [
        node("Fill", [fill(inset=6), {**image("Shapes/Square", GOOD, raycast=False), "imageType": "Filled",
                                      "fillMethod": "Horizontal", "fillAmount": 0.6}]),
        node("Text", [fill(), label("3/5", 28)]),
    ])


PIECES = {
    "Panel": panel,
    "Button": lambda: button("Button", ACCENT, ACCENT_EDGE),
    "ButtonGood": lambda: button("ButtonGood", GOOD, GOOD_EDGE),
    "ButtonBad": lambda: button("ButtonBad", BAD, BAD_EDGE),
    "ButtonBlue": lambda: button("ButtonBlue", BLUE, BLUE_EDGE),
    "CloseButton": lambda: icon_button("CloseButton", BAD, BAD_EDGE, "Icons/Close"),
    "IconButton": lambda: icon_button("IconButton", BLUE, BLUE_EDGE, "Icons/Settings"),
    "Badge": badge,
    "CoinPill": lambda: pill("CoinPill", "Icons/Coin", "1,250"),
    "DiamondPill": lambda: pill("DiamondPill", "Icons/Diamond", "35"),
    "TitleRibbon": title_ribbon,
    "Dimmer": dimmer,
    "ProgressBar": progress_bar,
}


def main():
    for name, make in PIECES.items():
        write(name, make())
    print(f"make-ui: {len(PIECES)} pieces in content/UI/Common")


if __name__ == "__main__":
    main()
