// Building a single-tile navigation mesh from collected geometry.
//
// Pipeline: voxelize (solids column by column, triangles by the library's rasterizer), filter
// spans the agent cannot stand on, erode by the agent radius, split into regions, trace
// contours, make polygons and their height detail, and pack them into a navigation mesh. The
// order is the library's; each step reads only what the previous one produced.

#include <DetourNavMeshBuilder.h>
#include <Recast.h>

#include <algorithm>
#include <cmath>
#include <vector>

#include "engine/core/Log.h"
#include "nav/NavMeshData.h"

namespace engine::detail {

namespace {

// Bounds the size of the grid: MakeGrid enlarges the cells of a wide world instead of adding more
// of them.
constexpr int kMaxCellsPerSide = 1024;
// Span heights are 13-bit voxel counts; stay below that.
constexpr float kMaxHeightCells = 8000.0f;
// Detour accepts no more than six vertices in a polygon.
constexpr int kMaxVertsPerPoly = 6;
// Pack sets this bit on walkable polygons and asks for it in the query filter. The two must agree,
// or queries find nothing.
constexpr unsigned short kWalkFlag = 1;

// Forwards the library's warnings and errors to the engine log.
class BuildContext final : public rcContext {
public:
    BuildContext() : rcContext(true) { enableTimer(false); }

protected:
    void doLog(const rcLogCategory category, const char* msg, const int len) override {
        // Progress messages are dropped, which leaves warnings and errors.
        if (category == RC_LOG_PROGRESS) return;
        std::string line = "[NavMeshSurface]: ";
        // The text is taken by its given length, and a negative length counts as empty.
        line.append(msg, static_cast<std::size_t>(std::max(0, len)));
        if (category == RC_LOG_ERROR) log::Error(line);
        else log::Warning(line);
    }
};

// The library's settings, in cells and voxels where it wants them so, along with the cosine of the
// slope limit. Solids are tested against the cosine, triangles against the angle in the settings.
struct Grid {
    rcConfig cfg{};
    float cosSlope = 0.0f;
};

// The stretch of world height that a solid fills above one point of the ground plane. A column
// function that returns true leaves HI above LO.
struct Interval {
    float lo = 0.0f;
    float hi = 0.0f;
    // Steepness of the solid's surface at HI: the up component of its normal.
    float topUp = 0.0f;
};

// Clips the vertical line against the box's three pairs of faces and keeps the stretch that lies
// between all of them.
bool BoxColumn(const NavGeometry::Box& box, float x, float z, Interval& out) {
    // The vertical line through (x, z) in the box's own axes: local(y) = a + y * b.
    const Quaternion inv = Quaternion::Inverse(box.rotation);
    // The line starts at world height 0 and runs along world up, so its parameter is the world
    // height itself and needs no conversion back.
    const Vector3 a = inv * (Vector3{x, 0.0f, z} - box.center);
    const Vector3 b = inv * Vector3::up;
    float lo = -Mathf::Infinity, hi = Mathf::Infinity, topUp = 1.0f;
    for (int i = 0; i < 3; ++i) {
        const float h = box.halfExtents[i];
        // The line runs parallel to this pair of faces, so it is either outside them for its whole
        // length or not limited by them. Dividing by b[i] would blow up here.
        if (Mathf::Abs(b[i]) < 1e-6f) {
            if (Mathf::Abs(a[i]) > h) return false;
            continue;
        }
        float t0 = (-h - a[i]) / b[i], t1 = (h - a[i]) / b[i];
        if (t0 > t1) std::swap(t0, t1);
        lo = Mathf::Max(lo, t0);
        if (t1 < hi) {
            hi = t1;
            // The face with the lowest exit is the top of the column. b is world up in the box's
            // axes, so this component is the up part of that face's normal: a box tilted by 30
            // degrees gives about 0.866.
            topUp = Mathf::Abs(b[i]);
        }
    }
    // A line that only touches an edge has no height and adds nothing.
    if (!(hi > lo)) return false;
    out = {lo, hi, topUp};
    return true;
}

bool SphereColumn(const Vector3& c, float r, float x, float z, Interval& out) {
    const float d2 = (x - c.x) * (x - c.x) + (z - c.z) * (z - c.z);
    // A column at the very rim is refused, so the half height below is above zero.
    if (d2 >= r * r) return false;
    const float half = std::sqrt(r * r - d2);
    // The normal at the top is the offset from the centre over the radius. With radius 1 and a
    // column 0.6 from the centre, half is 0.8 and so is the up component, a slope of about 37
    // degrees.
    out = {c.y - half, c.y + half, half / r};
    return true;
}

bool CapsuleColumn(const NavGeometry::Capsule& cap, float x, float z, Interval& out) {
    // Points of the axis a + t (b - a) within the radius of the line, horizontally: a quadratic
    // in t. Over that range the top of the swept spheres is concave and the bottom convex, so a
    // ternary search finds each.
    const Vector3 d = cap.b - cap.a;
    const float px = cap.a.x - x, pz = cap.a.z - z;
    const float qa = d.x * d.x + d.z * d.z, qb = 2.0f * (px * d.x + pz * d.z);
    const float qc = px * px + pz * pz - cap.radius * cap.radius;
    float t0 = 0.0f, t1 = 1.0f;
    // The axis is upright or nearly so, and its distance from the column is the same at each t.
    // Either the whole axis counts or none of it, and dividing by qa is avoided.
    if (qa < 1e-9f) {
        if (qc >= 0.0f) return false;
    } else {
        const float disc = qb * qb - 4.0f * qa * qc;
        if (disc <= 0.0f) return false;
        const float s = std::sqrt(disc);
        t0 = Mathf::Max(0.0f, (-qb - s) / (2.0f * qa));
        t1 = Mathf::Min(1.0f, (-qb + s) / (2.0f * qa));
        // The line through the axis passes close enough, but only beyond one of the capsule's
        // ends.
        if (t0 > t1) return false;
    }
    auto half = [&](float t) {
        const float hx = px + t * d.x, hz = pz + t * d.z;
        // Rounding can push the value just below zero at the ends of the range, and the root needs
        // it at zero or above.
        return std::sqrt(Mathf::Max(0.0f, cap.radius * cap.radius - hx * hx - hz * hz));
    };
    auto top = [&](float t) { return cap.a.y + t * d.y + half(t); };
    auto bottom = [&](float t) { return cap.a.y + t * d.y - half(t); };
    float lo = t0, hi = t1;
    // Each round keeps two thirds of the range, so 40 rounds shrink it to about 1e-7 of its
    // length, near the precision of a float. A lower value at m1 means that the top does not lie
    // before m1.
    for (int i = 0; i < 40; ++i) {
        const float m1 = lo + (hi - lo) / 3.0f, m2 = hi - (hi - lo) / 3.0f;
        if (top(m1) < top(m2)) lo = m1;
        else hi = m2;
    }
    const float tTop = 0.5f * (lo + hi);
    lo = t0;
    hi = t1;
    // The same search with the comparison turned round, since the bottom has a lowest point
    // instead of a highest.
    for (int i = 0; i < 40; ++i) {
        const float m1 = lo + (hi - lo) / 3.0f, m2 = hi - (hi - lo) / 3.0f;
        if (bottom(m1) > bottom(m2)) lo = m1;
        else hi = m2;
    }
    const float tBottom = 0.5f * (lo + hi);
    // The topmost point belongs to the sphere around the axis at tTop, so its normal has the up
    // part half over radius: 1 above the axis of a level capsule, less towards the sides.
    out = {bottom(tBottom), top(tTop), half(tTop) / cap.radius};
    return out.hi > out.lo;
}

// Adds the spans of one solid over the cells its world box covers, sampling each cell's centre.
template <class ColumnFn>
bool FillSolid(rcContext& ctx, rcHeightfield& hf, const Grid& g, const Vector3& min, const Vector3& max,
               ColumnFn&& column) {
    const rcConfig& c = g.cfg;
    // The cell range is cut to the grid, so a box that reaches beyond it is sampled only inside. A
    // distance of 1.0 from the grid's edge with cells of 0.3 gives cell 3.
    const int x0 = std::max(0, static_cast<int>(std::floor((min.x - c.bmin[0]) / c.cs)));
    const int x1 = std::min(c.width - 1, static_cast<int>(std::floor((max.x - c.bmin[0]) / c.cs)));
    const int z0 = std::max(0, static_cast<int>(std::floor((min.z - c.bmin[2]) / c.cs)));
    const int z1 = std::min(c.height - 1, static_cast<int>(std::floor((max.z - c.bmin[2]) / c.cs)));
    for (int z = z0; z <= z1; ++z) {
        for (int x = x0; x <= x1; ++x) {
            Interval iv;
            // The half cell moves the sample to the centre: cell 3 with size 0.5 is sampled 1.75
            // from the edge. A solid that covers no centre adds no span.
            const float wx = c.bmin[0] + (static_cast<float>(x) + 0.5f) * c.cs;
            const float wz = c.bmin[2] + (static_cast<float>(z) + 0.5f) * c.cs;
            if (!column(wx, wz, iv)) continue;
            const float top = static_cast<float>(RC_SPAN_MAX_HEIGHT);
            // A small tolerance keeps a top that lies on a voxel boundary on that boundary.
            const float lo = Mathf::Clamp(std::floor((iv.lo - c.bmin[1]) / c.ch + 1e-3f), 0.0f, top - 1.0f);
            // At least one voxel is kept, and LO stops one below the limit to leave room for it.
            // With voxels of 0.1, a stretch from 0.25 to 0.5 above the grid floor becomes 2 to 5.
            const float hi = Mathf::Clamp(std::ceil((iv.hi - c.bmin[1]) / c.ch - 1e-3f), lo + 1.0f, top);
            // Too steep a top still fills the space as an obstacle, but nothing can stand on it.
            const unsigned char area = iv.topUp >= g.cosSlope ? RC_WALKABLE_AREA : RC_NULL_AREA;
            // The climb height is the merge threshold: where spans overlap and their tops lie that
            // close together, the walkable mark wins.
            if (!rcAddSpan(&ctx, hf, x, z, static_cast<unsigned short>(lo), static_cast<unsigned short>(hi), area,
                           c.walkableClimb))
                return false;
        }
    }
    return true;
}

bool Rasterize(rcContext& ctx, rcHeightfield& hf, const Grid& g, const NavGeometry& geo) {
    for (const NavGeometry::Box& box : geo.boxes()) {
        // A geometry holding just this box lends its GetBounds, so the bounds of a rotated box are
        // worked out in one place.
        NavGeometry one;
        one.AddBox(box.center, box.halfExtents, box.rotation);
        Vector3 mn, mx;
        one.GetBounds(mn, mx);
        auto col = [&box](float x, float z, Interval& iv) { return BoxColumn(box, x, z, iv); };
        if (!FillSolid(ctx, hf, g, mn, mx, col)) return false;
    }
    for (const NavGeometry::Sphere& s : geo.spheres()) {
        const Vector3 r{s.radius, s.radius, s.radius};
        auto col = [&s](float x, float z, Interval& iv) { return SphereColumn(s.center, s.radius, x, z, iv); };
        if (!FillSolid(ctx, hf, g, s.center - r, s.center + r, col)) return false;
    }
    for (const NavGeometry::Capsule& cap : geo.capsules()) {
        const Vector3 r{cap.radius, cap.radius, cap.radius};
        auto col = [&cap](float x, float z, Interval& iv) { return CapsuleColumn(cap, x, z, iv); };
        if (!FillSolid(ctx, hf, g, Vector3::Min(cap.a, cap.b) - r, Vector3::Max(cap.a, cap.b) + r, col))
            return false;
    }
    const int nt = geo.triangleCount();
    // Geometry made only of solids is complete at this point and counts as success.
    if (nt == 0) return true;
    std::vector<float> verts;
    verts.reserve(static_cast<std::size_t>(nt) * 9);
    for (const Vector3& p : geo.triangleCorners()) {
        verts.push_back(p.x);
        verts.push_back(p.y);
        verts.push_back(p.z);
    }
    std::vector<int> tris(static_cast<std::size_t>(nt) * 3);
    // Corners are not shared between triangles, so the index list simply counts up.
    for (std::size_t i = 0; i < tris.size(); ++i) tris[i] = static_cast<int>(i);
    // Triangles start as not walkable, and the marking call below raises those whose slope is
    // under the limit.
    std::vector<unsigned char> areas(static_cast<std::size_t>(nt), RC_NULL_AREA);
    rcMarkWalkableTriangles(&ctx, g.cfg.walkableSlopeAngle, verts.data(), nt * 3, tris.data(), nt, areas.data());
    return rcRasterizeTriangles(&ctx, verts.data(), nt * 3, tris.data(), areas.data(), nt, hf, g.cfg.walkableClimb);
}

Grid MakeGrid(const NavBuildSettings& s, const Vector3& gmin, const Vector3& gmax) {
    Grid g;
    rcConfig& c = g.cfg;
    const float extent = Mathf::Max(gmax.x - gmin.x, gmax.z - gmin.z);
    // The configured cell size is a lower limit. A world 2040 wide needs cells of 2040 / 1020 = 2,
    // even if 0.3 was asked for; the four cells held back leave room for the margin and rounding.
    c.cs = Mathf::Max(s.cellSize, extent / static_cast<float>(kMaxCellsPerSide - 4));
    // Voxels are half a cell high unless the world is too tall for that: cells of 0.3 give 0.15,
    // but a height of 2398 gives 2400 / 8000 = 0.3.
    c.ch = Mathf::Max(c.cs * 0.5f, (gmax.y - gmin.y + 2.0f) / kMaxHeightCells);
    // One cell of margin around the geometry; the floor of the grid on a whole number of voxels
    // so that flat tops at round heights land on voxel boundaries.
    c.bmin[0] = gmin.x - c.cs;
    c.bmin[1] = std::floor(gmin.y / c.ch) * c.ch - c.ch;
    c.bmin[2] = gmin.z - c.cs;
    c.bmax[0] = gmax.x + c.cs;
    c.bmax[1] = gmax.y + s.agentHeight + c.ch;
    c.bmax[2] = gmax.z + c.cs;
    // The cell counts follow from the bounds and the cell size, so both must be final here.
    rcCalcGridSize(c.bmin, c.bmax, c.cs, &c.width, &c.height);
    // Staying under 90 degrees keeps the cosine above zero, so a vertical face does not pass as
    // walkable.
    c.walkableSlopeAngle = Mathf::Clamp(s.agentMaxSlope, 0.0f, 89.9f);
    // Height and radius round up and climb rounds down, so the voxel agent is no smaller and no
    // better a climber than the real one. With voxels of 0.15 and cells of 0.3, height 2 becomes
    // 14, climb 0.4 becomes 2 and radius 0.5 becomes 2. The library needs a height of at least 3.
    c.walkableHeight = std::max(3, static_cast<int>(std::ceil(s.agentHeight / c.ch)));
    c.walkableClimb = std::max(0, static_cast<int>(std::floor(s.agentMaxClimb / c.ch)));
    c.walkableRadius = std::max(0, static_cast<int>(std::ceil(s.agentRadius / c.cs)));
    // Turns a length of 12 into cells: 48 for cells of 0.25.
    c.maxEdgeLen = static_cast<int>(12.0f / c.cs);
    c.maxSimplificationError = 1.3f;
    // Turns an area into a number of cells: 2 with cells of 0.25 is 2 / 0.0625 = 32.
    c.minRegionArea = static_cast<int>(Mathf::Max(0.0f, s.minRegionArea) / (c.cs * c.cs));
    c.mergeRegionArea = 400;
    c.maxVertsPerPoly = kMaxVertsPerPoly;
    c.detailSampleDist = c.cs * 6.0f;
    c.detailSampleMaxError = c.ch;
    g.cosSlope = std::cos(c.walkableSlopeAngle * Mathf::Deg2Rad);
    return g;
}

// Makes a deleter type out of a library free function, so the handles below are released on each
// early return.
template <class T, void (*Free)(T*)>
struct Freer {
    void operator()(T* p) const { Free(p); }
};
using HeightfieldPtr = std::unique_ptr<rcHeightfield, Freer<rcHeightfield, rcFreeHeightField>>;
using CompactPtr = std::unique_ptr<rcCompactHeightfield, Freer<rcCompactHeightfield, rcFreeCompactHeightfield>>;
using ContoursPtr = std::unique_ptr<rcContourSet, Freer<rcContourSet, rcFreeContourSet>>;
using PolyMeshPtr = std::unique_ptr<rcPolyMesh, Freer<rcPolyMesh, rcFreePolyMesh>>;
using DetailPtr = std::unique_ptr<rcPolyMeshDetail, Freer<rcPolyMeshDetail, rcFreePolyMeshDetail>>;

// The result of the polygon step, handed on to Pack. Either allocation may yield null, which
// BuildPolygons checks before using it.
struct Meshes {
    PolyMeshPtr poly{rcAllocPolyMesh()};
    DetailPtr detail{rcAllocPolyMeshDetail()};
};

// Voxels to polygons. False on a library failure (already logged by the context).
bool BuildPolygons(BuildContext& ctx, const Grid& g, const NavGeometry& geo, Meshes& out) {
    const rcConfig& c = g.cfg;
    HeightfieldPtr hf(rcAllocHeightfield());
    if (!hf || !rcCreateHeightfield(&ctx, *hf, c.width, c.height, c.bmin, c.bmax, c.cs, c.ch)) return false;
    if (!Rasterize(ctx, *hf, g, geo)) return false;
    // This filter makes low obstacles walkable, so it has to run before the two that take spans
    // away. Run later, it could bring back spans they had rejected.
    rcFilterLowHangingWalkableObstacles(&ctx, c.walkableClimb, *hf);
    rcFilterLedgeSpans(&ctx, c.walkableHeight, c.walkableClimb, *hf);
    rcFilterWalkableLowHeightSpans(&ctx, c.walkableHeight, *hf);

    CompactPtr chf(rcAllocCompactHeightfield());
    if (!chf || !rcBuildCompactHeightfield(&ctx, c.walkableHeight, c.walkableClimb, *hf, *chf)) return false;
    // The compact field has its own copy of what is needed, so the voxels are released before the
    // memory-hungry steps that follow.
    hf.reset();
    // After this the walkable area is where the agent's centre may be, so path queries can treat
    // the agent as a point.
    if (!rcErodeWalkableArea(&ctx, c.walkableRadius, *chf)) return false;
    // The region step grows its regions from these distances, so they must be there first.
    if (!rcBuildDistanceField(&ctx, *chf)) return false;
    if (!rcBuildRegions(&ctx, *chf, 0, c.minRegionArea, c.mergeRegionArea)) return false;

    ContoursPtr cset(rcAllocContourSet());
    if (!cset || !rcBuildContours(&ctx, *chf, c.maxSimplificationError, c.maxEdgeLen, *cset)) return false;
    if (!out.poly || !rcBuildPolyMesh(&ctx, *cset, c.maxVertsPerPoly, *out.poly)) return false;
    return out.detail &&
           rcBuildPolyMeshDetail(&ctx, *out.poly, *chf, c.detailSampleDist, c.detailSampleMaxError, *out.detail);
}

bool Pack(const NavBuildSettings& s, const Grid& g, Meshes& m, NavMeshData& data) {
    rcPolyMesh& pm = *m.poly;
    // The polygon step leaves the flags for the caller to fill. They must be set before packing,
    // which copies them, and a polygon left at 0 is not matched by the filter.
    for (int i = 0; i < pm.npolys; ++i) pm.flags[i] = pm.areas[i] == RC_WALKABLE_AREA ? kWalkFlag : 0;
    dtNavMeshCreateParams p{};
    p.verts = pm.verts;
    p.vertCount = pm.nverts;
    p.polys = pm.polys;
    p.polyAreas = pm.areas;
    p.polyFlags = pm.flags;
    p.polyCount = pm.npolys;
    p.nvp = pm.nvp;
    p.detailMeshes = m.detail->meshes;
    p.detailVerts = m.detail->verts;
    p.detailVertsCount = m.detail->nverts;
    p.detailTris = m.detail->tris;
    p.detailTriCount = m.detail->ntris;
    // These three are in world units, unlike the cell and voxel counts in the build settings.
    p.walkableHeight = s.agentHeight;
    p.walkableRadius = s.agentRadius;
    p.walkableClimb = s.agentMaxClimb;
    rcVcopy(p.bmin, pm.bmin);
    rcVcopy(p.bmax, pm.bmax);
    p.cs = g.cfg.cs;
    p.ch = g.cfg.ch;
    p.buildBvTree = true;
    unsigned char* bytes = nullptr;
    int size = 0;
    if (!dtCreateNavMeshData(&p, &bytes, &size)) return false;
    data.mesh = dtAllocNavMesh();
    // With DT_TILE_FREE_DATA the mesh owns the bytes once init succeeds. After a failure they
    // still belong to this function, which frees them.
    if (!data.mesh || dtStatusFailed(data.mesh->init(bytes, size, DT_TILE_FREE_DATA))) {
        dtFree(bytes);
        return false;
    }
    data.query = dtAllocNavMeshQuery();
    // 4096 is the most nodes one search may use. If this step fails, the mesh is released by the
    // destructor of DATA.
    if (!data.query || dtStatusFailed(data.query->init(data.mesh, 4096))) return false;
    data.filter.setIncludeFlags(kWalkFlag);
    data.filter.setExcludeFlags(0);
    data.bmin = {pm.bmin[0], pm.bmin[1], pm.bmin[2]};
    data.bmax = {pm.bmax[0], pm.bmax[1], pm.bmax[2]};
    data.polygons = pm.npolys;
    return true;
}

}  // namespace

NavBuildResult BuildNavMeshData(const NavGeometry& geometry, const NavBuildSettings& settings,
                                std::unique_ptr<NavMeshData>& out, std::string& message) {
    // Cleared first, so after a result other than Built the caller holds no mesh, not even the
    // former one.
    out.reset();
    Vector3 gmin, gmax;
    if (!geometry.GetBounds(gmin, gmax)) {
        message = "no geometry to build from";
        return NavBuildResult::NothingWalkable;
    }
    const Grid grid = MakeGrid(settings, gmin, gmax);
    BuildContext ctx;
    Meshes meshes;
    if (!BuildPolygons(ctx, grid, geometry, meshes)) {
        message = "the voxel build failed";
        return NavBuildResult::Failed;
    }
    // The library does not treat an empty result as an error here, but packing it would fail.
    // Testing first lets the caller tell ground that is not walkable from a broken build.
    if (meshes.poly->npolys == 0) {
        message = "nothing in the geometry is walkable for this agent";
        return NavBuildResult::NothingWalkable;
    }
    auto data = std::make_unique<NavMeshData>();
    if (!Pack(settings, grid, meshes, *data)) {
        message = "the mesh could not be packed (too many vertices for one tile?)";
        return NavBuildResult::Failed;
    }
    // Handed over only once packing has succeeded, so the caller does not see half-filled data.
    out = std::move(data);
    return NavBuildResult::Built;
}

// The query refers to the mesh and therefore goes first. Both functions accept null, so data that
// Pack left unfinished can be destroyed too.
NavMeshData::~NavMeshData() {
    dtFreeNavMeshQuery(query);
    dtFreeNavMesh(mesh);
}

bool NavMeshData::Nearest(const Vector3& p, const Vector3& halfExtents, dtPolyRef& ref, Vector3& onMesh) const {
    const float c[3] = {p.x, p.y, p.z};
    const float e[3] = {halfExtents.x, halfExtents.y, halfExtents.z};
    float n[3] = {0, 0, 0};
    ref = 0;
    // The library reports success even if no polygon lies within the search box, and then the
    // reference stays 0.
    if (dtStatusFailed(query->findNearestPoly(c, e, &filter, &ref, n)) || ref == 0) return false;
    onMesh = {n[0], n[1], n[2]};
    return true;
}

// Finds the polygons from start to goal, then pulls a straight line of corners through them. Both
// ends are first moved onto the mesh, and the path fails if either has no polygon within
// HALFEXTENTS. OUT is cleared at the start, so a failure leaves it without corners.
bool NavMeshData::Path(const Vector3& from, const Vector3& to, const Vector3& halfExtents, NavMeshPath& out) const {
    constexpr int kMaxPolys = 512;
    out.Clear();
    dtPolyRef startRef = 0, endRef = 0;
    Vector3 start, end;
    if (!Nearest(from, halfExtents, startRef, start) || !Nearest(to, halfExtents, endRef, end)) return false;
    const float s[3] = {start.x, start.y, start.z};
    float e[3] = {end.x, end.y, end.z};
    std::vector<dtPolyRef> polys(kMaxPolys);
    int npolys = 0;
    const dtStatus st = query->findPath(startRef, endRef, s, e, &filter, polys.data(), &npolys, kMaxPolys);
    if (dtStatusFailed(st) || npolys == 0) return false;
    // A search that cannot reach the goal, or one cut off at kMaxPolys, ends in a polygon other
    // than the goal's. Either sign makes the path partial.
    bool partial = dtStatusDetail(st, DT_PARTIAL_RESULT) || polys[static_cast<std::size_t>(npolys - 1)] != endRef;
    if (partial) {
        float closest[3];
        if (dtStatusFailed(query->closestPointOnPoly(polys[static_cast<std::size_t>(npolys - 1)], e, closest, nullptr)))
            return false;
        // The end moves to the nearest point of the last polygon reached. Otherwise the corners
        // would aim at a goal outside the polygons found.
        rcVcopy(e, closest);
    }
    std::vector<float> corners(static_cast<std::size_t>(kMaxPolys) * 3);
    int ncorners = 0;
    if (dtStatusFailed(query->findStraightPath(s, e, polys.data(), npolys, corners.data(), nullptr, nullptr,
                                               &ncorners, kMaxPolys)) ||
        ncorners == 0)
        return false;
    out.corners.reserve(static_cast<std::size_t>(ncorners) + 1);
    for (int i = 0; i < ncorners; ++i) {
        const float* c = &corners[static_cast<std::size_t>(i) * 3];
        out.corners.push_back({c[0], c[1], c[2]});
    }
    // A start and goal in the same place can give a single corner. Doubling it ensures a start and
    // an end, which the agent relies on when it begins with corner 1.
    if (out.corners.size() == 1) out.corners.push_back(out.corners.front());
    out.status = partial ? NavPathStatus::PathPartial : NavPathStatus::PathComplete;
    return true;
}

}  // namespace engine::detail
