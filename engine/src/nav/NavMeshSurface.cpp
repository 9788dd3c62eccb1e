/*
 * Collects geometry from colliders and other sources into one NavGeometry, has a navigation mesh
 * built from it, and answers point and path queries on the result. data_ is the state they share:
 * BuildNavMesh replaces it, RemoveData drops it, and the queries return false while it is null.
 * dataVersion_ rises on each removal and again on a successful build, so comparing it with a
 * remembered value shows that the data was touched.
 */
#include "engine/nav/NavMeshSurface.h"

#include <string>

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Transform.h"
#include "engine/core/World.h"
#include "nav/ColliderGeometry.h"
#include "nav/NavMeshData.h"

namespace engine {

namespace {

// Sideways reach of path end points; the height reach is the agent's height.
constexpr float kPathReach = 2.0f;

Vector3 AbsScale(const Vector3& v) { return {Mathf::Abs(v.x), Mathf::Abs(v.y), Mathf::Abs(v.z)}; }

}  // namespace

float NavMeshPath::Length() const {
    float sum = 0.0f;
    for (std::size_t i = 1; i < corners.size(); ++i) sum += Vector3::Distance(corners[i - 1], corners[i]);
    return sum;
}

NavMeshSurface::NavMeshSurface() = default;
NavMeshSurface::~NavMeshSurface() = default;

void NavMeshSurface::Start() {
    if (buildOnStart) BuildNavMesh();
}

bool NavMeshSurface::Includes(const GameObject& go) const {
    // The range test must come first, since shifting by a negative amount or past the width of the
    // mask is undefined. With layerMask 5 (binary 101), layers 0 and 2 pass and layer 1 does not.
    if (go.layer() < 0 || go.layer() > 31 || ((static_cast<unsigned>(layerMask) >> go.layer()) & 1u) == 0)
        return false;
    return collectObjects == NavCollectObjects::All || go.transform().IsChildOf(transform());
}

void NavMeshSurface::CollectGeometry(NavGeometry& out) const {
    if (useColliders) detail::CollectColliderGeometry(*this, out);
    for (Component* c : world().FindObjectsOfType<Component>()) {
        // The cast goes across from Component, so a component of whatever type joins in by also
        // deriving from NavMeshSource.
        const auto* source = dynamic_cast<const NavMeshSource*>(c);
        if (!source || !c->enabled() || !Includes(c->gameObject())) continue;
        source->CollectNavGeometry(out);
    }
}

bool NavMeshSurface::BuildNavMesh() {
    // Dropped before the build, so a failed rebuild leaves the surface empty instead of serving
    // the old mesh.
    RemoveData();
    NavGeometry geometry;
    CollectGeometry(geometry);
    detail::NavBuildSettings s;
    s.agentRadius = Mathf::Max(0.0f, agentRadius);
    s.agentHeight = Mathf::Max(0.01f, agentHeight);
    s.agentMaxSlope = agentMaxSlope;
    s.agentMaxClimb = Mathf::Max(0.0f, agentMaxClimb);
    // Without a voxelSize the cell is a third of the radius: 0.5 gives about 0.167. A radius of 0
    // falls back to 0.01, which keeps the cell size positive.
    s.cellSize = voxelSize > 0.0f ? voxelSize : Mathf::Max(0.01f, s.agentRadius / 3.0f);
    s.minRegionArea = minRegionArea;
    std::string message;
    switch (detail::BuildNavMeshData(geometry, s, data_, message)) {
        case detail::NavBuildResult::Built:
            ++dataVersion_;
            return true;
        case detail::NavBuildResult::NothingWalkable:
            log::Warning("[NavMeshSurface]: " + gameObject().name() + ": " + message);
            return false;
        case detail::NavBuildResult::Failed:
            log::Error("[NavMeshSurface]: " + gameObject().name() + ": " + message);
            return false;
    }
    return false;
}

void NavMeshSurface::RemoveData() {
    data_.reset();
    ++dataVersion_;
}

bool NavMeshSurface::hasData() const { return data_ != nullptr; }

int NavMeshSurface::polygonCount() const { return data_ ? data_->polygons : 0; }

bool NavMeshSurface::GetDataBounds(Vector3& min, Vector3& max) const {
    if (!data_) return false;
    min = data_->bmin;
    max = data_->bmax;
    return true;
}

bool NavMeshSurface::SamplePosition(const Vector3& point, float maxDistance, Vector3& onMesh) const {
    // Written as a negated comparison so that NaN is refused too.
    if (!data_ || !(maxDistance >= 0.0f)) return false;
    const float d = Mathf::Max(maxDistance, 1e-4f);
    dtPolyRef ref = 0;
    Vector3 found;
    if (!data_->Nearest(point, {d, d, d}, ref, found)) return false;
    // The search box reaches further at its corners than along its axes: with maxDistance 1, a
    // point offset by (1, 0, 1) is inside it but 1.41 away.
    if (Vector3::Distance(found, point) > maxDistance + 1e-4f) return false;
    onMesh = found;
    return true;
}

bool NavMeshSurface::CalculatePath(const Vector3& from, const Vector3& to, NavMeshPath& path) const {
    path.Clear();
    if (!data_) return false;
    return data_->Path(from, to, {kPathReach, Mathf::Max(agentHeight, 0.5f), kPathReach}, path);
}

NavMeshSurface* NavMeshSurface::FindNearest(World& world, const Vector3& point, float maxDistance, Vector3* onMesh) {
    NavMeshSurface* best = nullptr;
    float bestDistance = Mathf::Infinity;
    for (NavMeshSurface* s : world.FindObjectsOfType<NavMeshSurface>()) {
        Vector3 p;
        if (!s->serving() || !s->SamplePosition(point, maxDistance, p)) continue;
        const float d = Vector3::Distance(p, point);
        // On equal distances the surface met first wins. onMesh is written only on an improvement,
        // so it stays untouched when null is returned.
        if (d < bestDistance) {
            bestDistance = d;
            best = s;
            if (onMesh) *onMesh = p;
        }
    }
    return best;
}

void NavMeshBox::CollectNavGeometry(NavGeometry& out) const {
    const Transform& t = transform();
    const Vector3 half = Vector3::Scale(AbsScale(size), AbsScale(t.lossyScale())) * 0.5f;
    out.AddBox(t.TransformPoint(center), half, t.rotation());
}

}  // namespace engine
