#include "gameplay/props/ExplosionObjects.h"

#include <algorithm>

#include "core/data/PlayerData.h"
#include "core/data/WeaponType.h"
#include "core/media/AudioManager.h"
#include "core/media/VibrationManager.h"
#include "core/ui/UIModule.h"
#include "core/util/ObjectPoolExtensions.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/core/Transform.h"
#include "engine/core/World.h"
#include "engine/data/Registry.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Physics.h"
#include "engine/physics/Rigidbody.h"
#include "engine/render/Outline.h"
#include "gameplay/bullets/AsBullet.h"
#include "gameplay/bullets/AsSniperKit.h"
#include "gameplay/enemies/BattleLinks.h"
#include "gameplay/enemies/DamageManager.h"
#include "gameplay/enemies/EnemyManager.h"
#include "gameplay/killcam/AsActionCamera.h"
#include "gameplay/props/ExplosionMulti.h"
#include "progression/results/VictoryModel.h"
#include "progression/results/VictoryViewModel.h"

using Behaviours::WeaponType;
using Datas::PlayerData;

namespace Miscellaneous {

namespace {

void OutlinesOff(engine::GameObject& go) {
    for (auto* outline : go.GetComponentsInChildren<engine::Outline>(true)) outline->set_enabled(false);
}

void OutlineOffOn(engine::GameObject& go) {
    if (auto* outline = go.GetComponent<engine::Outline>()) outline->set_enabled(false);
}

// The enemy whose health GO carries (on itself or a parent), or none.
DamageManager* EnemyHealthOf(engine::GameObject& go) {
    auto* damage = go.GetComponentInParent<DamageManager>();
    return damage && !damage->IsPlayer ? damage : nullptr;
}

}  // namespace

void ExplosionObjects::Reflect(engine::Registry& registry) {
    registry.Component<ExplosionObjects>("Miscellaneous.ExplosionObjects")
        .Base<AsBulletHiter>()
        .Field("explosionEffects", &ExplosionObjects::explosionEffects)
        .Field("explosionPos", &ExplosionObjects::explosionPos)
        .Field("radius", &ExplosionObjects::radius)
        .Field("radiusexp", &ExplosionObjects::radiusexp)
        .Field("explosionPower", &ExplosionObjects::explosionPower)
        .Field("humanObjList", &ExplosionObjects::humanObjList)
        .Field("health", &ExplosionObjects::health)
        .Field("ismovingObj", &ExplosionObjects::ismovingObj)
        .Field("explodeObjDestroyTime", &ExplosionObjects::explodeObjDestroyTime)
        .Field("delayShow", &ExplosionObjects::delayShow)
        .Method("Explode", &ExplosionObjects::Explode)
        .Method("ExplodeSelfOnly", &ExplosionObjects::ExplodeSelfOnly);
}

void ExplosionObjects::Start() {
    AsBulletHiter::Start();
    Statichealth = health;
    if (auto* outline = GetComponent<engine::Outline>()) outline->set_color(kIntactColour);
    explosionObjects = this;
    // Only a listed member plays by the group's rule; a lone prop in a level with a group still
    // explodes by its health.
    if (auto* group = world().FindObjectOfType<ExplosionMulti>()) {
        const bool member = std::ranges::any_of(
            group->expList, [this](const engine::Ref<engine::GameObject>& m) { return m.get() == &gameObject(); });
        if (member) explosionMulti = group;
    }
    audio_ = &gameObject().AddComponent<engine::AudioSource>();
    if (auto manager = Managers::AudioManager::Instance()) manager->Register(audio_);
}

void ExplosionObjects::OnHit(const engine::RaycastHit& hit, AsBullet& bullet) {
    health -= static_cast<float>(bullet.Damage);
    auto* outline = GetComponent<engine::Outline>();
    if (outline && outline->enabled()) outline->set_color(DamageManager::BandColour(health, Statichealth));
    if (explosionMulti) {
        AddAudio(hit.point, 0);
        const bool last = explosionMulti->TakeHit(gameObject());
        AsBulletHiter::OnHit(hit, bullet);
        if (last) Explode();
        OnFollowCameraControl();
        return;
    }
    if (health <= 0.0f) {
        Explode();
        OutlinesOff(gameObject());
    }
}

void ExplosionObjects::Explode() {
    // A prop blasts once: a second blast would push, damage and count again for the same prop.
    if (exploded_) return;
    exploded_ = true;
    if (delayShow) {
        if (auto cam = AsSniperKit::ActionCam.get()) cam->showVictory = true;
        if (auto manager = Managers::EnemyManager::Instance()) manager->delayCounter = kDelayedReturnCounter;
    }
    OutlineOffOn(gameObject());
    if (explosionPos == engine::Vector3::zero) explosionPos = transform().position();
    SpawnEffect();
    engine::Destroy(gameObject(), kPropLifeSeconds);

    Colliders = engine::Physics::OverlapSphere(explosionPos, radius);
    std::vector<engine::Ref<engine::GameObject>> pushed;
    for (auto& collider : Colliders) {
        if (collider) Blast(*collider, pushed);
    }
    if (explosionFX) StartCoroutine(ReturnEffect(kEffectSeconds));
    BattleLinks::CountExplosion();
    DestroyExploded(pushed);
}

// One collider of the blast: made solid, pushed when loose, and damaged when it is an enemy.
void ExplosionObjects::Blast(engine::Collider& collider, std::vector<engine::Ref<engine::GameObject>>& pushed) {
    engine::GameObject& go = collider.gameObject();
    if (!go.CompareTag("RagdollHeli")) collider.set_isTrigger(false);
    OutlineOffOn(go);
    engine::Rigidbody* body = collider.attachedRigidbody();
    // The bones of an enemy stay with it: its dead body takes their place, and loose bones would
    // leave the enemy unhittable.
    const bool bone = body && !body->gameObject().GetComponent<DamageManager>() &&
                      body->gameObject().GetComponentInParent<DamageManager>();
    if (body && !bone && !body->gameObject().CompareTag("Player")) {
        if (auto* prop = body->gameObject().GetComponent<ExplosionObjects>()) prop->ExplodeSelfOnly();
        body->transform().SetParent(BattleLinks::CurrentLevel(), true);
        body->set_isKinematic(false);
        body->AddExplosionForce(explosionPower, explosionPos, radiusexp, kUpwardsModifier);
        pushed.emplace_back(&body->gameObject());
    }
    if (auto* damage = go.GetComponent<DamageManager>()) {
        damage->ApplyDamage(static_cast<int>(2.0f * explosionPower), engine::Vector3::forward, &gameObject(), 0.0f, true);
    }
    OutlineOffOn(go);
    if (auto* enemyOutline = go.GetComponent<engine::OutlineFx>()) enemyOutline->set_enabled(false);
}

void ExplosionObjects::SpawnEffect() {
    if (explosionEffects.empty() || explosionEffects.front().empty()) {
        engine::log::Error("ExplosionObjects on '" + gameObject().name() + "': no explosion effect");
        return;
    }
    explosionFX = Utilities::ObjectPoolExtensions::Spawn(explosionEffects.front(), transform().position(),
                                                         engine::Quaternion::identity, &transform());
    if (!explosionFX) return;
    explosionFX->transform().set_localPosition(engine::Vector3::zero);
    explosionFX->transform().SetParent(nullptr, true);
}

engine::Routine ExplosionObjects::ReturnEffect(float seconds) {
    co_await engine::WaitForSeconds{seconds};
    // Cleared once returned: the pool may hand the same effect to another blast before this prop
    // goes, and the prop's own clean-up must not take it back from there.
    if (explosionFX) Utilities::ObjectPoolExtensions::Recycle(*explosionFX);
    explosionFX.reset();
}

void ExplosionObjects::ExplodeSelfOnly() {
    if (bomb) return;
    PayExplosionMoney();
    // The scene's group, whether or not this prop belongs to it: its sound gives way to the bang.
    if (auto* group = world().FindObjectOfType<ExplosionMulti>()) {
        if (auto* groupAudio = group->gameObject().GetComponent<engine::AudioSource>()) groupAudio->Stop();
    }
    Managers::VibrationManager::Vibrate(engine::HapticPattern::HeavyImpact);
    auto manager = Managers::AudioManager::Instance();
    if (manager && !manager->_explosionAudios.empty() && audio_) {
        audio_->set_clip(manager->_explosionAudios.front());
        audio_->Play();
    }
    bomb = true;
}

void ExplosionObjects::DestroyExploded(const std::vector<engine::Ref<engine::GameObject>>& objects) {
    for (const auto& object : objects) {
        if (!object) continue;
        // An enemy leaves by its own death (as a dead body); removing a live one would leave its
        // group unclearable.
        if (EnemyHealthOf(*object)) continue;
        engine::Destroy(*object, static_cast<float>(explodeObjDestroyTime));
    }
}

void ExplosionObjects::OnFollowCameraControl() {
    auto cam = AsSniperKit::ActionCam.get();
    if (!cam || !explosionMulti) return;
    const int presets = static_cast<int>(cam->ActionPresets_SniperCam.size());
    // An empty sniper list draws nothing: index 0 is what the kill cam guards as "none to pick".
    if (explosionMulti->expList.size() == 1) {
        cam->PresetIndex = presets > 0 ? engine::Random::Range(0, presets) : 0;
    } else {
        cam->PresetIndex = 1;
    }
}


void ExplosionObjects::PayExplosionMoney() {
    auto module = Kalmora::Core::UIModule::Instance();
    auto victory = module ? module->Get<ViewModels::VictoryViewModel>() : engine::Ref<ViewModels::VictoryViewModel>();
    if (!victory || !victory->Model()) return;
    Models::VictoryModel& model = *victory->Model();
    model.ExMoney.set_Value(model.ExMoney.Value() + kExplosionMoney);
}

void ExplosionObjects::OnDestroy() {
    if (audio_) {
        if (auto manager = Managers::AudioManager::Instance()) manager->Unregister(audio_);
    }
    if (explosionFX) Utilities::ObjectPoolExtensions::Recycle(*explosionFX);
    OutlinesOff(gameObject());
}

}  // namespace Miscellaneous
