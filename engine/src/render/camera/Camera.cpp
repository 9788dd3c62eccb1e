/*
 * Turns camera settings into view geometry: it picks a target size, derives the pixel rectangle
 * and aspect from it, and converts points between world, viewport and screen space. The size is
 * read afresh on each call, so results follow a resize without an update step. World conversions
 * go through camera space and the half extents of ViewExtent, while screen conversions only shift
 * and scale by the pixel rectangle. Static functions search the current world for cameras.
 */
#include "engine/render/Camera.h"

#include <algorithm>
#include <cmath>

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Transform.h"
#include "engine/core/World.h"
#include "engine/render/Screen.h"
#include "engine/render/Texture.h"

namespace engine {

namespace {

// Both limits stay clear of 0 and 180 degrees. At 0 the tangent in ViewExtent would be zero and
// CameraToViewport would divide by it; towards 180 the tangent grows without bound, and at 179 it
// is already about 115.
constexpr float kMinFieldOfView = 0.00001f;
constexpr float kMaxFieldOfView = 179.0f;
constexpr float kMinRectSide = 1e-6f;

}  // namespace

Camera::~Camera() = default;

void Camera::set_fieldOfView(float degrees) {
    fieldOfView_ = Mathf::Clamp(degrees, kMinFieldOfView, kMaxFieldOfView);
}

bool Camera::DrawsLayer(int layer) const {
    // The range test has to come before the shift, because shifting an int by a negative count or
    // by 32 is undefined. A mask of 5, binary 101, draws layers 0 and 2.
    return layer >= 0 && layer < 32 && (cullingMask_ & (1 << layer)) != 0;
}

void Camera::set_rect(const Rect& normalized) {
    // Clip to the unit square; a rectangle left with no area keeps a sliver, so the aspect and
    // the conversions stay finite.
    const float x0 = Mathf::Clamp(normalized.xMin(), 0.0f, 1.0f - kMinRectSide);
    const float y0 = Mathf::Clamp(normalized.yMin(), 0.0f, 1.0f - kMinRectSide);
    // The far edges are clamped against the near edges already settled, so they can't end up in
    // front of them. A rectangle from x 1.5 to 2 becomes a sliver from about 0.999999 to 1.
    const float x1 = Mathf::Clamp(normalized.xMax(), x0 + kMinRectSide, 1.0f);
    const float y1 = Mathf::Clamp(normalized.yMax(), y0 + kMinRectSide, 1.0f);
    rect_ = Rect::MinMaxRect(x0, y0, x1, y1);
}

Rect Camera::pixelRect() const {
    const float w = static_cast<float>(targetWidth());
    const float h = static_cast<float>(targetHeight());
    return {rect_.x * w, rect_.y * h, rect_.width * w, rect_.height * h};
}

void Camera::set_targetTexture(RenderTexture* texture) {
    if (!texture) {
        targetTexture_.reset();
        return;
    }
    // The owner is recovered from the object itself, so the camera shares the texture's lifetime.
    // A refused texture leaves the previous target in place, unlike null, which clears it.
    std::shared_ptr<Texture> shared = texture->weak_from_this().lock();
    if (!shared) {
        log::Error("[Camera]: refused a render texture that is not in shared ownership (make it with "
                   "RenderTexture::Create)");
        return;
    }
    targetTexture_ = std::static_pointer_cast<RenderTexture>(shared);
}

int Camera::targetWidth() const {
    // A target texture wins over a size given to SetTargetSize, and the screen is used when there
    // is neither.
    if (targetTexture_) return targetTexture_->width();
    return hasTargetSize() ? sizeWidth_ : Screen::width();
}

int Camera::targetHeight() const {
    if (targetTexture_) return targetTexture_->height();
    return hasTargetSize() ? sizeHeight_ : Screen::height();
}

// Rounded to the nearest whole pixel and never below 1, so a sliver still counts as one. The
// aspect uses the unrounded rectangle instead.
int Camera::pixelWidth() const { return std::max(1, static_cast<int>(std::lround(pixelRect().width))); }
int Camera::pixelHeight() const { return std::max(1, static_cast<int>(std::lround(pixelRect().height))); }

float Camera::aspect() const {
    const Rect r = pixelRect();
    return r.width / r.height;
}

void Camera::SetTargetSize(int width, int height) {
    if (width < 1 || height < 1) {
        log::Error("[Camera]: refused a target size below one pixel");
        return;
    }
    sizeWidth_ = width;
    sizeHeight_ = height;
}

void Camera::ClearTargetSize() {
    sizeWidth_ = 0;
    sizeHeight_ = 0;
}

Camera::Extent Camera::ViewExtent() const {
    // Orthographic extents hold at any depth, with orthographicSize_ as half the visible height.
    // The perspective ones below are for depth 1: 90 degrees gives tan 45 = 1, and the callers
    // multiply by the depth.
    if (orthographic_) return {orthographicSize_ * aspect(), orthographicSize_};
    const float halfHeight = std::tan(fieldOfView_ * Mathf::Deg2Rad * 0.5f);
    return {halfHeight * aspect(), halfHeight};
}

// Camera space (x right, y up, z forward) to viewport space. Perspective divides by the depth,
// so the visible part of the plane at depth z spans [0, 1]; orthographic does not.
Vector3 Camera::CameraToViewport(const Vector3& local) const {
    const Extent e = ViewExtent();
    const float depth = orthographic_ ? 1.0f : local.z;
    const float ndcX = local.x / (depth * e.halfWidth);
    const float ndcY = local.y / (depth * e.halfHeight);
    // With a half height of 1, a perspective point at y 2 and z 4 gives 2 / 4 = 0.5, hence
    // viewport y 0.75. The depth is passed on unchanged because ViewportToCamera needs it to undo
    // the division; a negative one means the point is behind the camera.
    return {(ndcX + 1.0f) * 0.5f, (ndcY + 1.0f) * 0.5f, local.z};
}

Vector3 Camera::ViewportToCamera(const Vector3& viewport) const {
    const Extent e = ViewExtent();
    const float depth = orthographic_ ? 1.0f : viewport.z;
    const float ndcX = viewport.x * 2.0f - 1.0f;
    const float ndcY = viewport.y * 2.0f - 1.0f;
    return {ndcX * depth * e.halfWidth, ndcY * depth * e.halfHeight, viewport.z};
}

Vector3 Camera::WorldToViewportPoint(const Vector3& worldPoint) const {
    const Transform& view = transform();
    // Takes away the position and then the rotation. The transform's scale plays no part, so a
    // scaled camera object doesn't change the view.
    return CameraToViewport(Quaternion::Inverse(view.rotation()) * (worldPoint - view.position()));
}

Vector3 Camera::ViewportToWorldPoint(const Vector3& viewportPoint) const {
    const Transform& view = transform();
    return view.position() + view.rotation() * ViewportToCamera(viewportPoint);
}

Vector3 Camera::ScreenToViewportPoint(const Vector3& screenPoint) const {
    const Rect r = pixelRect();
    return {(screenPoint.x - r.x) / r.width, (screenPoint.y - r.y) / r.height, screenPoint.z};
}

Vector3 Camera::ViewportToScreenPoint(const Vector3& viewportPoint) const {
    const Rect r = pixelRect();
    return {r.x + viewportPoint.x * r.width, r.y + viewportPoint.y * r.height, viewportPoint.z};
}

Vector3 Camera::WorldToScreenPoint(const Vector3& worldPoint) const {
    return ViewportToScreenPoint(WorldToViewportPoint(worldPoint));
}

Vector3 Camera::ScreenToWorldPoint(const Vector3& screenPoint) const {
    return ViewportToWorldPoint(ScreenToViewportPoint(screenPoint));
}

Ray Camera::ViewportPointToRay(const Vector3& viewportPoint) const {
    // The ray starts on the near plane, so the z of the argument is ignored. Orthographic rays all
    // run along the camera's forward axis, while perspective ones lead away from the camera's
    // position.
    const Vector3 onNear = ViewportToWorldPoint({viewportPoint.x, viewportPoint.y, nearClipPlane_});
    if (orthographic_) return Ray(onNear, transform().forward());
    return Ray(onNear, onNear - transform().position());
}

Ray Camera::ScreenPointToRay(const Vector3& screenPoint) const {
    return ViewportPointToRay(ScreenToViewportPoint(screenPoint));
}

Matrix4x4 Camera::worldToCameraMatrix() const {
    const Transform& view = transform();
    return Matrix4x4::WorldToCameraGL(view.position(), view.rotation());
}

Matrix4x4 Camera::projectionMatrix() const {
    if (orthographic_) {
        const Extent e = ViewExtent();
        return Matrix4x4::Ortho(-e.halfWidth, e.halfWidth, -e.halfHeight, e.halfHeight, nearClipPlane_,
                                farClipPlane_);
    }
    return Matrix4x4::Perspective(fieldOfView_, aspect(), nearClipPlane_, farClipPlane_);
}

Camera* Camera::main() {
    World* world = World::CurrentOrNull();
    if (!world) return nullptr;
    // With several enabled cameras under this tag, the first one in the world's search order is
    // returned.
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

std::vector<Camera*> Camera::AllCamerasIncludingDisabled(bool includeInactiveObjects) {
    World* world = World::CurrentOrNull();
    if (!world) return {};
    return world->FindObjectsOfType<Camera>(includeInactiveObjects);
}

}  // namespace engine
