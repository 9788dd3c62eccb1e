#include "engine/render/Camera.h"

#include <cmath>

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Transform.h"
#include "engine/core/World.h"
#include "engine/render/Screen.h"

namespace engine {

namespace {

constexpr float kMinFieldOfView = 0.00001f;
constexpr float kMaxFieldOfView = 179.0f;

// Half extents of the view at distance 1: tan(fov / 2) vertically, times the aspect sideways.
struct Frustum {
    float halfWidth;
    float halfHeight;
};

Frustum UnitFrustum(const Camera& camera) {
    const float halfHeight = std::tan(camera.fieldOfView() * Mathf::Deg2Rad * 0.5f);
    return {halfHeight * camera.aspect(), halfHeight};
}

}  // namespace

void Camera::set_fieldOfView(float degrees) {
    fieldOfView_ = Mathf::Clamp(degrees, kMinFieldOfView, kMaxFieldOfView);
}

int Camera::pixelWidth() const { return hasTargetSize() ? targetWidth_ : Screen::width(); }
int Camera::pixelHeight() const { return hasTargetSize() ? targetHeight_ : Screen::height(); }

float Camera::aspect() const {
    return static_cast<float>(pixelWidth()) / static_cast<float>(pixelHeight());
}

void Camera::SetTargetSize(int width, int height) {
    if (width < 1 || height < 1) {
        log::Error("[Camera]: refused a target size below one pixel");
        return;
    }
    targetWidth_ = width;
    targetHeight_ = height;
}

void Camera::ClearTargetSize() {
    targetWidth_ = 0;
    targetHeight_ = 0;
}

Vector3 Camera::WorldToScreenPoint(const Vector3& worldPoint) const {
    const Transform& view = transform();
    const Vector3 local = Quaternion::Inverse(view.rotation()) * (worldPoint - view.position());
    const Frustum f = UnitFrustum(*this);
    // Normalized device coordinates in [-1, 1] across the visible part of the plane at depth z.
    const float ndcX = local.x / (local.z * f.halfWidth);
    const float ndcY = local.y / (local.z * f.halfHeight);
    return {(ndcX + 1.0f) * 0.5f * static_cast<float>(pixelWidth()),
            (ndcY + 1.0f) * 0.5f * static_cast<float>(pixelHeight()), local.z};
}

Vector3 Camera::ScreenToWorldPoint(const Vector3& screenPoint) const {
    const Frustum f = UnitFrustum(*this);
    const float ndcX = screenPoint.x / static_cast<float>(pixelWidth()) * 2.0f - 1.0f;
    const float ndcY = screenPoint.y / static_cast<float>(pixelHeight()) * 2.0f - 1.0f;
    const float z = screenPoint.z;
    const Vector3 local{ndcX * z * f.halfWidth, ndcY * z * f.halfHeight, z};
    const Transform& view = transform();
    return view.position() + view.rotation() * local;
}

Ray Camera::ScreenPointToRay(const Vector3& screenPoint) const {
    const Vector3 onNear = ScreenToWorldPoint({screenPoint.x, screenPoint.y, nearClipPlane_});
    return Ray(onNear, onNear - transform().position());
}

Camera* Camera::main() {
    World* world = World::CurrentOrNull();
    if (!world) return nullptr;
    for (Camera* camera : world->FindObjectsOfType<Camera>())
        if (camera->enabled() && camera->CompareTag("MainCamera")) return camera;
    return nullptr;
}

std::vector<Camera*> Camera::allCameras() {
    std::vector<Camera*> out;
    World* world = World::CurrentOrNull();
    if (!world) return out;
    for (Camera* camera : world->FindObjectsOfType<Camera>())
        if (camera->enabled()) out.push_back(camera);
    return out;
}

}  // namespace engine
