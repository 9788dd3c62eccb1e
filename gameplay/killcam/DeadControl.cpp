/*
 * Picks the camera's offset once in Start, then springs thisCam toward the target and turns it
 * every frame. The position is read back from thisCam itself, and velocity carries the spring's
 * speed between frames, so both must persist for smooth motion.
 */
#include "gameplay/killcam/DeadControl.h"

#include "core/media/AudioManager.h"
#include "core/util/EngineExtensions.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/GameObject.h"
#include "engine/core/Random.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/data/Registry.h"
#include "gameplay/player/PlayerController.h"

namespace Miscellaneous::Camera {

void DeadControl::Reflect(engine::Registry& registry) {
    registry.Component<DeadControl>("Miscellaneous.Camera.DeadControl")
        .Field("Target", &DeadControl::Target)
        .Field("LookAt", &DeadControl::LookAt)
        .Field("Offset", &DeadControl::Offset)
        .Field("SmoothTime", &DeadControl::SmoothTime)
        .Field("velocity", &DeadControl::velocity)
        .Field("mainCam", &DeadControl::mainCam)
        .Field("thisCam", &DeadControl::thisCam)
        .Field("camPos", &DeadControl::camPos)
        .Field("rnd", &DeadControl::rnd)
        .Field("offsetState", &DeadControl::offsetState);
}

void DeadControl::Start() {
    // Without a player or its third-person camera, mainCam keeps its designed value.
    if (const Controller::PlayerController* player = Controller::PlayerController::player.get())
        if (player->TpsCam) mainCam = player->TpsCam;
    if (offsetState) {
        if (camPos.empty()) {
            Extensions::EngineExtensions::LogWarning(*this, "no camera offsets to choose from; the designed offset is kept");
        } else {
            // The draw indexes camPos directly, so its upper bound has to be exclusive: three
            // offsets allow 0, 1 and 2.
            rnd = engine::Random::Range(0, static_cast<int>(camPos.size()));
            Offset = camPos[static_cast<std::size_t>(rnd)];
        }
    }
    // Registration needs both an audio source on this object and a living audio manager; otherwise
    // it is skipped.
    if (auto* source = GetComponent<engine::AudioSource>())
        if (auto audio = Managers::AudioManager::Instance()) audio->Register(source);
}

void DeadControl::Update() {
    engine::GameObject* moved = thisCam.get();
    if (!moved) return;
    engine::Transform& cam = moved->transform();
    // Offset is in world axes, so the view doesn't swing round when the target spins. Once Target
    // is gone the camera holds its place but still turns toward LookAt.
    if (const engine::Transform* goal = Target.get())
        cam.set_position(engine::Vector3::SmoothDamp(cam.position(), goal->position() + Offset, velocity, SmoothTime,
                                                     engine::Time::deltaTime()));
    if (const engine::Transform* look = LookAt.get()) cam.LookAt(*look);
}

}  // namespace Miscellaneous::Camera
