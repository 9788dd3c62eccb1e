#pragma once
// Meshes made from a few numbers instead of a model file: the shapes the game's low-poly
// scenery needs beyond the primitives (Mesh.h).
//
// A GeneratedMesh component builds its mesh when it wakes and hands it to the MeshFilter on the
// same object (adding one when there is none), so a template names a shape by its parameters:
//   {"type": "GeneratedMesh", "shape": "HeightField", "size": [160, 160], "cells": 48,
//    "height": 7, "featureSize": 30, "flatRadius": 35, "blend": 25, "seed": 3}
// List it before a MeshCollider on the same object: a mesh collider without a mesh of its own
// takes the filter's mesh when its shape is built, and that has to be the generated one.
//
// Shapes (all flat-shaded: every triangle has its own three vertices and its face normal, the
// faceted look the scenery is drawn in):
//   HeightField  ground of `size` metres (x by z), centred on the origin, `cells` quads a side,
//                rolling hills up to `height` metres with bumps about `featureSize` metres
//                across. Within `flatRadius` of the clearing's spine the ground is flat at 0, and
//                it rises to the full relief over the next `blend` metres, so play areas stay
//                level. The spine is the origin, or with `flatLength` a segment of that length
//                along Z centred on the origin (a level corridor with round ends).
//                Texture coordinates run 0..1 over the whole field (like the Plane primitive).
//   Cone         base of diameter 1 at y = -0.5, tip at y = 0.5, `segments` sides; `topRadius`
//                (a fraction of the base radius) above 0 cuts it into a frustum with a lid.
//                Four segments make a pyramid roof.
//   Prism        a gable roof in the unit box: a triangle across x (ridge along z at y = 0.5),
//                base at y = -0.5, two sloped faces, two gable ends and the floor.
//   Rock         a lumpy boulder in the unit box: a sphere of `segments` rings whose points are
//                pulled in by up to a quarter of the radius, by `seed`.
// The same parameters always give the same mesh (no outside randomness). Main thread only.

#include <cstdint>
#include <memory>

#include "engine/core/Component.h"
#include "engine/core/Math.h"

namespace engine {

class Mesh;
class Registry;

enum class GeneratedShape : std::uint8_t { HeightField, Cone, Prism, Rock };

struct GeneratedMeshSpec {
    GeneratedShape shape = GeneratedShape::HeightField;
    // HeightField: extent in metres (x, z), quads per side (clamped to 1..256), hill height in
    // metres, bump size in metres (at least 1), flat clearing radius, its length along Z (0: a
    // round clearing) and the rise distance.
    Vector2 size{100.0f, 100.0f};
    int cells = 32;
    float height = 5.0f;
    float featureSize = 25.0f;
    float flatRadius = 0.0f;
    float flatLength = 0.0f;
    float blend = 20.0f;
    // Cone sides and Rock rings (clamped to 3..64).
    int segments = 8;
    // Cone: top radius as a fraction of the base one (clamped to 0..1).
    float topRadius = 0.0f;
    // HeightField and Rock.
    int seed = 0;
};

class GeneratedMeshes {
public:
    // A new mesh of SPEC, named after its shape ("HeightField", ...).
    static std::shared_ptr<Mesh> Build(const GeneratedMeshSpec& spec);
    // The read-only mesh of SPEC shared by everything that asks for the same parameters while any
    // of them holds it (a forest of one pine builds its cones once). Filters copy it before a change.
    static std::shared_ptr<const Mesh> Shared(const GeneratedMeshSpec& spec);
    // The height field's ground height (metres) at local (X, Z); what the mesh's grid corners
    // hold, and between them the surface is the two triangles of its cell. Outside the field the
    // nearest edge counts.
    static float HeightAt(const GeneratedMeshSpec& spec, float x, float z);
    // "HeightField", "Cone", "Prism", "Rock".
    static const char* Name(GeneratedShape shape);
};

// The spec's fields are the component's fields, by the same names.
class GeneratedMesh : public Component, public GeneratedMeshSpec {
public:
    const GeneratedMeshSpec& spec() const { return *this; }

    // Builds the mesh into the object's MeshFilter.
    void Awake() override { Rebuild(); }
    // Builds again from the current spec (after code changed it). A collider made from the old
    // mesh keeps it until its shape is built again.
    void Rebuild();
    // The world height of the ground under the world point (X, Z), for a HeightField on an
    // upright object (moved, turned about Y, scaled); 0 for other shapes.
    float GroundHeight(float x, float z) const;

    static void Reflect(Registry& registry);
};

}  // namespace engine
