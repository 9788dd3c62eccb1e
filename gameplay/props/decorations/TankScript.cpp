/*
 * Moves a tank model and animates its track texture and wheels, frame by frame. Start searches the
 * direct children by name and stores the parts; Update then drives whichever were found and skips
 * the rest.
 */
#include "gameplay/props/decorations/TankScript.h"

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/data/Registry.h"
#include "engine/render/Material.h"
#include "engine/render/Renderer.h"

void TankScript::Reflect(engine::Registry& registry) {
    registry.Component<TankScript>("TankScript")
        .Field("wheelSpeed", &TankScript::wheelSpeed)
        .Field("trackSpeed", &TankScript::trackSpeed)
        .Field("turetSpeed", &TankScript::turetSpeed)
        .Field("moveSpeed", &TankScript::moveSpeed)
        .Field("track", &TankScript::track)
        .Field("turret", &TankScript::turret)
        .Field("wheels", &TankScript::wheels)
        .Field("player", &TankScript::player)
        .Field("offset", &TankScript::offset);
}

void TankScript::Start() {
    engine::Transform& self = transform();
    for (int i = 0; i < self.childCount(); ++i) {
        engine::GameObject& child = self.GetChild(i)->gameObject();
        const std::string& name = child.name();
        // The match is case-sensitive and the tests are independent, so one child can fill several
        // roles. If several names contain "Track" or "Turret", the last child wins, while wheels
        // are added to any the list already holds.
        if (name.find("Track") != std::string::npos) track = &child;
        if (name.find("Turret") != std::string::npos) turret = &child;
        if (name.find("Wheel") != std::string::npos) wheels.emplace_back(&child);
    }
}

void TankScript::Update() {
    // Its forward read in its own axes, as the design moves it.
    transform().Translate(transform().forward() * (kStep * moveSpeed));
    offset += kOffsetStep;
    if (track) {
        // Found as a child holding the track's mesh, or a part whose own children hold it.
        if (auto* renderer = track->GetComponentInChildren<engine::Renderer>()) {
            // The offset starts at 1 and grows by 0.1 a frame, so with a trackSpeed of 2 the first
            // frame sets 2.2.
            renderer->material()->set_mainTextureOffset({0.0f, offset * trackSpeed});
        }
    }
    for (auto& wheel : wheels) {
        if (wheel) wheel->transform().Rotate(engine::Vector3{kWheelDegrees * wheelSpeed, 0.0f, 0.0f});
    }
}
