#include "engine/render/Camera.h"

#include <gtest/gtest.h>

#include <cmath>
#include <vector>

#include "common/WorldFixture.h"
#include "engine/core/Log.h"
#include "engine/render/Screen.h"

namespace {

using engine::Camera;
using engine::Quaternion;
using engine::Vector3;

constexpr float kEps = 1e-3f;

void ExpectNear(const Vector3& got, const Vector3& want, float eps, const char* what) {
    EXPECT_NEAR(got.x, want.x, eps) << what;
    EXPECT_NEAR(got.y, want.y, eps) << what;
    EXPECT_NEAR(got.z, want.z, eps) << what;
}

class CameraTest : public hf::test::WorldTest {
protected:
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

    engine::Screen::SetResolution(800, 600);
    EXPECT_EQ(camera.pixelWidth(), 800) << "the screen's size is read at each use";
    camera.SetTargetSize(256, 128);
    EXPECT_EQ(camera.pixelWidth(), 256);
    EXPECT_FLOAT_EQ(camera.aspect(), 2.0f);
    engine::log::Capture capture;
    camera.SetTargetSize(0, 128);
    EXPECT_EQ(camera.pixelWidth(), 256) << "a refused size changes nothing";
    EXPECT_EQ(capture.Count(engine::LogLevel::Error), 1u);
    camera.ClearTargetSize();
    EXPECT_EQ(camera.pixelHeight(), 600);

    camera.set_fieldOfView(500.0f);
    EXPECT_FLOAT_EQ(camera.fieldOfView(), 179.0f);
}

TEST_F(CameraTest, WorldToScreenPointMapsTheFrustumToPixels) {
    // Camera 10 units back, looking along +Z; at distance 10 the visible half height is
    // 10 * tan(30 deg).
    Camera& camera = MakeCamera("Cam", {0, 0, -10});
    const float halfHeight = 10.0f * std::tan(30.0f * engine::Mathf::Deg2Rad);
    const float halfWidth = halfHeight * 1920.0f / 1080.0f;
    struct Case {
        const char* what;
        Vector3 world;
        Vector3 screen;
    };
    const std::vector<Case> cases = {
        {"centre", {0, 0, 0}, {960, 540, 10}},
        {"top edge", {0, halfHeight, 0}, {960, 1080, 10}},
        {"bottom left corner", {-halfWidth, -halfHeight, 0}, {0, 0, 10}},
        {"right edge, farther", {2 * halfWidth, 0, 10}, {1920, 540, 20}},
    };
    for (const Case& c : cases) ExpectNear(camera.WorldToScreenPoint(c.world), c.screen, kEps * 100, c.what);

    // Behind the camera: negative depth, mirrored through the centre.
    const Vector3 behind = camera.WorldToScreenPoint({1, 1, -20});
    EXPECT_NEAR(behind.z, -10.0f, kEps);
    EXPECT_LT(behind.x, 960.0f);
    EXPECT_LT(behind.y, 540.0f);
}

TEST_F(CameraTest, ScreenToWorldInvertsTheProjectionForATurnedCamera) {
    Camera& camera = MakeCamera("Cam", {3, 4, 5}, Quaternion::Euler(20, 135, 0));
    camera.transform().set_localScale({3, 3, 3});  // scale takes no part in the view
    for (const Vector3& world : {Vector3{0, 0, 0}, Vector3{-7, 2, 1}, Vector3{10, -3, -8}}) {
        const Vector3 screen = camera.WorldToScreenPoint(world);
        if (screen.z <= 0) continue;
        ExpectNear(camera.ScreenToWorldPoint(screen), world, 1e-3f, "round trip");
    }
    // The screen centre at depth d is d along the camera's forward axis.
    ExpectNear(camera.ScreenToWorldPoint({960, 540, 4}), Vector3{3, 4, 5} + camera.transform().forward() * 4, kEps,
               "centre");
}

TEST_F(CameraTest, ScreenPointToRayStartsOnTheNearPlaneAndPointsAway) {
    Camera& camera = MakeCamera("Cam", {0, 1, 0}, Quaternion::Euler(0, 90, 0));  // looking along +X
    const engine::Ray centre = camera.ScreenPointToRay({960, 540, 123});
    ExpectNear(centre.origin, {0.3f, 1, 0}, kEps, "centre origin");
    ExpectNear(centre.direction, {1, 0, 0}, kEps, "centre direction");

    const engine::Ray corner = camera.ScreenPointToRay({1920, 1080, 0});
    EXPECT_NEAR(corner.direction.magnitude(), 1.0f, kEps);
    const Vector3 onScreen = camera.WorldToScreenPoint(corner.GetPoint(50));
    EXPECT_NEAR(onScreen.x, 1920.0f, 0.1f);
    EXPECT_NEAR(onScreen.y, 1080.0f, 0.1f);
}

TEST_F(CameraTest, MainIsTheFirstActiveEnabledCameraTaggedMainCamera) {
    EXPECT_EQ(Camera::main(), nullptr);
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
    EXPECT_EQ(Camera::allCameras(), (std::vector<Camera*>{&untagged, &main, &second}));
    main.set_enabled(false);
    EXPECT_EQ(Camera::main(), &second);
}

}  // namespace
