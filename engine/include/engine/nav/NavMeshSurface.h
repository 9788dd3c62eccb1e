#pragma once
// A navigation-mesh surface: the walkable area of a level for agents of one size, built at run
// time from the level's geometry, and the path queries on it.
//
// BuildNavMesh clears the surface and builds it anew from what it collects at that moment:
//  - the colliders of the world (with useColliders): boxes, spheres and capsules as solids, mesh
//    colliders as surfaces; triggers, disabled colliders and inactive objects are left out;
//  - every component that is a NavMeshSource (NavGeometry.h), such as NavMeshBox below.
// With collectObjects = Children only objects at or below the surface's own object count;
// layerMask selects objects by their layer (bit 1 << layer). Nothing is rebuilt by itself:
// after geometry moved, call BuildNavMesh again (agents on the surface then plan their paths
// again, NavMeshAgent.h).
//
// The walkable area keeps agentRadius away from walls and ledges, needs agentHeight of free
// space above it, is at most agentMaxSlope degrees steep, and joins steps up to agentMaxClimb
// high. Islands smaller than minRegionArea square metres are dropped. The build works on voxels
// of voxelSize (0: agentRadius / 3), at most 1024 per side: a larger area gets coarser voxels.
// Heights on the mesh are accurate to about half a voxel.
//
// A surface serves agents and queries while it is active, enabled and holds data. Cost: a build
// is proportional to the number of voxels (milliseconds for a level of 100 x 100 m); queries are
// a graph search over the mesh's polygons. Main thread only.

#include <cstdint>
#include <memory>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/nav/NavGeometry.h"

namespace engine {

class World;

namespace detail {
struct NavMeshData;
}

enum class NavCollectObjects : std::uint8_t { All, Children };

enum class NavPathStatus : std::uint8_t {
    // The path reaches the destination (or its nearest point on the mesh).
    PathComplete,
    // The destination cannot be reached: the path ends at the reachable point nearest to it.
    PathPartial,
    // No path: no mesh near the start or the destination.
    PathInvalid,
};

// A path as a polyline of corners on the mesh, from the start point to the end point.
struct NavMeshPath {
    NavPathStatus status = NavPathStatus::PathInvalid;
    std::vector<Vector3> corners;

    // Sum of the corner-to-corner distances.
    float Length() const;
    void Clear() {
        status = NavPathStatus::PathInvalid;
        corners.clear();
    }
};

class NavMeshSurface : public Component {
public:
    NavMeshSurface();
    ~NavMeshSurface() override;

    // Agent size and reach the mesh is built for, in metres and degrees.
    float agentRadius = 0.5f;
    float agentHeight = 2.0f;
    float agentMaxSlope = 45.0f;
    float agentMaxClimb = 0.4f;
    // Voxel width in metres; 0 or less means agentRadius / 3.
    float voxelSize = 0.0f;
    // Square metres.
    float minRegionArea = 2.0f;
    NavCollectObjects collectObjects = NavCollectObjects::All;
    int layerMask = ~0;
    bool useColliders = true;
    // Builds in Start; otherwise the mesh exists only after BuildNavMesh.
    bool buildOnStart = false;

    // Clears the data, collects the geometry and builds. False when there was nothing walkable
    // (logged as a warning) or the build failed (logged as an error); the surface then holds no
    // data.
    bool BuildNavMesh();
    // Drops the data; agents on it lose their paths.
    void RemoveData();
    bool hasData() const;
    // Polygons of the built mesh; 0 without data.
    int polygonCount() const;
    // Grows with every build and every RemoveData, so agents can tell that their paths are stale.
    std::uint64_t dataVersion() const { return dataVersion_; }
    // The world box of the built mesh; false without data.
    bool GetDataBounds(Vector3& min, Vector3& max) const;

    // What a build would collect now.
    void CollectGeometry(NavGeometry& out) const;
    // True when GO's layer is in layerMask and, with Children, GO lies at or below this object.
    bool Includes(const GameObject& go) const;

    // The point of the mesh nearest to POINT within MAXDISTANCE (metres, straight-line).
    bool SamplePosition(const Vector3& point, float maxDistance, Vector3& onMesh) const;
    // The path from the mesh point nearest FROM to the mesh point nearest TO (each searched within
    // a box of 2 m sideways and agentHeight up and down). False, with an invalid path, when
    // either point is off the mesh; a destination in another island gives a partial path.
    bool CalculatePath(const Vector3& from, const Vector3& to, NavMeshPath& path) const;

    // True while the surface is active and enabled with data.
    bool serving() const { return isActiveAndEnabled() && hasData(); }
    // The serving surface of WORLD whose mesh comes nearest to POINT within MAXDISTANCE; ONMESH
    // gets that mesh point. nullptr when none is that near. Cost: every component of the world.
    static NavMeshSurface* FindNearest(World& world, const Vector3& point, float maxDistance,
                                       Vector3* onMesh = nullptr);

    void Start() override;

private:
    std::unique_ptr<detail::NavMeshData> data_;
    std::uint64_t dataVersion_ = 0;
};

// A solid box that navigation-mesh builds see, in its object's local space (scaled, rotated and
// moved by the transform). Handy for walkable ground or blockers that have no collider.
class NavMeshBox : public Component, public NavMeshSource {
public:
    Vector3 center{};
    // Full size; negative components count as their absolute value.
    Vector3 size{1.0f, 1.0f, 1.0f};

    void CollectNavGeometry(NavGeometry& out) const override;
};

}  // namespace engine
