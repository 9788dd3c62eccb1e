#!/usr/bin/env python3
"""Writes the game's low-poly model templates into content/models/.

    python3 scripts/content/make-models.py          (from the repository root)

Every model is a composition of the engine's primitive meshes (Cube, Sphere, Capsule, Cylinder)
and generated meshes (GeneratedMesh: HeightField, Cone, Prism, Rock), each part with a material
from content/materials/. Models stand on the ground at their origin and face +Z. The output is
the same on every run; the JSON files are committed and are what the game loads.

Look at the result with the model pictures of tests/content (HF_MODEL_SHOTS=/tmp/models).
"""

import json
import math
import os

ROOT = os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "..", "content", "models")


def obj(name, pos=None, rot=None, scale=None, components=None, children=None):
    o = {"name": name}
    if pos and any(pos):
        o["position"] = [round(v, 4) for v in pos]
    if rot and any(rot):
        o["rotation"] = [round(v, 4) for v in rot]
    if scale is not None and scale != (1, 1, 1):
        o["scale"] = [round(v, 4) for v in scale]
    if components:
        o["components"] = components
    if children:
        o["children"] = children
    return o


def part(name, mesh, material, pos=None, rot=None, scale=None, children=None):
    """A primitive drawn with one material."""
    comps = [{"type": "MeshFilter", "mesh": mesh}, {"type": "MeshRenderer", "materials": [material]}]
    return obj(name, pos, rot, scale, comps, children)


def gen(name, shape, material, pos=None, rot=None, scale=None, **params):
    """A generated mesh drawn with one material."""
    g = {"type": "GeneratedMesh", "shape": shape}
    g.update(params)
    return obj(name, pos, rot, scale, [g, {"type": "MeshRenderer", "materials": [material]}])


def box_collider(center, size):
    return {"type": "BoxCollider", "center": [round(v, 4) for v in center], "size": [round(v, 4) for v in size]}


def write(path, model):
    file = os.path.join(ROOT, path + ".json")
    os.makedirs(os.path.dirname(file), exist_ok=True)
    with open(file, "w", encoding="utf-8") as f:
        json.dump(model, f, indent=1)
        f.write("\n")


# --- the soldier ---------------------------------------------------------------------------------
# Bones are the ragdoll's bodies, each hanging on the one above it: Hips > Spine > Head and arms,
# Hips > legs. A bone's pivot is its joint and its transform is unscaled, so colliders and joints
# added to it keep their sizes; what is drawn hangs under it as scaled parts.

CLOTH, SKIN, HELMET, VEST, BOOTS, GEAR = (
    "Enemy/Uniform", "Enemy/Skin", "Enemy/Helmet", "Enemy/Vest", "Enemy/Boots", "Enemy/Gear")


def arm(side, x, upper_rot, lower_rot):
    s = 1 if side == "R" else -1
    lower = obj(f"LowerArm.{side}", (0, -0.28, 0), lower_rot, children=[
        part("Forearm", "Capsule", CLOTH, (0, -0.13, 0), scale=(0.1, 0.14, 0.1)),
        part("Hand", "Sphere", SKIN, (0, -0.29, 0), scale=(0.09, 0.1, 0.09)),
    ])
    return obj(f"UpperArm.{side}", (s * x, 0.47, 0), upper_rot, children=[
        part("Sleeve", "Capsule", CLOTH, (0, -0.13, 0), scale=(0.12, 0.16, 0.12)),
        part("Pad", "Sphere", VEST, (0, 0.0, 0), scale=(0.15, 0.12, 0.15)),
        lower,
    ])


def leg(side, upper_rot=None, lower_rot=None):
    s = 1 if side == "R" else -1
    lower = obj(f"LowerLeg.{side}", (0, -0.43, 0), lower_rot, children=[
        part("Shin", "Capsule", CLOTH, (0, -0.19, 0), scale=(0.13, 0.2, 0.13)),
        part("Boot", "Cube", BOOTS, (0, -0.41, 0.04), scale=(0.14, 0.1, 0.26)),
    ])
    return obj(f"UpperLeg.{side}", (s * 0.11, -0.07, 0), upper_rot, children=[
        part("Thigh", "Capsule", CLOTH, (0, -0.21, 0), scale=(0.16, 0.23, 0.16)),
        lower,
    ])


def soldier():
    # The base soldier wears a field cap and carries a rifle. Kit for the variants hangs in it
    # switched off: the helmet, the armour plates and the rocket launcher (Soldiers/*).
    rifle = obj("Rifle", (0.06, 0.26, 0.3), (0, -8, 0), children=[
        part("Body", "Cube", GEAR, (0, 0, 0.05), scale=(0.06, 0.1, 0.55)),
        part("Barrel", "Cylinder", GEAR, (0, 0.02, 0.48), (90, 0, 0), (0.03, 0.16, 0.03)),
        part("Magazine", "Cube", GEAR, (0, -0.1, 0.12), (15, 0, 0), (0.04, 0.16, 0.07)),
        part("Stock", "Cube", "Props/Wood", (0, -0.02, -0.3), scale=(0.05, 0.12, 0.2)),
    ])
    launcher = obj("Launcher", (0.16, 0.55, 0.05), (-4, 0, 0), children=[
        part("Tube", "Cylinder", "Vehicles/Truck", (0, 0, 0.1), (90, 0, 0), (0.12, 0.55, 0.12)),
        gen("Warhead", "Cone", GEAR, (0, 0, 0.75), (90, 0, 0), (0.18, 0.22, 0.18), segments=8),
        part("Grip", "Cube", GEAR, (0, -0.1, 0.2), scale=(0.04, 0.12, 0.05)),
        part("Sight", "Cube", GEAR, (-0.08, 0.04, 0.25), scale=(0.03, 0.06, 0.06)),
    ])
    launcher["active"] = False
    helmet = obj("Helmet", children=[
        part("Shell", "Sphere", HELMET, (0, 0.19, -0.005), scale=(0.27, 0.2, 0.28)),
        part("Brim", "Cylinder", HELMET, (0, 0.15, 0), scale=(0.29, 0.01, 0.3)),
    ])
    helmet["active"] = False
    armour = obj("Armour", children=[
        part("Front", "Cube", "Enemy/Plate", (0, 0.32, 0.14), scale=(0.36, 0.3, 0.05)),
        part("Back", "Cube", "Enemy/Plate", (0, 0.32, -0.14), scale=(0.36, 0.3, 0.05)),
        part("Collar", "Cube", "Enemy/Plate", (0, 0.5, 0), scale=(0.3, 0.06, 0.28)),
        part("ShoulderL", "Sphere", "Enemy/Plate", (-0.25, 0.47, 0), scale=(0.2, 0.12, 0.2)),
        part("ShoulderR", "Sphere", "Enemy/Plate", (0.25, 0.47, 0), scale=(0.2, 0.12, 0.2)),
    ])
    armour["active"] = False
    head = obj("Head", (0, 0.6, 0), children=[
        part("Neck", "Cylinder", SKIN, (0, 0.0, 0), scale=(0.1, 0.05, 0.1)),
        part("Face", "Sphere", SKIN, (0, 0.12, 0.01), scale=(0.21, 0.25, 0.22)),
        part("Cap", "Sphere", CLOTH, (0, 0.2, -0.005), scale=(0.23, 0.13, 0.24)),
        part("Peak", "Cube", CLOTH, (0, 0.19, 0.11), (10, 0, 0), (0.16, 0.02, 0.09)),
        helmet,
    ])
    spine = obj("Spine", (0, 0.1, 0), children=[
        part("Torso", "Cube", CLOTH, (0, 0.27, 0), scale=(0.38, 0.5, 0.22)),
        part("Vest", "Cube", VEST, (0, 0.31, 0.0), scale=(0.41, 0.34, 0.27)),
        part("Pouches", "Cube", GEAR, (0, 0.12, 0.13), scale=(0.3, 0.09, 0.05)),
        armour,
        head,
        arm("L", 0.25, (-62, 0, 12), (-38, 18, 0)),
        arm("R", 0.25, (-40, 0, -12), (-58, -10, 0)),
        rifle,
        launcher,
    ])
    hips = obj("Hips", (0, 0.95, 0), children=[
        part("Pelvis", "Cube", CLOTH, (0, 0.0, 0), scale=(0.34, 0.18, 0.22)),
        part("Belt", "Cube", GEAR, (0, 0.06, 0), scale=(0.36, 0.05, 0.24)),
        spine,
        leg("L", (-4, 0, 0)),
        leg("R", (6, 0, 0), (-6, 0, 0)),
    ])
    return obj("Soldier", components=[], children=[hips])


def soldier_kit(name, on, off):
    """The soldier with the kit objects named in ON switched on and those in OFF switched off."""
    overrides = {path: {"active": True} for path in on}
    overrides.update({path: {"active": False} for path in off})
    return {"prefab": "models/Soldier", "name": name, "overrides": overrides}


# --- the helicopter ------------------------------------------------------------------------------

HULL, SKIN_HELI, GLASS, ROTOR, METAL = (
    "Player/Hull", "Player/HelicopterSkin", "Vehicles/Glass", "Player/Rotor", "Props/Metal")


def rotor(name, pos, rot, length, width):
    spin = obj(name, components=[{"type": "Animator", "runtimeAnimatorController": "Rotor"}], children=[
        part("Hub", "Cylinder", METAL, scale=(0.3, 0.08, 0.3)),
        part("BladeA", "Cube", ROTOR, scale=(length, 0.04, width)),
        part("BladeB", "Cube", ROTOR, scale=(width, 0.04, length)),
    ])
    return obj(name + "Mount", pos, rot, children=[spin])


def helicopter():
    parts = [
        part("Fuselage", "Capsule", SKIN_HELI, (0, 0, 0), (90, 0, 0), (1.5, 1.9, 1.6)),
        part("Canopy", "Sphere", GLASS, (0, 0.22, 1.3), scale=(1.25, 1.0, 1.35)),
        part("Belly", "Cube", HULL, (0, -0.5, 0.1), scale=(1.2, 0.35, 2.6)),
        part("EngineCover", "Cube", HULL, (0, 0.82, -0.35), scale=(0.95, 0.45, 1.7)),
        part("ExhaustL", "Cylinder", METAL, (-0.35, 0.9, -1.25), (90, 0, 0), (0.22, 0.25, 0.22)),
        part("ExhaustR", "Cylinder", METAL, (0.35, 0.9, -1.25), (90, 0, 0), (0.22, 0.25, 0.22)),
        gen("TailBoom", "Cone", HULL, (0, 0.32, -3.3), (-90, 0, 0), (0.75, 3.4, 0.75), segments=8, topRadius=0.35),
        part("TailFin", "Cube", HULL, (0, 0.95, -4.85), (-18, 0, 0), (0.1, 1.3, 0.65)),
        part("Stabilizer", "Cube", HULL, (0, 0.35, -4.55), scale=(1.7, 0.07, 0.4)),
        part("Mast", "Cylinder", METAL, (0, 1.15, 0.15), scale=(0.16, 0.2, 0.16)),
        rotor("MainRotor", (0, 1.38, 0.15), None, 7.6, 0.3),
        rotor("TailRotor", (0.16, 1.05, -5.0), (0, 0, 90), 1.4, 0.14),
        part("SkidL", "Cylinder", METAL, (-0.72, -1.05, 0.1), (90, 0, 0), (0.08, 1.55, 0.08)),
        part("SkidR", "Cylinder", METAL, (0.72, -1.05, 0.1), (90, 0, 0), (0.08, 1.55, 0.08)),
    ]
    for i, z in enumerate((0.8, -0.6)):
        for side, x in (("L", -0.62), ("R", 0.62)):
            parts.append(part(f"Strut{side}{i}", "Cube", METAL, (x, -0.82, z), (0, 0, 14 if x < 0 else -14),
                              (0.06, 0.45, 0.06)))
    parts.append(part("DoorGun", "Cylinder", "Enemy/Gear", (0.85, -0.05, 0.7), (90, 0, 0), (0.08, 0.45, 0.08)))
    return obj("Helicopter", children=parts)


# --- buildings and walls -------------------------------------------------------------------------

PLASTER, BRICK, CONCRETE, ROOF, WINDOW, DOOR, WOOD = (
    "Buildings/Plaster", "Buildings/Brick", "Buildings/Concrete", "Buildings/Roof", "Buildings/Window",
    "Buildings/Door", "Props/Wood")


def windows(width, depth, height, y, count_front, count_side):
    out = []
    for i in range(count_front):
        x = -width / 2 + width * (i + 0.5) / count_front
        out.append(part(f"WindowBack{i}", "Cube", WINDOW, (x, y, -depth / 2 - 0.02), scale=(0.9, 1.0, 0.06)))
    for i in range(count_side):
        z = -depth / 2 + depth * (i + 0.5) / count_side
        out.append(part(f"WindowL{i}", "Cube", WINDOW, (-width / 2 - 0.02, y, z), scale=(0.06, 1.0, 0.9)))
        out.append(part(f"WindowR{i}", "Cube", WINDOW, (width / 2 + 0.02, y, z), scale=(0.06, 1.0, 0.9)))
    return out


def house():
    w, d, h = 6.0, 5.0, 3.2
    kids = [
        part("Walls", "Cube", PLASTER, (0, h / 2, 0), scale=(w, h, d)),
        part("Plinth", "Cube", CONCRETE, (0, 0.2, 0), scale=(w + 0.2, 0.4, d + 0.2)),
        gen("Roof", "Prism", ROOF, (0, h + 0.8, 0), scale=(w + 0.7, 1.6, d + 0.5)),
        part("Chimney", "Cube", BRICK, (1.6, h + 1.3, -1.0), scale=(0.5, 1.6, 0.5)),
        part("Door", "Cube", DOOR, (-1.2, 1.05, d / 2 + 0.02), scale=(1.0, 2.1, 0.06)),
        part("Step", "Cube", CONCRETE, (-1.2, 0.1, d / 2 + 0.35), scale=(1.4, 0.2, 0.6)),
        part("WindowFront", "Cube", WINDOW, (1.3, 1.8, d / 2 + 0.02), scale=(1.4, 1.0, 0.06)),
        part("Sill", "Cube", CONCRETE, (1.3, 1.25, d / 2 + 0.08), scale=(1.6, 0.08, 0.16)),
    ] + windows(w, d, h, 1.8, 2, 2)
    return obj("House", components=[box_collider((0, h / 2, 0), (w, h, d)),
                                    box_collider((0, h + 0.8, 0), (w, 1.6, d))], children=kids)


def warehouse():
    w, d, h = 12.0, 8.0, 5.0
    kids = [
        part("Walls", "Cube", BRICK, (0, h / 2, 0), scale=(w, h, d)),
        gen("Roof", "Prism", "Props/Metal", (0, h + 0.6, 0), scale=(w + 0.6, 1.2, d + 0.6)),
        part("Gate", "Cube", "Props/Metal", (0, 1.8, d / 2 + 0.03), scale=(4.0, 3.6, 0.08)),
        part("GateFrame", "Cube", CONCRETE, (0, 3.75, d / 2 + 0.05), scale=(4.4, 0.3, 0.14)),
        part("Sign", "Cube", "Props/Barrel", (3.8, 4.0, d / 2 + 0.04), scale=(2.4, 0.6, 0.06)),
        part("Ramp", "Cube", CONCRETE, (0, 0.1, d / 2 + 1.0), scale=(5.0, 0.2, 2.0)),
    ] + windows(w, d, h, 3.6, 4, 3)
    return obj("Warehouse", components=[box_collider((0, h / 2, 0), (w, h, d))], children=kids)


def tower():
    kids = []
    for i, (x, z) in enumerate(((-1.2, -1.2), (1.2, -1.2), (-1.2, 1.2), (1.2, 1.2))):
        kids.append(part(f"Leg{i}", "Cylinder", WOOD, (x, 2.5, z), scale=(0.25, 2.5, 0.25)))
    kids += [
        part("BraceA", "Cube", WOOD, (0, 2.0, 1.2), (0, 0, 62), (0.12, 2.9, 0.12)),
        part("BraceB", "Cube", WOOD, (0, 2.0, -1.2), (0, 0, -62), (0.12, 2.9, 0.12)),
        part("Platform", "Cube", WOOD, (0, 5.05, 0), scale=(3.2, 0.2, 3.2)),
        part("WallFront", "Cube", WOOD, (0, 5.6, 1.55), scale=(3.2, 0.9, 0.1)),
        part("WallBack", "Cube", WOOD, (0, 5.6, -1.55), scale=(3.2, 0.9, 0.1)),
        part("WallL", "Cube", WOOD, (-1.55, 5.6, 0), scale=(0.1, 0.9, 3.2)),
        part("WallR", "Cube", WOOD, (1.55, 5.6, 0), scale=(0.1, 0.9, 3.2)),
    ]
    for i, (x, z) in enumerate(((-1.5, -1.5), (1.5, -1.5), (-1.5, 1.5), (1.5, 1.5))):
        kids.append(part(f"Post{i}", "Cube", WOOD, (x, 6.5, z), scale=(0.12, 2.0, 0.12)))
    kids.append(gen("Roof", "Cone", ROOF, (0, 8.0, 0), (0, 45, 0), (5.0, 1.4, 5.0), segments=4))
    return obj("Tower", components=[box_collider((0, 4.0, 0), (3.2, 8.0, 3.2))], children=kids)


def bunker():
    kids = [
        part("Shell", "Cube", CONCRETE, (0, 1.1, 0), scale=(5.0, 2.2, 4.0)),
        part("Top", "Cube", CONCRETE, (0, 2.3, 0), scale=(5.4, 0.3, 4.4)),
        part("Slit", "Cube", WINDOW, (0, 1.45, 2.02), scale=(3.2, 0.35, 0.06)),
        part("Door", "Cube", "Props/Metal", (-1.8, 0.9, -2.02), scale=(0.9, 1.8, 0.06)),
    ]
    for i in range(5):
        kids.append(part(f"Sandbag{i}", "Capsule", "Props/Sandbag", (-2.0 + i * 1.0, 0.2, 2.5), (0, 0, 90),
                         (0.4, 0.5, 0.55)))
    return obj("Bunker", components=[box_collider((0, 1.2, 0), (5.0, 2.4, 4.0))], children=kids)


def ruin():
    kids = [
        part("WallBack", "Cube", CONCRETE, (0, 1.6, -2.0), scale=(6.0, 3.2, 0.35)),
        part("WallL", "Cube", CONCRETE, (-2.85, 1.1, 0), scale=(0.35, 2.2, 4.0)),
        part("WallStub", "Cube", CONCRETE, (2.85, 0.6, -0.8), scale=(0.35, 1.2, 2.4)),
        part("Beam", "Cube", WOOD, (0.5, 2.4, -0.4), (0, 10, 28), (4.2, 0.2, 0.2)),
        gen("RubbleA", "Rock", CONCRETE, (1.5, 0.25, 1.0), (0, 20, 0), (1.6, 0.6, 1.2), segments=4, seed=3),
        gen("RubbleB", "Rock", BRICK, (-1.0, 0.2, 1.3), (0, 70, 0), (1.2, 0.45, 1.0), segments=4, seed=8),
    ]
    return obj("Ruin", components=[box_collider((0, 1.6, -2.0), (6.0, 3.2, 0.35)),
                                   box_collider((-2.85, 1.1, 0), (0.35, 2.2, 4.0))], children=kids)


def concrete_wall():
    return obj("ConcreteWall", components=[box_collider((0, 1.0, 0), (4.0, 2.0, 0.3))], children=[
        part("Slab", "Cube", CONCRETE, (0, 1.0, 0), scale=(4.0, 2.0, 0.3)),
        part("Cap", "Cube", CONCRETE, (0, 2.05, 0), scale=(4.1, 0.1, 0.4)),
        part("Foot", "Cube", CONCRETE, (0, 0.1, 0), scale=(4.1, 0.2, 0.5)),
    ])


def brick_wall():
    return obj("BrickWall", components=[box_collider((0, 0.8, 0), (4.0, 1.6, 0.4))], children=[
        part("Bricks", "Cube", BRICK, (0, 0.8, 0), scale=(4.0, 1.6, 0.4)),
        part("Cap", "Cube", CONCRETE, (0, 1.65, 0), scale=(4.1, 0.1, 0.5)),
    ])


def sandbag_wall():
    kids = []
    for row in range(3):
        n = 4 - (row % 2)
        for i in range(n):
            x = -1.5 + i * 1.0 + (0.5 if row % 2 else 0)
            kids.append(part(f"Bag{row}{i}", "Capsule", "Props/Sandbag", (x, 0.18 + row * 0.3, 0), (0, 0, 90),
                             (0.36, 0.5, 0.55)))
    return obj("SandbagWall", components=[box_collider((0, 0.45, 0), (4.0, 0.9, 0.55))], children=kids)


def wood_fence():
    kids = []
    for i in range(5):
        kids.append(part(f"Post{i}", "Cube", WOOD, (-2.0 + i * 1.0, 0.6, 0), scale=(0.12, 1.2, 0.12)))
    kids.append(part("RailTop", "Cube", WOOD, (0, 1.0, 0.08), scale=(4.2, 0.12, 0.05)))
    kids.append(part("RailLow", "Cube", WOOD, (0, 0.45, 0.08), scale=(4.2, 0.12, 0.05)))
    return obj("WoodFence", components=[box_collider((0, 0.6, 0), (4.2, 1.2, 0.2))], children=kids)


def wire_fence():
    kids = []
    for i in range(3):
        kids.append(part(f"Post{i}", "Cylinder", METAL, (-2.0 + i * 2.0, 1.0, 0), scale=(0.08, 1.0, 0.08)))
    for j in range(4):
        kids.append(part(f"Wire{j}", "Cube", METAL, (0, 0.4 + j * 0.45, 0), scale=(4.0, 0.02, 0.02)))
    return obj("WireFence", components=[box_collider((0, 1.0, 0), (4.0, 2.0, 0.1))], children=kids)


# --- props ---------------------------------------------------------------------------------------

def crate():
    return obj("Crate", components=[box_collider((0, 0.5, 0), (1, 1, 1))], children=[
        part("Box", "Cube", "Props/Crate", (0, 0.5, 0)),
    ])


def crate_stack():
    kids = [
        obj("CrateA", (-0.55, 0, 0), (0, 4, 0), children=[part("Box", "Cube", "Props/Crate", (0, 0.5, 0))]),
        obj("CrateB", (0.55, 0, 0.05), (0, -6, 0), children=[part("Box", "Cube", "Props/Crate", (0, 0.5, 0))]),
        obj("CrateC", (0.0, 1.0, 0), (0, 12, 0), children=[part("Box", "Cube", "Props/Crate", (0, 0.5, 0))]),
    ]
    return obj("CrateStack", components=[box_collider((0, 0.5, 0), (2.1, 1.0, 1.1)),
                                         box_collider((0, 1.5, 0), (1.2, 1.0, 1.2))], children=kids)


def barrel(name="Barrel", material="Props/Barrel"):
    return obj(name, components=[{"type": "CapsuleCollider", "center": [0, 0.45, 0], "radius": 0.3, "height": 0.9}],
               children=[
                   part("Drum", "Cylinder", material, (0, 0.45, 0), scale=(0.6, 0.45, 0.6)),
                   part("RingTop", "Cylinder", "Props/Metal", (0, 0.72, 0), scale=(0.62, 0.02, 0.62)),
                   part("RingLow", "Cylinder", "Props/Metal", (0, 0.18, 0), scale=(0.62, 0.02, 0.62)),
                   part("Lid", "Cylinder", "Props/Metal", (0, 0.9, 0), scale=(0.56, 0.01, 0.56)),
               ])


def barrel_group():
    kids = []
    for i, (x, z, mat) in enumerate(((0, 0, "Props/Barrel"), (0.65, 0.1, "Props/FuelTank"), (0.3, 0.6, "Props/Barrel"))):
        b = barrel(f"Barrel{i}", mat)
        b["position"] = [x, 0, z]
        kids.append(b)
    return obj("BarrelGroup", children=kids)


def fuel_tank():
    return obj("FuelTank", components=[box_collider((0, 1.1, 0), (1.8, 2.2, 4.2))], children=[
        part("Tank", "Capsule", "Props/FuelTank", (0, 1.3, 0), (90, 0, 0), (1.6, 2.0, 1.6)),
        part("CradleA", "Cube", METAL, (0, 0.3, 1.2), scale=(1.4, 0.6, 0.3)),
        part("CradleB", "Cube", METAL, (0, 0.3, -1.2), scale=(1.4, 0.6, 0.3)),
        part("Hatch", "Cylinder", METAL, (0, 2.15, 0.5), scale=(0.5, 0.08, 0.5)),
    ])


def pallet():
    kids = [part(f"Board{i}", "Cube", WOOD, (0, 0.13, -0.5 + i * 0.25), scale=(1.2, 0.04, 0.18)) for i in range(5)]
    kids += [part(f"Runner{i}", "Cube", WOOD, (-0.5 + i * 0.5, 0.05, 0), scale=(0.12, 0.1, 1.2)) for i in range(3)]
    return obj("Pallet", components=[box_collider((0, 0.08, 0), (1.2, 0.16, 1.2))], children=kids)


# --- trees and rocks -----------------------------------------------------------------------------

def pine():
    kids = [gen("Trunk", "Cone", "Vegetation/Bark", (0, 1.2, 0), scale=(0.45, 2.4, 0.45), segments=6, topRadius=0.5)]
    for i, (y, s, h) in enumerate(((2.9, 3.2, 2.6), (4.3, 2.5, 2.3), (5.6, 1.7, 2.0))):
        kids.append(gen(f"Crown{i}", "Cone", "Vegetation/Pine", (0, y, 0), (0, i * 20, 0), (s, h, s), segments=7))
    return obj("Pine", components=[{"type": "CapsuleCollider", "center": [0, 2.5, 0], "radius": 0.3, "height": 5}],
               children=kids)


def oak():
    kids = [
        gen("Trunk", "Cone", "Vegetation/Bark", (0, 1.3, 0), scale=(0.6, 2.6, 0.6), segments=7, topRadius=0.6),
        part("Branch", "Cylinder", "Vegetation/Bark", (0.5, 2.6, 0), (0, 0, -40), (0.2, 0.6, 0.2)),
        gen("CrownA", "Rock", "Vegetation/Leaves", (0, 3.6, 0), scale=(3.4, 2.6, 3.2), segments=5, seed=21),
        gen("CrownB", "Rock", "Vegetation/Leaves", (1.2, 3.1, 0.5), scale=(2.2, 1.9, 2.2), segments=5, seed=22),
        gen("CrownC", "Rock", "Vegetation/Leaves", (-1.0, 3.2, -0.6), scale=(2.3, 1.8, 2.1), segments=5, seed=23),
    ]
    return obj("Oak", components=[{"type": "CapsuleCollider", "center": [0, 1.5, 0], "radius": 0.35, "height": 3}],
               children=kids)


def palm():
    kids = []
    for i in range(5):
        kids.append(gen(f"Trunk{i}", "Cone", "Vegetation/Bark", (0.08 * i * i * 0.25, 0.5 + i * 0.95, 0), (0, 0, -3 * i),
                        (0.42 - i * 0.03, 1.0, 0.42 - i * 0.03), segments=6, topRadius=0.8))
    top = (0.5, 5.1, 0)
    for i in range(6):
        a = i * 60
        kids.append(obj(f"LeafMount{i}", top, (0, a, 0), children=[
            part("Leaf", "Cube", "Vegetation/Palm", (0, -0.2, 1.2), (25, 0, 0), (0.6, 0.05, 2.6))]))
    return obj("Palm", components=[{"type": "CapsuleCollider", "center": [0, 2.5, 0], "radius": 0.25, "height": 5}],
               children=kids)


def bush():
    return obj("Bush", children=[
        gen("LeavesA", "Rock", "Vegetation/Bush", (0, 0.45, 0), scale=(1.4, 1.0, 1.3), segments=4, seed=31),
        gen("LeavesB", "Rock", "Vegetation/Bush", (0.55, 0.35, 0.3), scale=(0.9, 0.7, 0.9), segments=4, seed=32),
    ])


def boulder():
    return obj("Boulder", components=[box_collider((0, 0.6, 0), (1.8, 1.2, 1.6))], children=[
        gen("Stone", "Rock", "Props/Stone", (0, 0.6, 0), (0, 15, 0), (2.0, 1.4, 1.8), segments=5, seed=41),
    ])


def rock_cluster():
    return obj("RockCluster", components=[box_collider((0, 0.7, 0), (3.6, 1.4, 2.6))], children=[
        gen("StoneA", "Rock", "Props/Stone", (0, 0.8, 0), (0, 10, 0), (2.2, 1.7, 2.0), segments=5, seed=51),
        gen("StoneB", "Rock", "Props/Stone", (1.4, 0.45, 0.4), (0, 60, 0), (1.3, 0.9, 1.2), segments=4, seed=52),
        gen("StoneC", "Rock", "Props/Stone", (-1.3, 0.35, 0.6), (0, 130, 0), (1.0, 0.7, 1.1), segments=4, seed=53),
    ])


def cliff():
    return obj("Cliff", components=[box_collider((0, 3.5, 0), (12, 7, 5))], children=[
        gen("SlabA", "Rock", "Props/Stone", (0, 3.5, 0), (0, 0, 0), (12, 7.5, 5), segments=6, seed=61),
        gen("SlabB", "Rock", "Props/Stone", (4.5, 2.0, 1.5), (0, 30, 0), (6, 4.5, 4), segments=5, seed=62),
        gen("SlabC", "Rock", "Props/Stone", (-5.0, 1.6, 1.0), (0, -20, 0), (5, 3.5, 4), segments=5, seed=63),
    ])


# --- ground --------------------------------------------------------------------------------------

GROUNDS = {
    # name: material, seed, hill height, flat clearing radius, clearing length along Z, size (x, z),
    # where the ground's centre sits in a set (z)
    "Grassland": ("Ground/Grass", 7, 16, 55, 0, (260, 260), 0),
    "Desert": ("Ground/Sand", 12, 10, 60, 0, (260, 260), 0),
    "Snowfield": ("Ground/Snow", 19, 20, 50, 0, (260, 260), 0),
    # Corridors: a level strip 48 m wide from z -34 to 274 (a path from z 0 to 250 and its covers),
    # hills on both sides. Their sets put the ground's centre at z 120.
    "GrassValley": ("Ground/Grass", 23, 18, 24, 260, (220, 340), 120),
    "DesertValley": ("Ground/Sand", 29, 12, 24, 260, (220, 340), 120),
    "SnowValley": ("Ground/Snow", 37, 22, 24, 260, (220, 340), 120),
}
GROUND_CELLS, GROUND_FEATURE, GROUND_BLEND = 40, 45.0, 30.0


def ground(name):
    material, seed, height, flat, length, size, _ = GROUNDS[name]
    spec = {"type": "GeneratedMesh", "shape": "HeightField", "size": list(size), "cells": GROUND_CELLS,
            "height": height, "featureSize": GROUND_FEATURE, "flatRadius": flat, "blend": GROUND_BLEND, "seed": seed}
    if length:
        spec["flatLength"] = length
    return obj(name, components=[spec, {"type": "MeshRenderer", "materials": [material]}, {"type": "MeshCollider"}])


# The ground's height, as the engine's generated height field computes it (GeneratedMesh.cpp):
# the same lattice hash, value noise, three octaves, clearing and per-cell triangles.
def _lattice(x, z, seed):
    m = 0xFFFFFFFF
    h = ((x & m) * 0x8DA6B343 & m) ^ ((z & m) * 0xD8163841 & m) ^ ((seed & m) * 0xCB1AB31F & m)
    h ^= h >> 13
    h = (h * 0x5BD1E995) & m
    h ^= h >> 15
    return (h & 0xFFFFFF) / float(0x1000000)


def _noise(x, z, seed):
    fx, fz = math.floor(x), math.floor(z)
    ix, iz = int(fx), int(fz)
    fade = lambda t: t * t * (3 - 2 * t)
    u, v = fade(x - fx), fade(z - fz)
    a = _lattice(ix, iz, seed) + (_lattice(ix + 1, iz, seed) - _lattice(ix, iz, seed)) * u
    b = _lattice(ix, iz + 1, seed) + (_lattice(ix + 1, iz + 1, seed) - _lattice(ix, iz + 1, seed)) * u
    return a + (b - a) * v


def _hills(x, z, seed):
    total = s = 0.0
    amplitude, frequency = 1.0, 1.0
    for octave in range(3):
        s += amplitude * _noise(x * frequency, z * frequency, seed + octave * 101)
        total += amplitude
        amplitude *= 0.5
        frequency *= 2.0
    return s / total


def _corner(name, i, j):
    _, seed, height, flat, length, (sx, sz), _ = GROUNDS[name]
    x, z = -sx / 2 + i * sx / GROUND_CELLS, -sz / 2 + j * sz / GROUND_CELLS
    dz = max(abs(z) - length / 2, 0.0)
    t = min(max((math.hypot(x, dz) - flat) / GROUND_BLEND, 0.0), 1.0)
    rise = -2 * t ** 3 + 3 * t ** 2
    return height * rise * _hills(x / GROUND_FEATURE, z / GROUND_FEATURE, seed)


def ground_height(name, x, z):
    """The height at (X, Z) of a set whose ground is NAME (placed at its set position)."""
    _, _, _, _, _, (sx, sz), centre = GROUNDS[name]
    z -= centre
    gx = min(max((x + sx / 2) / (sx / GROUND_CELLS), 0.0), GROUND_CELLS)
    gz = min(max((z + sz / 2) / (sz / GROUND_CELLS), 0.0), GROUND_CELLS)
    i, j = min(int(gx), GROUND_CELLS - 1), min(int(gz), GROUND_CELLS - 1)
    u, v = gx - i, gz - j
    h00, h10, h01, h11 = (_corner(name, i, j), _corner(name, i + 1, j), _corner(name, i, j + 1),
                          _corner(name, i + 1, j + 1))
    if u + v <= 1:
        return h00 + u * (h10 - h00) + v * (h01 - h00)
    return h11 + (1 - u) * (h01 - h11) + (1 - v) * (h10 - h11)


# --- scenery sets: a ground with its buildings, props and trees around the play area ------------
# The play area is the ground's flat clearing around the origin; levels put their path, covers and
# enemies there and instance a set (and an environment) for everything around it.

def placed(model, name, ground_name, x, z, yaw=0.0, sink=0.15):
    """An instance of MODEL standing on the ground at (X, Z)."""
    y = ground_height(ground_name, x, z) - sink
    o = {"prefab": "models/" + model, "name": name, "position": [round(x, 3), round(y, 3), round(z, 3)]}
    if yaw:
        o["rotation"] = [0, yaw, 0]
    return o


def scatter(model, prefix, ground_name, count, r_min, r_max, seed, sink=0.3):
    """COUNT instances at fixed pseudo-random places in a ring (the same on every run)."""
    out = []
    for k in range(count):
        a = 2 * math.pi * _lattice(k, 1, seed)
        r = r_min + (r_max - r_min) * _lattice(k, 2, seed)
        yaw = round(360 * _lattice(k, 3, seed))
        out.append(placed(model, f"{prefix}{k}", ground_name, r * math.cos(a), r * math.sin(a), yaw, sink))
    return out


def scenery(name, ground_name, items):
    g = {"prefab": "models/Ground/" + ground_name, "name": "Ground"}
    if GROUNDS[ground_name][6]:
        g["position"] = [0, 0, GROUNDS[ground_name][6]]
    kids = [g]
    for model, x, z, yaw in items:
        kids.append(placed(model, model.split("/")[-1] + f"_{int(x)}_{int(z)}", ground_name, x, z, yaw))
    return kids


# Corridor sets: the level's strip along +Z stays clear (|x| under 19 m from z -10 to 260); the
# scenery lines both sides of it and the hills beyond.

def corridor(name, ground_name, seed, buildings, props, trees, rocks):
    """BUILDINGS and PROPS alternate sides along the strip; TREES and ROCKS go on the slopes."""
    items = []
    z, k = 6.0, 0
    while z < 250:
        for side in (1, -1):
            j = 2 * k + (side < 0)
            b = buildings[int(_lattice(j, 7, seed) * len(buildings))]
            yaw = 90 if side < 0 else 270  # facing the strip
            zb = z + (0 if side > 0 else 8)
            items.append((b, side * (27 + 3 * _lattice(j, 8, seed)), zb, yaw + round(8 * (_lattice(j, 9, seed) - 0.5))))
            p = props[int(_lattice(j, 10, seed) * len(props))]
            items.append((p, side * (20.5 + 2 * _lattice(j, 11, seed)), zb + 7, round(360 * _lattice(j, 12, seed))))
        z += 16 + 10 * _lattice(k, 13, seed)
        k += 1
    kids = scenery(name, ground_name, items)
    n = 0
    for model, count, x_min, x_max in trees + rocks:
        for i in range(count):
            side = 1 if _lattice(n, 20, seed) < 0.5 else -1
            x = side * (x_min + (x_max - x_min) * _lattice(n, 21, seed))
            zz = -30 + 300 * _lattice(n, 22, seed)
            kids.append(placed(model, f"{model.split('/')[-1]}{n}", ground_name, x, zz,
                               round(360 * _lattice(n, 23, seed)), 0.3))
            n += 1
    return obj(name, children=kids)


def countryside():
    return corridor("Countryside", "GrassValley", 501,
                    ["Buildings/House", "Buildings/House", "Buildings/Warehouse", "Buildings/Tower", "Buildings/Ruin"],
                    ["Walls/WoodFence", "Props/CrateStack", "Vehicles/Car", "Vehicles/Truck", "Props/BarrelGroup",
                     "Trees/Bush", "Props/Pallet"],
                    [("Trees/Pine", 60, 34, 105), ("Trees/Oak", 24, 30, 90), ("Trees/Bush", 20, 24, 60)],
                    [("Rocks/Boulder", 12, 30, 100)])


def desert_road():
    return corridor("DesertRoad", "DesertValley", 502,
                    ["Buildings/Bunker", "Buildings/Ruin", "Buildings/Warehouse", "Buildings/Tower", "Buildings/Bunker"],
                    ["Walls/SandbagWall", "Walls/ConcreteWall", "Vehicles/Jeep", "Vehicles/Tank", "Props/FuelTank",
                     "Props/BarrelGroup", "Props/CrateStack"],
                    [("Trees/Palm", 18, 26, 80), ("Trees/Bush", 10, 24, 60)],
                    [("Rocks/RockCluster", 26, 28, 100), ("Rocks/Cliff", 8, 60, 105)])


def mountain_pass():
    return corridor("MountainPass", "SnowValley", 503,
                    ["Buildings/Bunker", "Buildings/Warehouse", "Buildings/House", "Buildings/Tower"],
                    ["Walls/SandbagWall", "Vehicles/Truck", "Props/CrateStack", "Props/FuelTank", "Vehicles/Jeep",
                     "Walls/BrickWall"],
                    [("Trees/Pine", 90, 28, 105)],
                    [("Rocks/Boulder", 16, 28, 100), ("Rocks/Cliff", 6, 65, 105)])


def docks():
    return corridor("Docks", "GrassValley", 504,
                    ["Buildings/Warehouse", "Buildings/Warehouse", "Buildings/Tower", "Props/FuelTank"],
                    ["Props/Container", "Props/CrateStack", "Props/Pallet", "Vehicles/Truck", "Props/BarrelGroup",
                     "Walls/ConcreteWall", "Props/Container"],
                    [("Trees/Oak", 18, 34, 100), ("Trees/Pine", 24, 40, 105)],
                    [("Rocks/Boulder", 8, 34, 100)])


def container():
    kids = [part("Box", "Cube", "Props/Container", (0, 1.3, 0), scale=(2.4, 2.6, 6.0))]
    for i in range(7):
        z = -2.7 + i * 0.9
        kids.append(part(f"RibL{i}", "Cube", "Props/ContainerRib", (-1.22, 1.3, z), scale=(0.06, 2.5, 0.12)))
        kids.append(part(f"RibR{i}", "Cube", "Props/ContainerRib", (1.22, 1.3, z), scale=(0.06, 2.5, 0.12)))
    kids.append(part("Doors", "Cube", "Props/ContainerRib", (0, 1.3, 3.02), scale=(2.3, 2.5, 0.05)))
    kids.append(part("Bar", "Cube", METAL, (0.4, 1.3, 3.06), scale=(0.05, 2.3, 0.05)))
    return obj("Container", components=[box_collider((0, 1.3, 0), (2.4, 2.6, 6.0))], children=kids)


def village():
    g = "Grassland"
    kids = scenery("Village", g, [
        ("Buildings/House", -22, 30, 170), ("Buildings/House", -8, 38, 190), ("Buildings/House", 14, 34, 200),
        ("Buildings/Warehouse", 34, 20, 240), ("Buildings/Tower", -38, 12, 20), ("Buildings/Ruin", 28, -18, 300),
        ("Walls/WoodFence", -15, 22, 0), ("Walls/WoodFence", -11, 22, 0), ("Walls/SandbagWall", 4, 16, 180),
        ("Props/CrateStack", 20, 12, 15), ("Props/BarrelGroup", 30, 8, 0), ("Vehicles/Truck", -2, 24, 95),
        ("Vehicles/Car", 22, 26, 120), ("Props/Pallet", 26, 14, 30), ("Trees/Oak", -30, 40, 0),
        ("Trees/Oak", 5, 46, 60), ("Trees/Bush", -18, 18, 0), ("Trees/Bush", 10, 20, 0),
    ])
    kids += scatter("Trees/Pine", "Pine", g, 44, 60, 125, 101)
    kids += scatter("Trees/Bush", "Bush", g, 16, 24, 60, 104)
    kids += scatter("Trees/Oak", "Oak", g, 10, 58, 110, 102)
    kids += scatter("Rocks/Boulder", "Boulder", g, 8, 50, 110, 103)
    return obj("Village", children=kids)


def desert_outpost():
    g = "Desert"
    kids = scenery("DesertOutpost", g, [
        ("Buildings/Bunker", -14, 30, 180), ("Buildings/Bunker", 18, 34, 200), ("Buildings/Tower", 0, 44, 0),
        ("Buildings/Warehouse", -34, 18, 120), ("Buildings/Ruin", 32, 12, 250), ("Walls/ConcreteWall", -4, 22, 0),
        ("Walls/ConcreteWall", 4, 22, 0), ("Walls/SandbagWall", -20, 16, 160), ("Walls/SandbagWall", 22, 18, 200),
        ("Walls/WireFence", -10, 50, 0), ("Walls/WireFence", -6, 50, 0), ("Walls/WireFence", -2, 50, 0),
        ("Vehicles/Tank", 10, 26, 210), ("Vehicles/Jeep", -26, 28, 140), ("Props/FuelTank", 36, 28, 90),
        ("Props/BarrelGroup", -8, 30, 0), ("Props/CrateStack", 26, 26, 40), ("Trees/Palm", -40, 34, 0),
    ])
    kids += scatter("Trees/Palm", "Palm", g, 10, 60, 100, 201)
    kids += scatter("Rocks/RockCluster", "Rocks", g, 18, 45, 120, 202)
    kids += scatter("Trees/Bush", "Scrub", g, 10, 30, 70, 204)
    kids += scatter("Rocks/Cliff", "Cliff", g, 5, 95, 125, 203, sink=1.0)
    return obj("DesertOutpost", children=kids)


def snow_base():
    g = "Snowfield"
    kids = scenery("SnowBase", g, [
        ("Buildings/Warehouse", -20, 34, 170), ("Buildings/Bunker", 16, 30, 200), ("Buildings/House", 34, 16, 250),
        ("Buildings/Tower", -36, 10, 0), ("Walls/BrickWall", 0, 24, 0), ("Walls/SandbagWall", -10, 18, 180),
        ("Vehicles/Truck", 4, 36, 80), ("Vehicles/Jeep", 24, 40, 120), ("Props/FuelTank", -38, 30, 0),
        ("Props/CrateStack", 10, 20, 10), ("Props/Crate", 13, 18, 30), ("Props/BarrelGroup", -24, 22, 0),
    ])
    kids += scatter("Trees/Pine", "Pine", g, 40, 50, 125, 301)
    kids += scatter("Rocks/Boulder", "Boulder", g, 10, 50, 120, 302)
    return obj("SnowBase", children=kids)


def harbor_yard():
    g = "Grassland"
    kids = scenery("Yard", g, [
        ("Buildings/Warehouse", -24, 32, 180), ("Buildings/Warehouse", 6, 38, 180), ("Buildings/Warehouse", 34, 26, 220),
        ("Props/FuelTank", -40, 14, 90), ("Props/FuelTank", -40, 24, 90), ("Props/CrateStack", -8, 22, 0),
        ("Props/CrateStack", 16, 22, 20), ("Props/Pallet", 0, 20, 0), ("Props/BarrelGroup", 24, 14, 0),
        ("Walls/ConcreteWall", -16, 16, 0), ("Walls/ConcreteWall", -12, 16, 0), ("Walls/BrickWall", 30, 4, 90),
        ("Vehicles/Truck", -4, 30, 90), ("Vehicles/Car", 20, 32, 60), ("Vehicles/Tank", -30, -10, 30),
        ("Buildings/Tower", 40, -6, 0),
    ])
    kids.append({"prefab": "models/Ground/Road", "name": "Road",
                 "position": [0, round(ground_height(g, 0, 10), 3), 10], "rotation": [0, 90, 0]})
    kids += scatter("Trees/Oak", "Oak", g, 16, 60, 115, 401)
    kids += scatter("Trees/Bush", "Bush", g, 10, 28, 60, 403)
    kids += scatter("Trees/Pine", "Pine", g, 14, 65, 120, 402)
    return obj("Yard", children=kids)


def road():
    kids = [part("Asphalt", "Cube", "Ground/Road", (0, 0.02, 0), scale=(7, 0.04, 80))]
    for i in range(10):
        kids.append(part(f"Stripe{i}", "Cube", "Ground/Stripe", (0, 0.045, -36 + i * 8), scale=(0.2, 0.01, 3.0)))
    return obj("Road", children=kids)


# --- vehicles ------------------------------------------------------------------------------------

def wheels(xs, zs, y, radius, width):
    out = []
    n = 0
    for z in zs:
        for x in xs:
            out.append(part(f"Wheel{n}", "Cylinder", "Vehicles/Tyre", (x, y, z), (0, 0, 90),
                            (radius * 2, width / 2, radius * 2)))
            n += 1
    return out


def car():
    kids = [
        part("Body", "Cube", "Vehicles/Car", (0, 0.65, 0), scale=(1.8, 0.6, 4.2)),
        part("Cabin", "Cube", "Vehicles/Car", (0, 1.2, -0.25), scale=(1.6, 0.55, 2.2)),
        part("Windshield", "Cube", GLASS, (0, 1.2, 0.87), (-25, 0, 0), (1.5, 0.5, 0.05)),
        part("WindowL", "Cube", GLASS, (-0.81, 1.22, -0.25), scale=(0.02, 0.42, 2.0)),
        part("WindowR", "Cube", GLASS, (0.81, 1.22, -0.25), scale=(0.02, 0.42, 2.0)),
        part("Bumper", "Cube", METAL, (0, 0.45, 2.12), scale=(1.85, 0.2, 0.12)),
        part("LightL", "Cube", "Vehicles/Light", (-0.62, 0.72, 2.11), scale=(0.35, 0.15, 0.02)),
        part("LightR", "Cube", "Vehicles/Light", (0.62, 0.72, 2.11), scale=(0.35, 0.15, 0.02)),
    ] + wheels((-0.85, 0.85), (1.3, -1.3), 0.36, 0.36, 0.26)
    return obj("Car", components=[box_collider((0, 0.85, 0), (1.8, 1.3, 4.2))], children=kids)


def truck():
    kids = [
        part("Cab", "Cube", "Vehicles/Truck", (0, 1.45, 2.4), scale=(2.3, 1.6, 1.8)),
        part("Hood", "Cube", "Vehicles/Truck", (0, 1.05, 3.6), scale=(2.1, 0.8, 0.8)),
        part("Windshield", "Cube", GLASS, (0, 1.8, 3.31), scale=(2.0, 0.7, 0.04)),
        part("Chassis", "Cube", METAL, (0, 0.75, -0.2), scale=(2.2, 0.3, 7.2)),
        part("Bed", "Cube", "Vehicles/Truck", (0, 1.2, -1.3), scale=(2.4, 0.6, 4.6)),
        part("Canvas", "Cube", "Vehicles/Canvas", (0, 2.35, -1.3), scale=(2.35, 1.7, 4.5)),
        part("CanvasTop", "Cylinder", "Vehicles/Canvas", (0, 3.2, -1.3), (90, 0, 0), (2.35, 2.25, 0.6)),
        part("Bumper", "Cube", METAL, (0, 0.7, 4.05), scale=(2.3, 0.25, 0.15)),
    ] + wheels((-1.05, 1.05), (3.0, -0.8, -2.3), 0.5, 0.5, 0.4)
    return obj("Truck", components=[box_collider((0, 1.7, 0.4), (2.4, 3.4, 8.0))], children=kids)


def jeep():
    kids = [
        part("Body", "Cube", "Vehicles/Jeep", (0, 0.8, 0), scale=(1.7, 0.7, 3.6)),
        part("Hood", "Cube", "Vehicles/Jeep", (0, 1.2, 1.25), (-4, 0, 0), (1.6, 0.15, 1.1)),
        part("Grille", "Cube", METAL, (0, 0.95, 1.82), scale=(1.2, 0.45, 0.04)),
        part("Windshield", "Cube", GLASS, (0, 1.55, 0.62), (-10, 0, 0), (1.55, 0.55, 0.04)),
        part("SeatL", "Cube", "Vehicles/Canvas", (-0.4, 1.3, -0.2), scale=(0.5, 0.3, 0.5)),
        part("SeatR", "Cube", "Vehicles/Canvas", (0.4, 1.3, -0.2), scale=(0.5, 0.3, 0.5)),
        part("RollBarL", "Cube", METAL, (-0.78, 1.7, -0.6), scale=(0.08, 1.0, 0.08)),
        part("RollBarR", "Cube", METAL, (0.78, 1.7, -0.6), scale=(0.08, 1.0, 0.08)),
        part("RollBarTop", "Cube", METAL, (0, 2.18, -0.6), scale=(1.64, 0.08, 0.08)),
        part("Spare", "Cylinder", "Vehicles/Tyre", (0, 1.05, -1.88), (90, 0, 0), (0.7, 0.12, 0.7)),
        part("MountedGun", "Cylinder", "Enemy/Gear", (0, 2.3, -0.3), (90, 0, 0), (0.1, 0.6, 0.1)),
    ] + wheels((-0.85, 0.85), (1.15, -1.15), 0.38, 0.38, 0.32)
    return obj("Jeep", components=[box_collider((0, 1.0, 0), (1.8, 2.0, 3.8))], children=kids)


def tank():
    # Direct children named with "Track", "Turret" and "Wheel" are what a track-scrolling
    # decoration looks for; the tracks carry the scrolling texture.
    kids = [
        part("Hull", "Cube", "Vehicles/Tank", (0, 1.0, 0), scale=(2.6, 0.8, 5.6)),
        part("Glacis", "Cube", "Vehicles/Tank", (0, 1.05, 2.9), (-35, 0, 0), (2.6, 0.2, 1.0)),
        part("TrackLeft", "Cube", "Vehicles/Track", (-1.55, 0.55, 0), scale=(0.6, 0.9, 6.0)),
        part("TrackRight", "Cube", "Vehicles/Track", (1.55, 0.55, 0), scale=(0.6, 0.9, 6.0)),
        part("FenderL", "Cube", "Vehicles/Tank", (-1.55, 1.05, 0), scale=(0.7, 0.06, 6.2)),
        part("FenderR", "Cube", "Vehicles/Tank", (1.55, 1.05, 0), scale=(0.7, 0.06, 6.2)),
        obj("Turret", (0, 1.4, -0.3), children=[
            part("Dome", "Cube", "Vehicles/Tank", (0, 0.35, 0), scale=(2.0, 0.7, 2.6)),
            part("Hatch", "Cylinder", "Vehicles/Tank", (0.4, 0.75, -0.4), scale=(0.7, 0.06, 0.7)),
            part("Mantlet", "Cube", "Vehicles/Tank", (0, 0.35, 1.4), scale=(0.8, 0.5, 0.4)),
            part("Barrel", "Cylinder", "Vehicles/Tank", (0, 0.38, 3.3), (90, 0, 0), (0.2, 1.8, 0.2)),
            part("Muzzle", "Cylinder", METAL, (0, 0.38, 5.1), (90, 0, 0), (0.3, 0.15, 0.3)),
        ]),
    ]
    n = 0
    for x in (-1.9, 1.9):
        for z in (-2.2, -1.1, 0.0, 1.1, 2.2):
            kids.append(part(f"Wheel{n}", "Cylinder", "Vehicles/Tyre", (x, 0.45, z), (0, 0, 90), (0.7, 0.1, 0.7)))
            n += 1
    return obj("Tank", components=[box_collider((0, 1.2, 0), (3.8, 2.4, 6.2))], children=kids)


# --- the player's weapons and cockpit ------------------------------------------------------------
# First-person models: the grip at the origin, the barrel along +Z, real sizes in metres. The
# main parts use the weapon's skin material (Player/<Weapon>Skin), whose "_BaseMap" the game sets
# from the chosen item, so a bought skin shows on the whole gun. "Muzzle" marks where shots leave.

GUNMETAL = "Enemy/Gear"


def muzzle(z, y=0.0, x=0.0, name="Muzzle"):
    return obj(name, (x, y, z))


def assault_rifle():
    skin = "Player/AssaultSkin"
    return obj("AssaultRifle", children=[
        part("Receiver", "Cube", skin, (0, 0.05, 0.12), scale=(0.07, 0.12, 0.42)),
        part("Handguard", "Cube", skin, (0, 0.05, 0.45), scale=(0.08, 0.09, 0.26)),
        part("Barrel", "Cylinder", GUNMETAL, (0, 0.06, 0.7), (90, 0, 0), (0.025, 0.16, 0.025)),
        part("FrontSight", "Cube", GUNMETAL, (0, 0.12, 0.6), scale=(0.015, 0.06, 0.02)),
        part("RearSight", "Cube", GUNMETAL, (0, 0.13, -0.02), scale=(0.04, 0.04, 0.05)),
        part("Magazine", "Cube", GUNMETAL, (0, -0.08, 0.22), (18, 0, 0), (0.05, 0.2, 0.08)),
        part("Grip", "Cube", GUNMETAL, (0, -0.07, 0.0), (-15, 0, 0), (0.045, 0.14, 0.06)),
        part("Stock", "Cube", skin, (0, 0.02, -0.25), (-4, 0, 0), (0.05, 0.12, 0.26)),
        part("Butt", "Cube", GUNMETAL, (0, 0.0, -0.39), scale=(0.055, 0.16, 0.03)),
        muzzle(0.86, 0.06),
    ])


def sniper_rifle():
    skin = "Player/SniperSkin"
    return obj("SniperRifle", children=[
        part("Receiver", "Cube", skin, (0, 0.04, 0.1), scale=(0.07, 0.1, 0.5)),
        part("Forestock", "Cube", skin, (0, 0.02, 0.5), scale=(0.075, 0.08, 0.36)),
        part("Barrel", "Cylinder", GUNMETAL, (0, 0.05, 0.95), (90, 0, 0), (0.028, 0.3, 0.028)),
        part("Brake", "Cylinder", GUNMETAL, (0, 0.05, 1.26), (90, 0, 0), (0.045, 0.04, 0.045)),
        part("Scope", "Cylinder", GUNMETAL, (0, 0.16, 0.12), (90, 0, 0), (0.06, 0.2, 0.06)),
        part("ScopeFront", "Cylinder", GUNMETAL, (0, 0.16, 0.34), (90, 0, 0), (0.08, 0.04, 0.08)),
        part("ScopeLens", "Cylinder", GLASS, (0, 0.16, 0.385), (90, 0, 0), (0.065, 0.005, 0.065)),
        part("Mount", "Cube", GUNMETAL, (0, 0.11, 0.12), scale=(0.03, 0.04, 0.2)),
        part("Bolt", "Sphere", GUNMETAL, (0.07, 0.07, -0.02), scale=(0.035, 0.035, 0.035)),
        part("Magazine", "Cube", GUNMETAL, (0, -0.05, 0.16), scale=(0.05, 0.1, 0.1)),
        part("Grip", "Cube", skin, (0, -0.06, -0.08), (-18, 0, 0), (0.045, 0.14, 0.07)),
        part("Stock", "Cube", skin, (0, 0.0, -0.38), scale=(0.055, 0.16, 0.36)),
        part("CheekRest", "Cube", skin, (0, 0.1, -0.33), scale=(0.05, 0.04, 0.2)),
        part("BipodL", "Cube", GUNMETAL, (-0.04, -0.1, 0.62), (20, 0, 12), (0.012, 0.22, 0.012)),
        part("BipodR", "Cube", GUNMETAL, (0.04, -0.1, 0.62), (20, 0, -12), (0.012, 0.22, 0.012)),
        muzzle(1.3, 0.05),
    ])


def grenade_launcher():
    skin = "Player/GrenadeSkin"
    kids = [
        part("Frame", "Cube", skin, (0, 0.03, 0.05), scale=(0.08, 0.1, 0.3)),
        part("Drum", "Cylinder", skin, (0, 0.02, 0.3), (90, 0, 0), (0.2, 0.1, 0.2)),
        part("Barrel", "Cylinder", GUNMETAL, (0, 0.06, 0.55), (90, 0, 0), (0.075, 0.17, 0.075)),
        part("Bore", "Cylinder", "Vehicles/Tyre", (0, 0.06, 0.72), (90, 0, 0), (0.055, 0.005, 0.055)),
        part("Sight", "Cube", GUNMETAL, (0, 0.15, 0.3), scale=(0.03, 0.06, 0.1)),
        part("Grip", "Cube", GUNMETAL, (0, -0.08, 0.0), (-15, 0, 0), (0.045, 0.14, 0.06)),
        part("ForeGrip", "Cube", GUNMETAL, (0, -0.08, 0.48), scale=(0.04, 0.12, 0.05)),
        part("Stock", "Cube", skin, (0, 0.0, -0.22), scale=(0.05, 0.1, 0.26)),
        muzzle(0.74, 0.06),
    ]
    for i in range(6):
        a = math.radians(i * 60)
        kids.append(part(f"Chamber{i}", "Cylinder", "Vehicles/Tyre", (0.065 * math.cos(a), 0.02 + 0.065 * math.sin(a), 0.41),
                         (90, 0, 0), (0.04, 0.002, 0.04)))
    return obj("GrenadeLauncher", children=kids)


def machine_gun():
    skin = "Player/MachineGunSkin"
    kids = [
        part("Housing", "Cube", skin, (0, 0.05, 0.05), scale=(0.18, 0.18, 0.4)),
        part("Motor", "Cylinder", skin, (0, 0.05, -0.2), (90, 0, 0), (0.16, 0.08, 0.16)),
        part("Handle", "Cube", GUNMETAL, (0, -0.1, -0.02), scale=(0.04, 0.16, 0.05)),
        part("HandleTop", "Cube", GUNMETAL, (0, 0.19, 0.0), scale=(0.04, 0.04, 0.22)),
        part("AmmoBox", "Cube", "Vehicles/Truck", (-0.17, -0.02, 0.05), scale=(0.14, 0.16, 0.22)),
        part("Clamp", "Cylinder", GUNMETAL, (0, 0.05, 0.62), (90, 0, 0), (0.13, 0.015, 0.13)),
    ]
    for i in range(6):
        a = math.radians(i * 60)
        kids.append(part(f"Barrel{i}", "Cylinder", GUNMETAL, (0.04 * math.cos(a), 0.05 + 0.04 * math.sin(a), 0.55),
                         (90, 0, 0), (0.022, 0.3, 0.022)))
    kids.append(muzzle(0.86, 0.05))
    return obj("MachineGun", children=kids)


def rocket_pod(name, side):
    # SIDE -1 is the left pod, 1 the right one; each hangs outside the cockpit on a pylon.
    kids = [
        part("Pod", "Cylinder", "Player/Hull", (0, 0, 0), (90, 0, 0), (0.36, 0.5, 0.36)),
        part("Nose", "Cylinder", METAL, (0, 0, -0.52), (90, 0, 0), (0.32, 0.03, 0.32)),
        part("Pylon", "Cube", METAL, (-side * 0.2, 0.12, 0), scale=(0.25, 0.06, 0.3)),
    ]
    for i, (x, y) in enumerate([(0, 0)] + [(0.11 * math.cos(math.radians(a)), 0.11 * math.sin(math.radians(a)))
                                           for a in range(0, 360, 60)]):
        kids.append(part(f"Tube{i}", "Cylinder", "Vehicles/Tyre", (x, y, 0.5), (90, 0, 0), (0.06, 0.005, 0.06)))
    kids.append(muzzle(0.55))
    return obj(name, (side * 0.9, 0, 0), children=kids)


def cockpit():
    # The view from the pilot's seat: the frame, the dashboard and the two weapon mounts below the
    # canopy. The frame carries the cockpit skin.
    skin = "Player/CockpitSkin"
    return obj("Cockpit", children=[
        part("Dashboard", "Cube", skin, (0, -0.45, 0.75), (-20, 0, 0), (1.3, 0.35, 0.3)),
        part("Panel", "Cube", "Buildings/Window", (0, -0.33, 0.66), (-20, 0, 0), (0.9, 0.18, 0.02)),
        part("GaugeL", "Cylinder", "Vehicles/Light", (-0.25, -0.31, 0.64), (70, 0, 0), (0.1, 0.005, 0.1)),
        part("GaugeR", "Cylinder", "Vehicles/Light", (0.25, -0.31, 0.64), (70, 0, 0), (0.1, 0.005, 0.1)),
        part("PillarL", "Cube", skin, (-0.8, 0.2, 0.85), (0, 0, -18), (0.08, 1.3, 0.08)),
        part("PillarR", "Cube", skin, (0.8, 0.2, 0.85), (0, 0, 18), (0.08, 1.3, 0.08)),
        part("Bow", "Cube", skin, (0, 0.8, 0.9), (-30, 0, 0), (1.2, 0.08, 0.5)),
        part("Canopy", "Sphere", GLASS, (0, 0.1, 0.6), scale=(2.0, 1.8, 1.6)),
        part("Stick", "Cylinder", GUNMETAL, (0, -0.55, 0.35), (-15, 0, 0), (0.04, 0.18, 0.04)),
        part("StickTop", "Sphere", GUNMETAL, (0, -0.38, 0.39), scale=(0.07, 0.07, 0.07)),
    ])


def cockpit_rockets():
    return obj("CockpitRockets", children=[rocket_pod("PodLeft", -1), rocket_pod("PodRight", 1)])


def cockpit_machine_gun():
    def gun(name, x):
        kids = [part("Body", "Cube", "Player/Hull", (0, 0, 0), scale=(0.16, 0.16, 0.6)),
                part("Feed", "Cube", GUNMETAL, (0, 0.1, -0.1), scale=(0.1, 0.06, 0.2))]
        for i in range(3):
            a = math.radians(i * 120 + 90)
            kids.append(part(f"Barrel{i}", "Cylinder", GUNMETAL, (0.035 * math.cos(a), 0.035 * math.sin(a), 0.6),
                             (90, 0, 0), (0.025, 0.3, 0.025)))
        kids.append(muzzle(0.92))
        return obj(name, (x, 0, 0), children=kids)
    return obj("CockpitMachineGun", children=[gun("GunLeft", -0.45), gun("GunRight", 0.45)])


# --- chests, loot boxes and targets --------------------------------------------------------------
# "Lid" is what the chest and loot-box animators open: its pivot is the hinge along the back edge,
# so a turn about X lifts the front.

def chest(name, body, trim, lid_top):
    return obj(name, components=[box_collider((0, 0.35, 0), (1.0, 0.7, 0.7))], children=[
        part("Body", "Cube", body, (0, 0.3, 0), scale=(1.0, 0.6, 0.7)),
        part("BandL", "Cube", trim, (-0.32, 0.3, 0), scale=(0.08, 0.62, 0.72)),
        part("BandR", "Cube", trim, (0.32, 0.3, 0), scale=(0.08, 0.62, 0.72)),
        part("Foot", "Cube", trim, (0, 0.03, 0), scale=(1.04, 0.06, 0.74)),
        obj("Lid", (0, 0.6, -0.35), children=[
            part("Top", "Cylinder", lid_top, (0, 0.0, 0.35), (0, 0, 90), (0.5, 0.5, 0.7)),
            part("TrimL", "Cylinder", trim, (-0.32, 0.0, 0.35), (0, 0, 90), (0.52, 0.045, 0.72)),
            part("TrimR", "Cylinder", trim, (0.32, 0.0, 0.35), (0, 0, 90), (0.52, 0.045, 0.72)),
            part("Lock", "Cube", trim, (0, -0.04, 0.71), scale=(0.16, 0.2, 0.06)),
        ]),
    ])


def target():
    kids = [part("Post", "Cylinder", WOOD, (0, 0.6, -0.05), scale=(0.08, 0.6, 0.08))]
    for i, (r, mat) in enumerate(((1.0, "Props/TargetWhite"), (0.75, "Props/TargetRed"), (0.5, "Props/TargetWhite"),
                                  (0.25, "Props/TargetRed"))):
        kids.append(part(f"Ring{i}", "Cylinder", mat, (0, 1.6, 0.02 * i), (90, 0, 0), (r, 0.02, r)))
    return obj("Target", components=[{"type": "SphereCollider", "center": [0, 1.6, 0], "radius": 0.5}], children=kids)


# --- animals -------------------------------------------------------------------------------------

def four_legs(material, hoof, x, z_front, z_back, top, length, width):
    out = []
    for name, lx, lz in (("LegFL", -x, z_front), ("LegFR", x, z_front), ("LegBL", -x, z_back), ("LegBR", x, z_back)):
        out.append(obj(name, (lx, top, lz), children=[
            part("Leg", "Cylinder", material, (0, -length / 2, 0), scale=(width, length / 2, width)),
            part("Hoof", "Cube", hoof, (0, -length + 0.03, 0.01), scale=(width * 1.2, 0.06, width * 1.4)),
        ]))
    return out


def deer():
    fur, belly, dark = "Animals/DeerFur", "Animals/DeerBelly", "Animals/Hoof"
    kids = [
        part("Body", "Capsule", fur, (0, 1.0, 0), (90, 0, 0), (0.45, 0.55, 0.5)),
        part("Belly", "Capsule", belly, (0, 0.9, 0), (90, 0, 0), (0.36, 0.45, 0.38)),
        part("Neck", "Cylinder", fur, (0, 1.35, 0.55), (40, 0, 0), (0.18, 0.28, 0.2)),
        obj("Head", (0, 1.6, 0.76), children=[
            part("Skull", "Capsule", fur, (0, 0, 0.08), (80, 0, 0), (0.16, 0.16, 0.18)),
            part("Nose", "Sphere", dark, (0, -0.03, 0.26), scale=(0.07, 0.06, 0.06)),
            part("EarL", "Cube", fur, (-0.1, 0.1, -0.02), (0, 0, 35), (0.05, 0.14, 0.03)),
            part("EarR", "Cube", fur, (0.1, 0.1, -0.02), (0, 0, -35), (0.05, 0.14, 0.03)),
            part("AntlerL", "Cube", "Animals/Antler", (-0.07, 0.24, -0.04), (0, 0, 20), (0.025, 0.32, 0.025)),
            part("AntlerR", "Cube", "Animals/Antler", (0.07, 0.24, -0.04), (0, 0, -20), (0.025, 0.32, 0.025)),
            part("TineL", "Cube", "Animals/Antler", (-0.13, 0.3, 0.03), (40, 0, 35), (0.02, 0.14, 0.02)),
            part("TineR", "Cube", "Animals/Antler", (0.13, 0.3, 0.03), (40, 0, -35), (0.02, 0.14, 0.02)),
        ]),
        part("Tail", "Sphere", belly, (0, 1.1, -0.6), scale=(0.1, 0.12, 0.08)),
    ] + four_legs(fur, dark, 0.14, 0.38, -0.38, 0.85, 0.82, 0.08)
    return obj("Deer", components=[box_collider((0, 1.0, 0.1), (0.5, 0.9, 1.5))], children=kids)


def boar():
    fur, dark = "Animals/BoarFur", "Animals/Hoof"
    kids = [
        part("Body", "Capsule", fur, (0, 0.55, 0), (90, 0, 0), (0.55, 0.55, 0.6)),
        part("Mane", "Cube", dark, (0, 0.85, 0.15), scale=(0.12, 0.08, 0.6)),
        obj("Head", (0, 0.58, 0.6), children=[
            gen("Snout", "Cone", fur, (0, 0, 0.12), (90, 0, 0), (0.36, 0.4, 0.34), segments=7, topRadius=0.45),
            part("Nose", "Cylinder", "Animals/Snout", (0, 0, 0.33), (90, 0, 0), (0.14, 0.01, 0.12)),
            part("TuskL", "Cube", "Animals/Antler", (-0.09, -0.05, 0.26), (-30, 0, 0), (0.02, 0.08, 0.02)),
            part("TuskR", "Cube", "Animals/Antler", (0.09, -0.05, 0.26), (-30, 0, 0), (0.02, 0.08, 0.02)),
            part("EarL", "Cube", dark, (-0.12, 0.15, -0.05), (0, 0, 30), (0.06, 0.1, 0.03)),
            part("EarR", "Cube", dark, (0.12, 0.15, -0.05), (0, 0, -30), (0.06, 0.1, 0.03)),
        ]),
        part("Tail", "Cylinder", dark, (0, 0.65, -0.62), (-30, 0, 0), (0.03, 0.08, 0.03)),
    ] + four_legs(fur, dark, 0.16, 0.3, -0.3, 0.4, 0.4, 0.09)
    return obj("Boar", components=[box_collider((0, 0.55, 0.05), (0.6, 0.8, 1.4))], children=kids)


# --- projectiles and the showroom pedestal -------------------------------------------------------
# Projectiles fly along +Z with their centre at the origin.

def rocket():
    kids = [
        part("Body", "Cylinder", "Effects/RocketBody", (0, 0, 0), (90, 0, 0), (0.12, 0.45, 0.12)),
        gen("Nose", "Cone", "Enemy/Gear", (0, 0, 0.56), (90, 0, 0), (0.12, 0.22, 0.12), segments=8),
        part("Nozzle", "Cylinder", METAL, (0, 0, -0.48), (90, 0, 0), (0.09, 0.04, 0.09)),
        part("Flame", "Sphere", "Particles/Fire", (0, 0, -0.62), scale=(0.1, 0.1, 0.22)),
    ]
    for i in range(4):
        kids.append(obj(f"FinMount{i}", (0, 0, -0.36), (0, 0, 45 + 90 * i), children=[
            part("Fin", "Cube", "Enemy/Gear", (0, 0.1, 0), scale=(0.01, 0.1, 0.14))]))
    return obj("Rocket", children=kids)


def grenade():
    return obj("Grenade", children=[
        part("Shell", "Capsule", "Effects/RocketBody", (0, 0, 0), (90, 0, 0), (0.04, 0.035, 0.04)),
        part("Band", "Cylinder", "Effects/Brass", (0, 0, -0.02), (90, 0, 0), (0.042, 0.008, 0.042)),
        gen("Tip", "Cone", "Effects/Brass", (0, 0, 0.045), (90, 0, 0), (0.03, 0.02, 0.03), segments=8),
    ])


def tracer():
    return obj("Tracer", children=[
        part("Streak", "Capsule", "Effects/Tracer", (0, 0, 0), (90, 0, 0), (0.02, 0.25, 0.02)),
    ])


def pedestal():
    return obj("Pedestal", children=[
        part("Base", "Cylinder", "Buildings/Concrete", (0, 0.1, 0), scale=(3.2, 0.1, 3.2)),
        part("Top", "Cylinder", "Player/Rotor", (0, 0.22, 0), scale=(3.0, 0.02, 3.0)),
        part("Ring", "Cylinder", "Vehicles/Light", (0, 0.205, 0), scale=(3.06, 0.005, 3.06)),
    ])


# --- variants: the same models with other materials -------------------------------------------

def renderer_paths(model, prefix=""):
    """Paths (from the root) of every object of MODEL that draws, with its material."""
    out = []
    for child in model.get("children", []):
        path = prefix + child["name"]
        for c in child.get("components", []):
            if c["type"] == "MeshRenderer":
                out.append((path, c["materials"][0]))
        out += renderer_paths(child, path + "/")
    return out


def variant(name, base, source, material_for):
    """An instance of the model BASE (its template built by SOURCE) with its materials swapped."""
    overrides = {}
    for path, material in renderer_paths(source()):
        swapped = material_for(path, material)
        if swapped != material:
            overrides[path] = {"MeshRenderer": {"materials": [swapped]}}
    return {"prefab": "models/" + base, "name": name, "overrides": overrides}


# Thermal vision: a soldier is warm all over (skin hottest); a vehicle's engine and wheels are hot.
def thermal_soldier(path, material):
    return {SKIN: "Thermal/Engine", CLOTH: "Thermal/Body", VEST: "Thermal/Warm", HELMET: "Thermal/Warm",
            BOOTS: "Thermal/Warm"}.get(material, "Thermal/Cold")


def thermal_vehicle(path, material):
    leaf = path.split("/")[-1]
    if leaf.startswith(("Wheel", "Track", "Exhaust")) or leaf in ("Hood", "Hull", "EngineCover", "Cab"):
        return "Thermal/Warm"
    return "Thermal/Cold"


# The enemy's helicopter: dark grey instead of the player's camouflage.
def enemy_helicopter(path, material):
    return "Vehicles/EnemyHull" if material in (SKIN_HELI, HULL) else material


# --- the looks of a level, by vision mode --------------------------------------------------------

def environment(name, sky, ambient, fog, fog_mode, density, start, end, sun_color, sun_intensity, sun_rot):
    env = {"type": "RenderEnvironment", "ambientLight": ambient, "ambientIntensity": 1.0, "fog": True,
           "fogMode": fog_mode, "fogColor": fog, "fogDensity": density, "fogStartDistance": start,
           "fogEndDistance": end, "skybox": sky, "sun": {"ref": "Sun", "component": "Light"}}
    sun = obj("Sun", rot=sun_rot, components=[
        {"type": "Light", "lightType": "Directional", "color": sun_color, "intensity": sun_intensity}])
    return obj(name, components=[env], children=[sun])


MODELS = {
    "Soldier": soldier,
    "Soldiers/Helmeted": lambda: soldier_kit("Soldier", ["Hips/Spine/Head/Helmet"],
                                             ["Hips/Spine/Head/Cap", "Hips/Spine/Head/Peak"]),
    "Soldiers/Armoured": lambda: soldier_kit("Soldier", ["Hips/Spine/Head/Helmet", "Hips/Spine/Armour"],
                                             ["Hips/Spine/Head/Cap", "Hips/Spine/Head/Peak"]),
    "Soldiers/Rocket": lambda: soldier_kit("Soldier", ["Hips/Spine/Launcher"], ["Hips/Spine/Rifle"]),
    "Helicopter": helicopter,
    "Buildings/House": house,
    "Buildings/Warehouse": warehouse,
    "Buildings/Tower": tower,
    "Buildings/Bunker": bunker,
    "Buildings/Ruin": ruin,
    "Walls/ConcreteWall": concrete_wall,
    "Walls/BrickWall": brick_wall,
    "Walls/SandbagWall": sandbag_wall,
    "Walls/WoodFence": wood_fence,
    "Walls/WireFence": wire_fence,
    "Props/Crate": crate,
    "Props/CrateStack": crate_stack,
    "Props/Barrel": barrel,
    "Props/BarrelGroup": barrel_group,
    "Props/FuelTank": fuel_tank,
    "Props/Pallet": pallet,
    "Props/Chest": lambda: chest("Chest", "Props/Chest", "Props/Gold", "Props/Chest"),
    "Props/LootBox": lambda: chest("LootBox", "Vehicles/Tank", "Props/Metal", "Vehicles/Tank"),
    "Props/Target": target,
    "Animals/Deer": deer,
    "Projectiles/Rocket": rocket,
    "Projectiles/Grenade": grenade,
    "Projectiles/Tracer": tracer,
    "Props/Pedestal": pedestal,
    "Animals/Boar": boar,
    "Trees/Pine": pine,
    "Trees/Oak": oak,
    "Trees/Palm": palm,
    "Trees/Bush": bush,
    "Rocks/Boulder": boulder,
    "Rocks/RockCluster": rock_cluster,
    "Rocks/Cliff": cliff,
    "Ground/Grassland": lambda: ground("Grassland"),
    "Ground/Desert": lambda: ground("Desert"),
    "Ground/Snowfield": lambda: ground("Snowfield"),
    "Sets/Village": village,
    "Sets/DesertOutpost": desert_outpost,
    "Sets/SnowBase": snow_base,
    "Sets/Yard": harbor_yard,
    "Sets/Countryside": countryside,
    "Sets/DesertRoad": desert_road,
    "Sets/MountainPass": mountain_pass,
    "Sets/Docks": docks,
    "Ground/GrassValley": lambda: ground("GrassValley"),
    "Ground/DesertValley": lambda: ground("DesertValley"),
    "Ground/SnowValley": lambda: ground("SnowValley"),
    "Props/Container": container,
    "Ground/Road": road,
    "Vehicles/Car": car,
    "Vehicles/Truck": truck,
    "Vehicles/Jeep": jeep,
    "Vehicles/Tank": tank,
    "Weapons/AssaultRifle": assault_rifle,
    "Weapons/SniperRifle": sniper_rifle,
    "Weapons/GrenadeLauncher": grenade_launcher,
    "Weapons/MachineGun": machine_gun,
    "Weapons/CockpitRockets": cockpit_rockets,
    "Weapons/CockpitMachineGun": cockpit_machine_gun,
    "Cockpit": cockpit,
    "Thermal/Soldier": lambda: variant("Soldier", "Soldier", soldier, thermal_soldier),
    "Thermal/Tank": lambda: variant("Tank", "Vehicles/Tank", tank, thermal_vehicle),
    "Thermal/Truck": lambda: variant("Truck", "Vehicles/Truck", truck, thermal_vehicle),
    "Thermal/Jeep": lambda: variant("Jeep", "Vehicles/Jeep", jeep, thermal_vehicle),
    "Vehicles/EnemyHelicopter": lambda: variant("EnemyHelicopter", "Helicopter", helicopter, enemy_helicopter),
    # Day: clear sky, a warm sun, light haze far off. Night: moonlight and a dark blue haze.
    # Night vision: everything in greens, a bright green haze close in. Thermal: a cold dark
    # world (warm bodies are drawn with the Thermal materials).
    "Environment/Day": lambda: environment("Day", "Sky/Day", "#505A66", "#B9D6E3", "Linear", 0.01, 70, 340,
                                           "#FFF4E0", 1.2, (48, -35, 0)),
    # Day looks for other places: desert heat haze, snow under a pale sky, a low sun at dusk.
    "Environment/Desert": lambda: environment("Desert", "Sky/Desert", "#5E5446", "#E8D2A0", "Linear", 0.01, 60, 300,
                                              "#FFE8C0", 1.2, (50, -30, 0)),
    "Environment/Snow": lambda: environment("Snow", "Sky/Snow", "#5C6676", "#DCE6EE", "Linear", 0.01, 40, 240,
                                            "#F0F4FF", 1.0, (40, -40, 0)),
    "Environment/Dusk": lambda: environment("Dusk", "Sky/Sunset", "#4A3E4E", "#C88A6A", "Linear", 0.01, 50, 280,
                                            "#FFB070", 1.1, (14, -60, 0)),
    "Environment/Night": lambda: environment("Night", "Sky/Night", "#3A4668", "#141C30", "ExponentialSquared",
                                             0.011, 0, 300, "#9DB4FF", 0.25, (60, 120, 0)),
    "Environment/NightVision": lambda: environment("NightVision", "Sky/NightVision", "#3E8A3A", "#1C3A18",
                                                   "ExponentialSquared", 0.014, 0, 300, "#B8FFB0", 0.25,
                                                   (60, 120, 0)),
    "Environment/Thermal": lambda: environment("Thermal", "Sky/Thermal", "#4A4E58", "#22252C", "Linear", 0.01, 40,
                                               260, "#C8D0E8", 0.25, (60, 120, 0)),
}


def main():
    for path, make in MODELS.items():
        write(path, make())
    print(f"make-models: {len(MODELS)} models in content/models")


if __name__ == "__main__":
    main()
