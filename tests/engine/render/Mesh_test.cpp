// Meshes: the primitive shapes' sizes, normals and winding; edits and their refusals; mesh
// filters' own copies; renderer boxes in the world.

#include <cmath>
#include <vector>

#include "RenderTest.h"

namespace hf::test::render {
namespace {

using engine::Bounds;
using engine::Mesh;
using engine::PrimitiveMeshes;
using engine::PrimitiveType;
using engine::Vector3;

// A closed shape's vertex normals point away from its centre; flat ones point one way.
struct PrimitiveCase {
    // The shape to look up; its extents below are half sizes, so a Plane of {5, 0, 5} is a sheet
    // 10 by 10 units.
    PrimitiveType type;
    Vector3 extents;
    // Chooses whether the outward check on vertex normals runs; the flat Plane and Quad have no
    // inside to point away from.
    bool closed;
};

const std::vector<PrimitiveCase> kPrimitives = {
    {PrimitiveType::Cube, {0.5f, 0.5f, 0.5f}, true},     {PrimitiveType::Sphere, {0.5f, 0.5f, 0.5f}, true},
    {PrimitiveType::Capsule, {0.5f, 1.0f, 0.5f}, true},  {PrimitiveType::Cylinder, {0.5f, 1.0f, 0.5f}, true},
    {PrimitiveType::Plane, {5.0f, 0.0f, 5.0f}, false},   {PrimitiveType::Quad, {0.5f, 0.5f, 0.0f}, false},
};

TEST(PrimitiveMeshTest, SizesNormalsAndWindingOfEveryPrimitive) {
    for (const PrimitiveCase& c : kPrimitives) {
        const Mesh& mesh = PrimitiveMeshes::Get(c.type);
        // Puts the primitive's name into failure messages, since one loop covers the whole table
        // and a bare vertex number would not tell which shape failed.
        SCOPED_TRACE(PrimitiveMeshes::Name(c.type));
        EXPECT_EQ(mesh.name(), PrimitiveMeshes::Name(c.type));
        EXPECT_EQ(PrimitiveMeshes::Parse(mesh.name()), c.type);
        ExpectNear(mesh.bounds().center, Vector3::zero, 1e-5f, "centre");
        ExpectNear(mesh.bounds().extents, c.extents, 1e-5f, "extents");
        // These are fatal checks because the loops below index normals by vertex number and step
        // through triangles three indices at a time; a mismatch would read past the end.
        ASSERT_EQ(mesh.normals().size(), mesh.vertices().size());
        ASSERT_EQ(mesh.uv().size(), mesh.vertices().size());
        ASSERT_FALSE(mesh.triangles().empty());
        ASSERT_EQ(mesh.triangles().size() % 3, 0u);

        for (std::size_t i = 0; i < mesh.vertices().size(); ++i) {
            const Vector3& n = mesh.normals()[i];
            ASSERT_NEAR(n.magnitude(), 1.0f, 1e-4f) << "vertex " << i;
            if (c.closed) {
                // The centre was just checked to be the origin, so a vertex's own position serves
                // as its outward direction. The small negative limit leaves room for rounding
                // where the normal is at right angles to it.
                ASSERT_GE(Vector3::Dot(n, mesh.vertices()[i]), -1e-5f) << "vertex " << i << " faces inward";
            }
        }
        float area = 0;
        for (std::size_t t = 0; t < mesh.triangles().size(); t += 3) {
            const auto at = [&](std::size_t k) { return static_cast<std::size_t>(mesh.triangles()[t + k]); };
            const Vector3 &a = mesh.vertices()[at(0)], &b = mesh.vertices()[at(1)], &d = mesh.vertices()[at(2)];
            // The cross product does two jobs: its direction gives the side the triangle faces,
            // and its length is twice the triangle's area.
            const Vector3 face = Vector3::Cross(b - a, d - a);
            area += face.magnitude() / 2;
            // The front (clockwise side) faces where the vertex normals say.
            const Vector3 normals = mesh.normals()[at(0)] + mesh.normals()[at(1)] + mesh.normals()[at(2)];
            // The comparison is strict, so a triangle of zero area fails too: its cross product is
            // the zero vector and the dot product is 0.
            ASSERT_GT(Vector3::Dot(face, normals), 0.0f) << "triangle " << t / 3 << " is wound backwards";
        }
        // A UV sphere of 24 x 16 covers nearly all of the sphere's 4 pi r^2.
        const float wantedArea = c.type == PrimitiveType::Cube ? 6.0f
                                 : c.type == PrimitiveType::Plane ? 100.0f
                                 : c.type == PrimitiveType::Sphere ? engine::Mathf::PI
                                 : area;
        // The tolerance is 1.5 percent. The cube wants six 1 x 1 faces, the plane 10 x 10, the
        // sphere 4 pi times 0.25, which is pi. The other shapes have no area of their own to meet,
        // as they are compared with the measured sum.
        EXPECT_NEAR(area, wantedArea, wantedArea * 0.015f);
    }
    // Names are matched with their case, so "cube" is no primitive although "Cube" is. The next
    // line compares addresses: Get and Shared must hand out one and the same mesh.
    EXPECT_EQ(PrimitiveMeshes::Parse("cube"), std::nullopt);
    EXPECT_EQ(&PrimitiveMeshes::Get(PrimitiveType::Cube), PrimitiveMeshes::Shared(PrimitiveType::Cube).get());
}

TEST(PrimitiveMeshTest, QuadFacesACameraLookingAlongForward) {
    const Mesh& quad = PrimitiveMeshes::Get(PrimitiveType::Quad);
    // The normal (0, 0, -1) points back at a viewer who looks along +Z.
    for (const Vector3& n : quad.normals()) ExpectNear(n, Vector3::back, 1e-6f, "normal");
}

TEST(MeshTest, EditsKeepTheArraysConsistent) {
    auto mesh = Mesh::Create("Tri");
    // The fourth vertex belongs to no triangle below, yet it counts for the bounds: z runs from 0
    // to 5, which puts the centre at 2.5.
    mesh->set_vertices({{0, 0, 0}, {0, 2, 0}, {2, 0, 0}, {0, 0, 5}});
    ExpectNear(mesh->bounds().center, {1, 1, 2.5f}, 1e-6f, "bounds follow the vertices");
    // Taken after the vertices are set, so that the refused edits can be shown to leave it alone
    // and the accepted ones to raise it.
    const auto version = mesh->version();

    engine::log::Capture capture;
    // Five edits, each refused with one logged error: two indices make no triangle, index 4 is one
    // past the last of four vertices, -1 is negative, and one normal or two uvs do not match four
    // vertices.
    mesh->set_triangles({0, 1});
    mesh->set_triangles({0, 1, 4});
    mesh->set_triangles({0, 1, -1});
    mesh->set_normals({Vector3::up});
    mesh->set_uv({{0, 0}, {1, 1}});
    EXPECT_EQ(capture.Count(engine::LogLevel::Error), 5u);
    EXPECT_TRUE(mesh->triangles().empty());
    EXPECT_TRUE(mesh->normals().empty());
    EXPECT_EQ(mesh->version(), version) << "a refused edit changes nothing";

    // Clockwise seen from -Z: the normal points at -Z; the unused vertex gets no direction.
    mesh->set_triangles({0, 1, 2});
    // Cross((0, 2, 0), (2, 0, 0)) is (0, 0, -4), which normalises to back for the three corners.
    // The fourth vertex sums no faces and must stay zero instead of becoming a division by zero.
    mesh->RecalculateNormals();
    ASSERT_EQ(mesh->normals().size(), 4u);
    for (int i = 0; i < 3; ++i) ExpectNear(mesh->normals()[static_cast<std::size_t>(i)], Vector3::back, 1e-6f, "n");
    ExpectNear(mesh->normals()[3], Vector3::zero, 1e-6f, "unused");
    EXPECT_GT(mesh->version(), version);
}

TEST(BoundsTest, TransformedBoxHoldsTheTurnedAndScaledCorners) {
    // The second argument is the full size, so this cube reaches 0.5 from its centre.
    const Bounds cube(Vector3::zero, Vector3::one);
    const auto m = engine::Matrix4x4::TRS({10, 0, 0}, engine::Quaternion::Euler(0, 45, 0), {2, 1, 1});
    const Bounds world = engine::TransformBounds(cube, m);
    ExpectNear(world.center, {10, 0, 0}, 1e-5f, "centre");
    // The 2 x 1 footprint turned by 45 degrees spans (2 + 1) / sqrt(2) on x and z.
    const float half = 1.5f / std::sqrt(2.0f);
    ExpectNear(world.extents, {half, 0.5f, half}, 1e-5f, "extents");
    // Corners with y at 0.5 land on the top face of the world box, so Contains has to count the
    // border as inside.
    for (float x : {-0.5f, 0.5f})
        for (float z : {-0.5f, 0.5f}) EXPECT_TRUE(world.Contains(m.MultiplyPoint3x4({x, 0.5f, z})));
}

class MeshFilterTest : public RenderTest {};

TEST_F(MeshFilterTest, OwnMeshIsACopyThatNeverReachesThePrimitive) {
    engine::MeshRenderer& a = MakeMesh("A");
    engine::MeshRenderer& b = MakeMesh("B");
    auto* filterA = a.GetComponent<engine::MeshFilter>();
    const Mesh* cube = &PrimitiveMeshes::Get(PrimitiveType::Cube);
    EXPECT_EQ(filterA->sharedMesh(), cube);

    // Asking for mesh() makes the filter's own copy and puts it in place of the shared one, which
    // is why sharedMesh() returns the copy from then on.
    Mesh* own = filterA->mesh();
    EXPECT_NE(own, cube);
    EXPECT_EQ(own->name(), "Cube (Instance)");
    EXPECT_EQ(filterA->mesh(), own) << "made once";
    EXPECT_EQ(filterA->sharedMesh(), own);
    // Collapses the copy to a single point while keeping the vertex count. Had the copy shared
    // data with the primitive, the cube's extents would now be zero; they are compared with a
    // tolerance of 0.
    own->set_vertices(std::vector<Vector3>(own->vertices().size(), Vector3{0, 3, 0}));
    ExpectNear(PrimitiveMeshes::Get(PrimitiveType::Cube).bounds().extents, {0.5f, 0.5f, 0.5f}, 0, "primitive");
    EXPECT_EQ(b.drawnMesh(), cube);

    // Back to a shared mesh: the next access copies that one.
    filterA->SetPrimitive(PrimitiveType::Sphere);
    EXPECT_EQ(filterA->mesh()->name(), "Sphere (Instance)");
}

TEST_F(MeshFilterTest, RendererBoundsFollowTheTransformChain) {
    engine::GameObject& root = tw.Make("Root");
    root.transform().set_position({0, 5, 0});
    root.transform().set_localScale({2, 2, 2});
    engine::MeshRenderer& capsule = MakeMesh("Capsule", PrimitiveType::Capsule, &root, {1, 0, 0});
    // Child at local (1, 0, 0) under a root at height 5 scaled 2: world (2, 5, 0), 1 x 4 x 1 box.
    ExpectNear(capsule.bounds().center, {2, 5, 0}, 1e-5f, "centre");
    // The capsule's half size (0.5, 1, 0.5) doubled by the root's scale.
    ExpectNear(capsule.bounds().extents, {1, 2, 1}, 1e-5f, "extents");
    root.transform().set_rotation(engine::Quaternion::Euler(0, 0, 90));  // lies the capsule down
    // No frame runs between the turn and this check, so the bounds must come from the current
    // transform. A quarter turn about z swaps the x and y extents.
    ExpectNear(capsule.bounds().extents, {2, 1, 1}, 1e-5f, "turned");
    ExpectNear(capsule.localBounds().extents, {0.5f, 1, 0.5f}, 1e-6f, "local");

    // Without a mesh the box shrinks to the object's position. The turned root carries the child's
    // offset of 2 from x to y, so that point is now (0, 7, 0).
    capsule.GetComponent<engine::MeshFilter>()->SetSharedMesh(nullptr);
    EXPECT_EQ(capsule.bounds().size(), Vector3::zero);
    ExpectNear(capsule.bounds().center, capsule.transform().position(), 1e-5f, "no mesh: a point");
}

}  // namespace
}  // namespace hf::test::render
