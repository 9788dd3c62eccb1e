/*
 * Checks how a camera turns world points into pixels and back, where its pixel size comes from,
 * which cameras the static queries and the render scene list, and how a field-of-view tween ends.
 * Cameras come from the fixture's MakeCamera, which places an object in the test world and adds
 * the component to it. Expected positions are worked out with plain trigonometry or by going there
 * and back, so an error in the projection cannot hide in its own formula. Pixel expectations such
 * as (960, 540) rely on a 1920 x 1080 screen, which is shared static state.
 */
#include "engine/render/Camera.h"

#include <gtest/gtest.h>

#include <cmath>
#include <vector>

#include "common/WorldFixture.h"
#include "engine/core/Log.h"
#include "engine/render/RenderScene.h"
#include "engine/render/RenderTweens.h"
#include "engine/render/Screen.h"
#include "engine/render/Texture.h"

namespace {

using engine::Camera;
using engine::Quaternion;
using engine::Vector3;

// Tolerance for values in world units. Pixel checks use wider ones, because a float near 1920 has
// a spacing of about 0.0001 before any matrix rounding is added.
constexpr float kEps = 1e-3f;

// Compares axis by axis so that a failure shows which component is off, while the label tells
// which row or step of a loop was running.
void ExpectNear(const Vector3& got, const Vector3& want, float eps, const char* what) {
    EXPECT_NEAR(got.x, want.x, eps) << what;
    EXPECT_NEAR(got.y, want.y, eps) << what;
    EXPECT_NEAR(got.z, want.z, eps) << what;
}

class CameraTest : public hf::test::WorldTest {
protected:
    // The resolution is static and outlives the test that changes it. Without this reset, the 800
    // x 600 set in the first test would move the screen centre to (400, 300) for the tests after
    // it.
    void TearDown() override { engine::Screen::SetResolution(1920, 1080); }

    Camera& MakeCamera(const char* name, const Vector3& position = Vector3::zero,
                       const Quaternion& rotation = Quaternion::identity) {
        engine::GameObject& go = tw.Make(name);
        go.transform().set_position(position);
        go.transform().set_rotation(rotation);
        return go.AddComponent<Camera>();
    }
};

TEST_F(CameraTest, DefaultsAndTargetSize) {
    Camera& camera = MakeCamera("Cam");
    EXPECT_FLOAT_EQ(camera.fieldOfView(), 60.0f);
    EXPECT_FLOAT_EQ(camera.nearClipPlane(), 0.3f);
    EXPECT_FLOAT_EQ(camera.farClipPlane(), 1000.0f);
    EXPECT_FLOAT_EQ(camera.depth(), 0.0f);
    EXPECT_TRUE(camera.enabled());
    EXPECT_EQ(camera.pixelWidth(), 1920);
    EXPECT_EQ(camera.pixelHeight(), 1080);

    // No target size is set yet, so the camera follows the screen.
    engine::Screen::SetResolution(800, 600);
    EXPECT_EQ(camera.pixelWidth(), 800) << "the screen's size is read at each use";
    camera.SetTargetSize(256, 128);
    EXPECT_EQ(camera.pixelWidth(), 256);
    EXPECT_FLOAT_EQ(camera.aspect(), 2.0f);
    engine::log::Capture capture;
    // A zero height or width would leave no usable aspect, so the call is refused as a whole: one
    // error is logged and the earlier 256 x 128 stays in force.
    camera.SetTargetSize(0, 128);
    EXPECT_EQ(camera.pixelWidth(), 256) << "a refused size changes nothing";
    EXPECT_EQ(capture.Count(engine::LogLevel::Error), 1u);
    // Falls back to the screen as it is now, 600 high, not to the 1080 it had when the camera was
    // made.
    camera.ClearTargetSize();
    EXPECT_EQ(camera.pixelHeight(), 600);

    // The angle is limited to 179 degrees. At 180 the half angle would be 90, whose tangent has no
    // finite value, and the projection would break down.
    camera.set_fieldOfView(500.0f);
    EXPECT_FLOAT_EQ(camera.fieldOfView(), 179.0f);
}

TEST_F(CameraTest, WorldToScreenPointMapsTheFrustumToPixels) {
    // Camera 10 units back, looking along +Z; at distance 10 the visible half height is
    // 10 * tan(30 deg).
    Camera& camera = MakeCamera("Cam", {0, 0, -10});
    // About 5.77 units of half height, which the 16:9 screen widens to a half width of about
    // 10.26.
    const float halfHeight = 10.0f * std::tan(30.0f * engine::Mathf::Deg2Rad);
    const float halfWidth = halfHeight * 1920.0f / 1080.0f;
    struct Case {
        const char* what;
        Vector3 world;
        Vector3 screen;
    };
    // Screen coordinates start at the bottom left and z carries the distance along the view. In
    // the last row the distance is 20, twice the others, so the visible half width doubles too and
    // 2 * halfWidth still lands exactly on pixel 1920.
    const std::vector<Case> cases = {
        {"centre", {0, 0, 0}, {960, 540, 10}},
        {"top edge", {0, halfHeight, 0}, {960, 1080, 10}},
        {"bottom left corner", {-halfWidth, -halfHeight, 0}, {0, 0, 10}},
        {"right edge, farther", {2 * halfWidth, 0, 10}, {1920, 540, 20}},
    };
    for (const Case& c : cases) ExpectNear(camera.WorldToScreenPoint(c.world), c.screen, kEps * 100, c.what);

    // Behind the camera: negative depth, mirrored through the centre.
    const Vector3 behind = camera.WorldToScreenPoint({1, 1, -20});
    // The point is 10 units behind a camera at z = -10. Dividing by that negative depth flips the
    // signs of x and y, so a point up and to the right shows below and left of the centre, near
    // (866, 446).
    EXPECT_NEAR(behind.z, -10.0f, kEps);
    EXPECT_LT(behind.x, 960.0f);
    EXPECT_LT(behind.y, 540.0f);
}

TEST_F(CameraTest, ScreenToWorldInvertsTheProjectionForATurnedCamera) {
    Camera& camera = MakeCamera("Cam", {3, 4, 5}, Quaternion::Euler(20, 135, 0));
    camera.transform().set_localScale({3, 3, 3});  // scale takes no part in the view
    for (const Vector3& world : {Vector3{0, 0, 0}, Vector3{-7, 2, 1}, Vector3{10, -3, -8}}) {
        const Vector3 screen = camera.WorldToScreenPoint(world);
        // The projection divides by depth, so points on the camera's plane or behind it are left
        // out of the round trip.
        if (screen.z <= 0) continue;
        ExpectNear(camera.ScreenToWorldPoint(screen), world, 1e-3f, "round trip");
    }
    // The screen centre at depth d is d along the camera's forward axis.
    ExpectNear(camera.ScreenToWorldPoint({960, 540, 4}), Vector3{3, 4, 5} + camera.transform().forward() * 4, kEps,
               "centre");
}

TEST_F(CameraTest, ScreenPointToRayStartsOnTheNearPlaneAndPointsAway) {
    Camera& camera = MakeCamera("Cam", {0, 1, 0}, Quaternion::Euler(0, 90, 0));  // looking along +X
    // The pixel's z of 123 has no influence: the ray still starts 0.3 units ahead of the camera,
    // at the default near plane.
    const engine::Ray centre = camera.ScreenPointToRay({960, 540, 123});
    ExpectNear(centre.origin, {0.3f, 1, 0}, kEps, "centre origin");
    ExpectNear(centre.direction, {1, 0, 0}, kEps, "centre direction");

    // A corner ray is slanted, so this catches a direction left unnormalised. Any point along the
    // ray must project back to the pixel it came from, and the one 50 units out is checked.
    const engine::Ray corner = camera.ScreenPointToRay({1920, 1080, 0});
    EXPECT_NEAR(corner.direction.magnitude(), 1.0f, kEps);
    const Vector3 onScreen = camera.WorldToScreenPoint(corner.GetPoint(50));
    EXPECT_NEAR(onScreen.x, 1920.0f, 0.1f);
    EXPECT_NEAR(onScreen.y, 1080.0f, 0.1f);
}

TEST_F(CameraTest, MainIsTheFirstActiveEnabledCameraTaggedMainCamera) {
    EXPECT_EQ(Camera::main(), nullptr);
    // The decoys are made before the real main camera, and each fails a single condition: no tag,
    // component disabled, object inactive. A search that skipped one of these conditions would
    // return that decoy.
    Camera& untagged = MakeCamera("Side");
    Camera& disabled = MakeCamera("Off");
    disabled.gameObject().set_tag("MainCamera");
    disabled.set_enabled(false);
    Camera& inactive = MakeCamera("Hidden");
    inactive.gameObject().set_tag("MainCamera");
    inactive.gameObject().SetActive(false);
    Camera& main = MakeCamera("Main");
    main.gameObject().set_tag("MainCamera");
    Camera& second = MakeCamera("Second");
    second.gameObject().set_tag("MainCamera");

    EXPECT_EQ(Camera::main(), &main);
    // The list needs no tag, so the untagged camera is in it, and it follows the order of
    // creation.
    EXPECT_EQ(Camera::allCameras(), (std::vector<Camera*>{&untagged, &main, &second}));
    main.set_enabled(false);
    EXPECT_EQ(Camera::main(), &second);
}

// Several views: for each, world -> screen -> world comes back, the frustum's top right corner
// lands on the top right pixel of the camera's part of the target, and the OpenGL matrices a
// renderer draws with put every point on the same pixel the projection gives.
TEST_F(CameraTest, ProjectionsAgreeForChangedFieldOfViewAspectAndViewport) {
    struct Case {
        const char* what;
        float fieldOfView;
        int width, height;
        engine::Rect rect;
        bool orthographic;
    };
    // The last two rows make the camera's part differ in shape from its target: half of 1000 x 500
    // is 500 x 500 with aspect 1, and the inset in 800 x 800 is 400 x 200 with aspect 2, starting
    // at pixel (200, 200).
    const std::vector<Case> cases = {
        {"narrow zoom, wide screen", 10.0f, 1920, 1080, {0, 0, 1, 1}, false},
        {"wide view, tall target", 100.0f, 600, 1200, {0, 0, 1, 1}, false},
        {"right half of the target", 60.0f, 1000, 500, {0.5f, 0, 0.5f, 1}, false},
        {"orthographic inset", 60.0f, 800, 800, {0.25f, 0.25f, 0.5f, 0.25f}, true},
    };
    const std::vector<Vector3> points = {{0, 0, 0}, {-7, 2, 1}, {10, -3, -8}, {2, 9, 4}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        Camera& camera = MakeCamera(c.what, {3, 4, 5}, Quaternion::Euler(20, 135, 0));
        camera.set_fieldOfView(c.fieldOfView);
        camera.SetTargetSize(c.width, c.height);
        camera.set_rect(c.rect);
        camera.set_orthographic(c.orthographic);
        camera.set_orthographicSize(6.0f);
        const engine::Rect px = camera.pixelRect();
        EXPECT_FLOAT_EQ(camera.aspect(), px.width / px.height);

        // The right-hand matrix applies first: world to camera space, then projection. The result
        // is read below as coordinates from -1 to 1 across the camera's own rectangle.
        const engine::Matrix4x4 clip = camera.projectionMatrix() * camera.worldToCameraMatrix();
        for (const Vector3& world : points) {
            const Vector3 screen = camera.WorldToScreenPoint(world);
            // Rays start on the near plane, so a point closer than that could not be reached along
            // one.
            if (screen.z <= camera.nearClipPlane()) continue;
            ExpectNear(camera.ScreenToWorldPoint(screen), world, 2e-3f, "round trip");
            const Vector3 ndc = clip.MultiplyPoint(world);
            // Maps -1..1 onto the pixel rectangle. For the inset, x = 0 gives 200 + 0.5 * 400 =
            // 400, the middle of its own part and not of a full-target view.
            ExpectNear({px.x + (ndc.x + 1) * 0.5f * px.width, px.y + (ndc.y + 1) * 0.5f * px.height, screen.z}, screen,
                       0.05f, "matrices");
            // The ray through that pixel passes through the point.
            const engine::Ray ray = camera.ScreenPointToRay(screen);
            const Vector3 toPoint = world - ray.origin;
            // The direction has unit length, so the dot product is the distance along the ray to
            // the spot nearest the point. If the ray misses the point, that spot differs from it.
            ExpectNear(ray.GetPoint(Vector3::Dot(toPoint, ray.direction)), world, 2e-3f, "ray");
        }
        // Top right of the visible box at depth 10.
        const engine::Transform& t = camera.transform();
        // Orthographic views keep the same half height at every distance; perspective ones grow
        // with it, for example 10 * tan(50 deg), about 11.9, for the 100 degree row.
        const float halfH = c.orthographic ? 6.0f : 10.0f * std::tan(c.fieldOfView * engine::Mathf::Deg2Rad / 2);
        const Vector3 corner = t.position() + t.forward() * 10 + t.up() * halfH + t.right() * halfH * camera.aspect();
        ExpectNear(camera.WorldToScreenPoint(corner), {px.xMax(), px.yMax(), 10}, 0.05f, "corner");
        // Viewport coordinates run from 0 to 1 within the camera's rectangle, so this corner is
        // (1, 1) even for the inset, whose screen corner is (600, 400).
        ExpectNear(camera.WorldToViewportPoint(corner), {1, 1, 10}, 1e-4f, "viewport corner");
    }
}

TEST_F(CameraTest, OrthographicRaysAllRunAlongTheView) {
    Camera& camera = MakeCamera("Ortho", {0, 10, 0}, Quaternion::Euler(90, 0, 0));  // looking down
    // No size is set, so the last check of this test depends on the default half height of 5.
    // Looking straight down, +Z is up on the screen.
    camera.set_orthographic(true);
    for (const Vector3& pixel : {Vector3{0, 0, 0}, Vector3{960, 540, 0}, Vector3{1900, 20, 0}}) {
        const engine::Ray ray = camera.ScreenPointToRay(pixel);
        ExpectNear(ray.direction, Vector3::down, kEps, "direction");
        // Every origin lies on the near plane at y = 9.7. Only x and z differ between pixels,
        // where a perspective camera would fan out the directions instead.
        EXPECT_NEAR(ray.origin.y, 10.0f - camera.nearClipPlane(), kEps);
    }
    // Size is the half height: the top edge of the screen is 5 units off the view axis.
    EXPECT_NEAR(camera.WorldToScreenPoint({0, 0, 5}).y, 1080.0f, 0.01f);
}

// The size sources rank as texture, then target size, then screen. The test sets both overrides
// and removes them one by one, so each fallback shows the next source still intact.
TEST_F(CameraTest, TargetTextureWinsOverTargetSizeAndScreen) {
    Camera& camera = MakeCamera("Store");
    camera.SetTargetSize(300, 100);
    auto texture = engine::RenderTexture::Create(256, 128, "Preview");
    camera.set_targetTexture(texture.get());
    EXPECT_EQ(camera.targetTexture(), texture.get());
    EXPECT_EQ(camera.pixelWidth(), 256);
    EXPECT_FLOAT_EQ(camera.aspect(), 2.0f);
    texture->Resize(100, 100);
    EXPECT_FLOAT_EQ(camera.aspect(), 1.0f) << "the texture's size is read at each use";
    // The camera keeps the texture alive: a caller may drop its own handle.
    engine::RenderTexture* raw = texture.get();
    texture.reset();
    // The raw pointer is only compared here, never followed. The camera gives up its own hold a
    // few lines below.
    EXPECT_EQ(camera.targetTexture(), raw);
    EXPECT_EQ(camera.targetWidth(), 100);
    camera.set_targetTexture(nullptr);
    EXPECT_EQ(camera.pixelWidth(), 300);
    camera.ClearTargetSize();
    EXPECT_EQ(camera.pixelWidth(), 1920);
}

// The kill cam remembers every camera's state, switches them off, and restores them by index:
// the list must hold disabled cameras too, in a stable order.
TEST_F(CameraTest, FindingEveryCameraIncludesDisabledOnes) {
    Camera& on = MakeCamera("On");
    Camera& off = MakeCamera("Off");
    off.set_enabled(false);
    Camera& hidden = MakeCamera("Hidden");
    hidden.gameObject().SetActive(false);

    EXPECT_EQ(Camera::allCameras(), (std::vector<Camera*>{&on}));
    EXPECT_EQ(Camera::allCamerasCount(), 1);
    // Without an argument the list drops only the enabled check and still needs an active object;
    // passing true drops that check as well.
    EXPECT_EQ(Camera::AllCamerasIncludingDisabled(), (std::vector<Camera*>{&on, &off}));
    EXPECT_EQ(Camera::AllCamerasIncludingDisabled(true), (std::vector<Camera*>{&on, &off, &hidden}));

    std::vector<bool> remembered;
    for (Camera* c : Camera::AllCamerasIncludingDisabled()) {
        remembered.push_back(c->enabled());
        c->set_enabled(false);
    }
    EXPECT_TRUE(Camera::allCameras().empty());
    const std::vector<Camera*> again = Camera::AllCamerasIncludingDisabled();
    // The saved states are matched to cameras by position alone. A list of another length would
    // read past the end of the saved states, so the test stops here in that case.
    ASSERT_EQ(again.size(), remembered.size());
    for (std::size_t i = 0; i < again.size(); ++i) again[i]->set_enabled(remembered[i]);
    EXPECT_TRUE(on.enabled());
    EXPECT_FALSE(off.enabled());
}

// Lower depth draws first and equal depths keep creation order. The disabled camera has the lowest
// depth of all, so it would head the list if it were wrongly collected.
TEST_F(CameraTest, DrawingOrderAndLayersOfTheRenderScene) {
    Camera& overlay = MakeCamera("Overlay");
    overlay.set_depth(5);
    overlay.set_cullingMask(1 << 5);
    overlay.set_clearFlags(engine::CameraClearFlags::Depth);
    Camera& first = MakeCamera("World");
    first.set_depth(-1);
    Camera& tie = MakeCamera("Tie");
    tie.set_depth(5);
    Camera& off = MakeCamera("Off");
    off.set_depth(-10);
    off.set_enabled(false);

    const engine::RenderScene scene = engine::CollectRenderScene(world);
    std::vector<const Camera*> order;
    for (const engine::CameraView& v : scene.cameras) order.push_back(v.camera);
    EXPECT_EQ(order, (std::vector<const Camera*>{&first, &overlay, &tie}));

    struct Case {
        int mask, layer;
        bool drawn;
    };
    // A layer is drawn when its bit is set in the mask. Layers 32 and -1 have no bit in a 32-bit
    // mask, and shifting by such a count is undefined in C++, so they must be refused before the
    // shift even when the mask is all ones.
    for (const Case& c : std::vector<Case>{{-1, 0, true}, {-1, 31, true}, {1 << 5, 5, true}, {1 << 5, 0, false},
                                           {~(1 << 11), 11, false}, {~(1 << 11), 12, true}, {-1, 32, false},
                                           {-1, -1, false}, {0, 0, false}}) {
        overlay.set_cullingMask(c.mask);
        EXPECT_EQ(overlay.DrawsLayer(c.layer), c.drawn) << "mask " << c.mask << " layer " << c.layer;
        // The scene is collected anew for each row so that it sees the mask just set. Index 1 is
        // the overlay, by the order checked above.
        EXPECT_EQ(engine::CollectRenderScene(world).cameras[1].Draws(c.layer), c.drawn);
    }
    EXPECT_EQ(scene.cameras[1].clearFlags, engine::CameraClearFlags::Depth);
}

TEST_F(CameraTest, FieldOfViewTweenRunsInGameTimeAndEndsWithTheCamera) {
    Camera& camera = MakeCamera("Sniper");
    engine::tween::FieldOfView(camera, 20.0f, 1.0f).SetEase(engine::Ease::Linear);
    tw.Frames(31);
    // Halfway from 60 to 20 is 40. The margin of 0.7 covers one frame of drift, which at 60 frames
    // a second is 40 / 60, about 0.67 degrees.
    EXPECT_NEAR(camera.fieldOfView(), 40.0f, 0.7f);
    engine::Time::set_timeScale(0.0f);
    tw.Frames(30);
    EXPECT_NEAR(camera.fieldOfView(), 40.0f, 0.7f) << "stands still while paused";
    engine::Time::set_timeScale(1.0f);
    tw.Frames(40);
    // The extra frames run past the end of the tween, which must stop exactly on its target and
    // not overshoot.
    EXPECT_FLOAT_EQ(camera.fieldOfView(), 20.0f);

    engine::tween::FieldOfView(camera, 60.0f, 1.0f);
    engine::log::Capture capture;
    // The camera goes away while its second tween is still running. The frames after it give the
    // tween a chance to touch the dead camera; it must drop out without an error and leave nothing
    // active.
    engine::Destroy(camera.gameObject());
    tw.Frames(5);
    EXPECT_EQ(capture.Count(engine::LogLevel::Error), 0u);
    EXPECT_EQ(engine::tween::ActiveCount(), 0);
}

}  // namespace
