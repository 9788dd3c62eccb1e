// The vehicle stand-ins: a car's motor and driver, and a traffic driver with its wheels.

#include <cmath>

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Text.h"
#include "engine/core/Time.h"
#include "engine/kits/CarAIDriver.h"
#include "engine/kits/CarController.h"
#include "engine/kits/TrafficAIDriver.h"
#include "engine/kits/TrafficWheel.h"

namespace engine {

namespace {

// TRACK along PATH from the point nearest to DRIVER's object; false (with a warning) when the
// path has fewer than two live waypoints.
bool MakeTrack(const Component& driver, const Ref<WaypointPath>& path, PathLoopType loop, SplineTrack& track) {
    // A driver without a path object gets an empty list here, so it ends in the same warning and
    // failure as a path with too few live points.
    const std::vector<Vector3> points = path ? path->GetPathPoints() : std::vector<Vector3>{};
    if (points.size() < 2) {
        log::Warning(text::Concat({"[", driver.TypeName(), "]: ", driver.gameObject().name(), ": no track to drive along"}));
        // The old track has to go: Update returns early on an empty path, so a failed start leaves
        // the vehicle where it stands.
        track.path.Set({}, false);
        return false;
    }
    track.path.Set(points, loop == PathLoopType::Loop);
    track.loopType = loop;
    track.direction = 1;
    track.distance = track.path.NearestDistance(driver.transform().position());
    return true;
}

void Place(Transform& t, const SplineTrack& track, PathMode mode, float lookAhead) {
    t.set_position(track.position());
    t.set_rotation(track.Orient(t.rotation(), mode, lookAhead));
}

}  // namespace

void CarController::SetTargetSpeed(float metresPerSecond) {
    // The inner Max keeps the range valid when maxSpeed is negative. With maxSpeed 20, a request
    // for 30 gives 20 and a request for -5 gives 0, so there is no reverse.
    target_ = Mathf::Clamp(metresPerSecond, 0.0f, Mathf::Max(0.0f, maxSpeed));
}

void CarController::Update() {
    const float rate = target_ > speed_ ? acceleration : brakeDeceleration;
    // A negative rate counts as 0, which holds the speed. Braking from 10 to 0 at 8 per second
    // over half a second leaves 6.
    speed_ = Mathf::MoveTowards(speed_, target_, Mathf::Max(0.0f, rate) * Time::deltaTime());
}

void CarAIDriver::StartDriving() {
    driving_ = MakeTrack(*this, path, loopType, track_);
    if (driving_) Place(transform(), track_, pathMode, lookAhead);
}

// Only the target speed drops. The controller brakes over the next frames, and Update keeps moving
// the car along the track while speed remains.
void CarAIDriver::StopDriving() {
    driving_ = false;
    if (carController) carController->SetTargetSpeed(0.0f);
}

void CarAIDriver::Start() {
    if (!carController) carController = GetComponent<CarController>();
    if (driveOnStart) StartDriving();
}

void CarAIDriver::OnDisable() {
    // driving_ keeps its value, so a car that was driving asks for its cruise speed again in the
    // first Update after it is enabled.
    if (carController) carController->SetTargetSpeed(0.0f);
}

void CarAIDriver::Update() {
    if (!carController || track_.path.empty()) return;
    carController->SetTargetSpeed(driving_ ? cruiseSpeed : 0.0f);
    const float step = carController->currentSpeed() * Time::deltaTime();
    if (step <= 0.0f) return;
    track_.Advance(step);
    Place(transform(), track_, pathMode, lookAhead);
    if (track_.atEnd()) StopDriving();
}

void TrafficWheel::Roll(float distance) {
    rolled_ += distance;
    // Arc length over radius gives radians: rolling 1 with radius 0.5 is 2 radians, about 114.6
    // degrees. The floor of 0.01 prevents a division by zero.
    const float angle = distance / Mathf::Max(0.01f, radius) * Mathf::Rad2Deg;
    for (const Ref<Transform>& w : wheels)
        if (w) w->Rotate({angle, 0.0f, 0.0f});
}

void TrafficAIDriver::StartDriving() {
    driving_ = MakeTrack(*this, path, loopType, track_);
    if (driving_) Place(transform(), track_, pathMode, lookAhead);
}

void TrafficAIDriver::Start() {
    if (!wheel) wheel = GetComponent<TrafficWheel>();
    // Remembered once, so HasTraction can tell a driver that had no wheel at the start, which may
    // drive, from one whose wheel was later lost or switched off, which may not.
    needsWheel_ = static_cast<bool>(wheel);
    if (driveOnStart) StartDriving();
}

bool TrafficAIDriver::HasTraction() const { return !needsWheel_ || (wheel && wheel->isActiveAndEnabled()); }

void TrafficAIDriver::Update() {
    if (!HasTraction()) {
        // The speed is lost at once, without braking. driving_ stays set, so the vehicle
        // accelerates from rest when traction returns.
        speed_ = 0.0f;
        return;
    }
    if (track_.path.empty()) return;
    const float target = driving_ ? Mathf::Max(0.0f, maxSpeed) : 0.0f;
    const float rate = target > speed_ ? acceleration : brakeDeceleration;
    speed_ = Mathf::MoveTowards(speed_, target, Mathf::Max(0.0f, rate) * Time::deltaTime());
    const float step = speed_ * Time::deltaTime();
    if (step <= 0.0f) return;
    track_.Advance(step);
    Place(transform(), track_, pathMode, lookAhead);
    if (wheel) wheel->Roll(step);
    if (track_.atEnd()) {
        driving_ = false;
        speed_ = 0.0f;
    }
}

}  // namespace engine
