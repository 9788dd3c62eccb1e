#pragma once
// A camera: a view from its transform along +Z (left-handed, +Y up), perspective with a vertical
// field of view or orthographic with a half height, clip planes, a depth (drawing order among
// cameras), a culling mask (the layers it draws), how it clears, and a pixel target: the screen
// (Screen.h), a render texture (targetTexture), or a bare target size (SetTargetSize).
//
// Spaces. Screen space is in pixels of the target with the origin at the bottom left and +Y up;
// the camera draws into its pixelRect, the part of the target its normalized viewport `rect`
// covers (the whole target by default). Viewport space is (0, 0) at the bottom left of that part
// and (1, 1) at its top right. In both, z is the distance in world units in front of the camera,
// along its forward axis. The camera's scale takes no part in the view. Projection is plain math
// on the transform: cheap, no renderer involved, so it works the same with and without a window.
//
// The camera draws while it is enabled and its object is active in the hierarchy; the window
// draws the enabled cameras in order of depth (lower first; equal depths in creation order).

#include <cstdint>
#include <memory>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/render/Ray.h"

namespace engine {

class RenderTexture;

// What the camera does to its pixels before drawing: draw the sky material (the world's
// RenderSettings::skybox, or the background colour without one), fill with the background colour,
// clear only depth (draw over what earlier cameras drew), or nothing.
enum class CameraClearFlags : std::uint8_t { Skybox, SolidColor, Depth, Nothing };

class Camera : public Component {
public:
    static constexpr float kDefaultFieldOfView = 60.0f;
    static constexpr float kDefaultNearClipPlane = 0.3f;
    static constexpr float kDefaultFarClipPlane = 1000.0f;
    static constexpr float kDefaultOrthographicSize = 5.0f;

    ~Camera() override;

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

    // Layers drawn: bit i for layer i (-1, every layer, by default).
    int cullingMask() const { return cullingMask_; }
    void set_cullingMask(int mask) { cullingMask_ = mask; }
    // Whether objects on LAYER (0..31) are drawn by this camera; false outside that range.
    bool DrawsLayer(int layer) const;
    CameraClearFlags clearFlags() const { return clearFlags_; }
    void set_clearFlags(CameraClearFlags flags) { clearFlags_ = flags; }
    Color backgroundColor() const { return backgroundColor_; }
    void set_backgroundColor(const Color& c) { backgroundColor_ = c; }

    // Orthographic: a box view of half height orthographicSize (world units) instead of the
    // perspective frustum.
    bool orthographic() const { return orthographic_; }
    void set_orthographic(bool value) { orthographic_ = value; }
    float orthographicSize() const { return orthographicSize_; }
    void set_orthographicSize(float halfHeight) { orthographicSize_ = halfHeight; }

    // The normalized part of the target the camera draws into: (0, 0, 1, 1) is all of it. Kept
    // within the target, at least a millionth of it on each axis.
    Rect rect() const { return rect_; }
    void set_rect(const Rect& normalized);
    // The same in target pixels.
    Rect pixelRect() const;

    // The picture the camera draws into instead of the screen; it must live in shared ownership
    // (Texture.h), another is refused with an error line. nullptr goes back to the screen (or to
    // the size of SetTargetSize).
    RenderTexture* targetTexture() const { return targetTexture_.get(); }
    void set_targetTexture(RenderTexture* texture);

    // Pixel size of the target: the render texture's, else the size given to SetTargetSize,
    // else the screen's.
    int targetWidth() const;
    int targetHeight() const;
    // Pixel size of pixelRect (the whole target by default).
    int pixelWidth() const;
    int pixelHeight() const;
    // Width over height of pixelRect.
    float aspect() const;
    // Draw to a target of this size instead of the screen (sizes below one pixel are refused
    // with an error line); ClearTargetSize goes back to the screen. A render texture wins.
    void SetTargetSize(int width, int height);
    void ClearTargetSize();
    bool hasTargetSize() const { return sizeWidth_ > 0; }

    // Pixels (origin bottom left) and the distance in front of the camera. For a perspective
    // camera a point behind it gets a negative z and x, y mirrored through the centre (it is not
    // on the screen); a point on the camera plane gives non-finite x and y.
    Vector3 WorldToScreenPoint(const Vector3& worldPoint) const;
    // The world point at screen pixel (x, y) and distance z in front of the camera.
    Vector3 ScreenToWorldPoint(const Vector3& screenPoint) const;
    // The ray from the near plane through screen pixel (x, y) (z is ignored), pointing away from
    // the camera (along the forward axis for an orthographic camera).
    Ray ScreenPointToRay(const Vector3& screenPoint) const;
    // The same in viewport space.
    Vector3 WorldToViewportPoint(const Vector3& worldPoint) const;
    Vector3 ViewportToWorldPoint(const Vector3& viewportPoint) const;
    Ray ViewportPointToRay(const Vector3& viewportPoint) const;
    Vector3 ScreenToViewportPoint(const Vector3& screenPoint) const;
    Vector3 ViewportToScreenPoint(const Vector3& viewportPoint) const;

    // Matrices for an OpenGL renderer: the view (world to a right-handed camera space looking
    // down -Z) and the projection (clip depth -w..w). projection * view * p, divided by w, is
    // the point in normalized device coordinates, which pixelRect maps to the same pixels
    // WorldToScreenPoint gives.
    Matrix4x4 worldToCameraMatrix() const;
    Matrix4x4 projectionMatrix() const;

    // The first camera, in creation order, that is active and enabled and tagged "MainCamera";
    // nullptr when there is none (or no current world). Cost: every component of the world.
    static Camera* main();
    // Every active and enabled camera of the current world, in creation order.
    static std::vector<Camera*> allCameras();
    static int allCamerasCount() { return static_cast<int>(allCameras().size()); }
    // Every camera of the current world, disabled ones too, in creation order: those on objects
    // active in the hierarchy, and with INCLUDEINACTIVEOBJECTS those on inactive objects as
    // well. This is the list to remember and restore enabled states by.
    static std::vector<Camera*> AllCamerasIncludingDisabled(bool includeInactiveObjects = false);

private:
    // Half extents of the view at distance 1 (perspective) or of the box (orthographic).
    struct Extent {
        float halfWidth;
        float halfHeight;
    };
    Extent ViewExtent() const;
    Vector3 CameraToViewport(const Vector3& local) const;
    Vector3 ViewportToCamera(const Vector3& viewport) const;

    float fieldOfView_ = kDefaultFieldOfView;
    float nearClipPlane_ = kDefaultNearClipPlane;
    float farClipPlane_ = kDefaultFarClipPlane;
    float depth_ = 0.0f;
    int cullingMask_ = -1;
    CameraClearFlags clearFlags_ = CameraClearFlags::Skybox;
    Color backgroundColor_ = Color(0.192f, 0.302f, 0.475f, 0.0f);
    bool orthographic_ = false;
    float orthographicSize_ = kDefaultOrthographicSize;
    Rect rect_ = Rect(0.0f, 0.0f, 1.0f, 1.0f);
    std::shared_ptr<RenderTexture> targetTexture_;
    // 0: no explicit size.
    int sizeWidth_ = 0;
    int sizeHeight_ = 0;
};

}  // namespace engine
