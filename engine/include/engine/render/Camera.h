#pragma once
// A camera: a perspective view from its transform along +Z (left-handed, +Y up), with a vertical
// field of view, clip planes, a depth (drawing order among cameras) and a pixel target, which is
// the screen (Screen.h) unless a target size is set (a render texture's size).
//
// Screen space is in pixels with the origin at the bottom left and +Y up; the z of a screen point
// is the distance in world units in front of the camera, along its forward axis. The camera's
// scale does not take part in the view. Projection is plain math on the transform: cheap, no
// renderer involved, so it works the same with and without a window.

#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/render/Ray.h"

namespace engine {

class Camera : public Component {
public:
    static constexpr float kDefaultFieldOfView = 60.0f;
    static constexpr float kDefaultNearClipPlane = 0.3f;
    static constexpr float kDefaultFarClipPlane = 1000.0f;

    // Vertical field of view in degrees, kept within [0.00001, 179].
    float fieldOfView() const { return fieldOfView_; }
    void set_fieldOfView(float degrees);
    float nearClipPlane() const { return nearClipPlane_; }
    void set_nearClipPlane(float distance) { nearClipPlane_ = distance; }
    float farClipPlane() const { return farClipPlane_; }
    void set_farClipPlane(float distance) { farClipPlane_ = distance; }
    // Cameras of lower depth draw first.
    float depth() const { return depth_; }
    void set_depth(float depth) { depth_ = depth; }

    // Pixel size of the target: the screen's, or the size given to SetTargetSize.
    int pixelWidth() const;
    int pixelHeight() const;
    // Width over height of the target.
    float aspect() const;
    // Draw to a target of this size instead of the screen (sizes below one pixel are refused
    // with an error line); ClearTargetSize goes back to the screen.
    void SetTargetSize(int width, int height);
    void ClearTargetSize();
    bool hasTargetSize() const { return targetWidth_ > 0; }

    // Pixels (origin bottom left) and the distance in front of the camera. A point behind the
    // camera gets a negative z and x, y mirrored through the centre (it is not on the screen); a
    // point on the camera plane gives non-finite x and y.
    Vector3 WorldToScreenPoint(const Vector3& worldPoint) const;
    // The world point at screen pixel (x, y) and distance z in front of the camera.
    Vector3 ScreenToWorldPoint(const Vector3& screenPoint) const;
    // The ray from the near plane through screen pixel (x, y) (z is ignored), pointing away from
    // the camera.
    Ray ScreenPointToRay(const Vector3& screenPoint) const;

    // The first camera, in creation order, that is active and enabled and tagged "MainCamera";
    // nullptr when there is none (or no current world). Cost: every component of the world.
    static Camera* main();
    // Every active and enabled camera of the current world, in creation order.
    static std::vector<Camera*> allCameras();

private:
    float fieldOfView_ = kDefaultFieldOfView;
    float nearClipPlane_ = kDefaultNearClipPlane;
    float farClipPlane_ = kDefaultFarClipPlane;
    float depth_ = 0.0f;
    // 0: the screen.
    int targetWidth_ = 0;
    int targetHeight_ = 0;
};

}  // namespace engine
