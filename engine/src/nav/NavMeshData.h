#pragma once
// The built navigation mesh of one surface and the queries on it; private to the engine (the only
// place that sees the navigation library).

#include <DetourNavMesh.h>
#include <DetourNavMeshQuery.h>

#include <memory>
#include <string>

#include "engine/core/Math.h"
#include "engine/nav/NavGeometry.h"
#include "engine/nav/NavMeshSurface.h"

namespace engine::detail {

struct NavBuildSettings {
    float agentRadius = 0.5f;
    float agentHeight = 2.0f;
    float agentMaxSlope = 45.0f;
    float agentMaxClimb = 0.4f;
    float cellSize = 0.5f / 3.0f;
    float minRegionArea = 2.0f;
};

struct NavMeshData {
    NavMeshData() = default;
    ~NavMeshData();
    NavMeshData(const NavMeshData&) = delete;
    NavMeshData& operator=(const NavMeshData&) = delete;

    // The walkable polygon nearest to P within the box of HALFEXTENTS around it, and the point of
    // it nearest to P.
    bool Nearest(const Vector3& p, const Vector3& halfExtents, dtPolyRef& ref, Vector3& onMesh) const;
    bool Path(const Vector3& from, const Vector3& to, const Vector3& halfExtents, NavMeshPath& out) const;

    dtNavMesh* mesh = nullptr;
    dtNavMeshQuery* query = nullptr;
    dtQueryFilter filter;
    Vector3 bmin{};
    Vector3 bmax{};
    int polygons = 0;
};

enum class NavBuildResult { Built, NothingWalkable, Failed };

// Builds a mesh from GEOMETRY. On anything but Built, OUT stays empty and MESSAGE says why.
NavBuildResult BuildNavMeshData(const NavGeometry& geometry, const NavBuildSettings& settings,
                                std::unique_ptr<NavMeshData>& out, std::string& message);

}  // namespace engine::detail
