/*
 * Records the object's world pose at each enabling and writes it back in Reset, so enabling it
 * again elsewhere moves the point it returns to. On start it also hands its audio source, if it
 * has one, to the audio manager.
 */
#include "gameplay/enemies/PoliceController.h"

#include "core/media/AudioManager.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/data/Registry.h"
#include "engine/physics/Rigidbody.h"

namespace Controller {

void PoliceController::Reflect(engine::Registry& registry) {
    registry.Component<PoliceController>("Controller.PoliceController").Method("Reset", &PoliceController::Reset);
}

void PoliceController::OnEnable() {
    if (gameObject().CompareTag("Enemy")) return;
    selfPosIni = transform().position();
    selfRotIni = transform().rotation();
}

void PoliceController::Start() {
    auto* source = GetComponent<engine::AudioSource>();
    if (!source) return;
    if (auto audio = Managers::AudioManager::Instance()) audio->Register(source);
}

void PoliceController::Reset() {
    transform().set_position(selfPosIni);
    transform().set_rotation(selfRotIni);
    // A kinematic body ignores gravity and forces, so the restored pose holds.
    if (auto* body = GetComponent<engine::Rigidbody>()) body->set_isKinematic(true);
}

}  // namespace Controller
