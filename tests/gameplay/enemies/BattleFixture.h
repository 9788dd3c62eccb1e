#pragma once
// A battle for tests: a stepped world with an in-memory preferences store, a fixed random seed,
// and the links to the player, the level, the top bar and the results filled with recorders.
// Builders make soldiers (a root with its damage and enemy components, a head and a body zone on
// kinematic trigger bones), enemy groups and bullets.

#include <gtest/gtest.h>

#include <cstdlib>
#include <memory>
#include <string>
#include <vector>

#include "common/WorldFixture.h"
#include "core/data/WeaponType.h"
#include "core/startup/GameTypes.h"
#include "core/util/ObjectPool.h"
#include "engine/core/Clock.h"
#include "engine/core/GameObject.h"
#include "engine/core/Random.h"
#include "engine/core/Text.h"
#include "engine/core/Transform.h"
#include "engine/data/Content.h"
#include "engine/data/Registry.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Rigidbody.h"
#include "engine/platform/Preferences.h"
#include "gameplay/bullets/AsBullet.h"
#include "gameplay/bullets/AsSniperKit.h"
#include "gameplay/enemies/BattleLinks.h"
#include "gameplay/enemies/DamageManager.h"
#include "gameplay/enemies/EnemyAdvanced.h"
#include "gameplay/enemies/EnemyController.h"
#include "gameplay/enemies/EnemyManager.h"
#include "gameplay/hits/Hit_Body.h"
#include "gameplay/hits/Hit_Head.h"

namespace hf::test {

struct LevelResult {
    bool won;
    int stars;
    std::string reason;
};

struct Soldier {
    engine::GameObject* root = nullptr;
    DamageManager* damage = nullptr;
    EnemyAdvanced* enemy = nullptr;
    Hit_Head* head = nullptr;
    Hit_Body* body = nullptr;
};

class BattleTest : public ::testing::Test {
protected:
    BattleTest() {
        store_ = engine::PreferencesStore::OpenInMemory();
        engine::PlayerPrefs::Use(store_.get());
        engine::SetActiveWallClock(&wallClock_);
        engine::Random::InitState(7);
        Managers::EnemyManager::ResetForTests();
        Utilities::ObjectPool::ResetForTests();
        WireRecorders();
        level = &tw.Make("Level");
    }
    // Points the links at the recorders below (again, after the game's own wiring).
    void WireRecorders() {
        BattleLinks::weaponMode = [this] { return mode; };
        BattleLinks::coversAhead = [this](Behaviours::WeaponType) { return coversAhead; };
        BattleLinks::activeClip = [this] { return clip; };
        BattleLinks::clipRule = [this] { return clipRule; };
        BattleLinks::openTps = [this](float delay) { tpsDelays.push_back(delay); };
        BattleLinks::hitMarker = [this](float seconds) { markers.push_back(seconds); };
        BattleLinks::headMoney = [this](int amount) { money += amount; };
        BattleLinks::countKill = [this] { ++kills; };
        BattleLinks::levelComplete = [this](bool won, int stars, const std::string& reason) {
            results.push_back({won, stars, reason});
        };
        BattleLinks::takeCover = [this](Behaviours::WeaponType m) { coversTaken.push_back(m); };
        BattleLinks::currentLevel = [this]() -> engine::Transform* { return level ? &level->transform() : nullptr; };
    }
    // The game's types registered (the recorders wired again after the game's own wiring) and the
    // content read from the game's own folder, until RestoreContent.
    void UseGameContent() {
        Managers::RegisterGameTypes(engine::Registry::Instance());
        WireRecorders();
        const char* source = std::getenv("HF_SOURCE_DIR");
        ASSERT_NE(source, nullptr) << "CTest sets HF_SOURCE_DIR";
        previousRoot_ = engine::Content::Root();
        engine::Content::SetRoot(engine::text::Concat({source, "/content"}));
        usingGameContent_ = true;
    }
    // The content folder as it was before UseGameContent.
    void RestoreContent() {
        if (!usingGameContent_) return;
        engine::Content::SetRoot(previousRoot_);
        usingGameContent_ = false;
    }
    ~BattleTest() override {
        RestoreContent();
        BattleLinks::Clear();
        AsSniperKit::ActionCam.reset();
        AsSniperKit::Environment.reset();
        Controller::EnemyController::enemy.reset();
        Managers::EnemyManager::ResetForTests();
        Utilities::ObjectPool::ResetForTests();
        engine::SetActiveWallClock(nullptr);
        engine::PlayerPrefs::Use(nullptr);
    }

    Managers::EnemyManager& Manager() { return *Managers::EnemyManager::Instance(); }

    // A soldier at POSITION facing -z, with HP health; added to the live list when LIVE.
    Soldier MakeSoldier(const engine::Vector3& position, int hp = 100, bool live = true) {
        Soldier s;
        s.root = &tw.Make("Soldier");
        s.root->set_tag("Human");
        s.root->transform().set_position(position);
        auto& rootBody = s.root->AddComponent<engine::Rigidbody>();
        rootBody.set_useGravity(false);
        rootBody.set_isKinematic(true);
        s.root->AddComponent<engine::CapsuleCollider>();
        s.enemy = &s.root->AddComponent<EnemyAdvanced>();
        s.enemy->animString = {"Walk", "Run", "Aim", "Fire", "Idle_Stand"};
        s.enemy->animString2 = {"Walk", "Run", "Aim", "Fire", "Idle_Crouch"};
        s.damage = &s.root->AddComponent<DamageManager>();
        s.damage->hp = hp;
        s.head = &Bone<Hit_Head>(*s.root, "Head", {0.0f, 1.6f, 0.0f});
        s.head->Suffix = 1;
        s.body = &Bone<Hit_Body>(*s.root, "Spine", {0.0f, 1.0f, 0.0f});
        if (live) Manager().enemyList.emplace_back(s.root);
        return s;
    }

    // A kinematic trigger bone of half a metre with the zone Z.
    template <class Z>
    Z& Bone(engine::GameObject& parent, const std::string& name, const engine::Vector3& local) {
        engine::GameObject& bone = tw.Make(name, &parent);
        bone.set_tag("Human");
        bone.transform().set_localPosition(local);
        auto& body = bone.AddComponent<engine::Rigidbody>();
        body.set_isKinematic(true);
        body.set_useGravity(false);
        auto& box = bone.AddComponent<engine::BoxCollider>();
        box.set_size({0.5f, 0.5f, 0.5f});
        box.set_isTrigger(true);
        return bone.AddComponent<Z>();
    }

    // A bullet that has not flown: for hit zones called directly. DAMAGE is its fixed damage.
    AsBullet& StillBullet(int damage, const engine::Vector3& from = {0.0f, 1.0f, -20.0f}) {
        engine::GameObject& go = tw.Make("Bullet");
        go.transform().set_position(from);
        go.SetActive(false);
        auto& bullet = go.AddComponent<AsBullet>();
        bullet.Damage = damage;
        bullet.pointShoot = from;
        return bullet;
    }

    // The hit record of a ray striking ZONE's collider at POINT.
    template <class Z>
    static engine::RaycastHit HitOn(Z& zone, const engine::Vector3& point) {
        engine::RaycastHit hit;
        hit.point = point;
        hit.normal = {0.0f, 0.0f, -1.0f};
        hit.collider = zone.gameObject().template GetComponent<engine::Collider>();
        hit.rigidbody = zone.gameObject().template GetComponent<engine::Rigidbody>();
        hit.transform = &zone.transform();
        return hit;
    }

    TestWorld tw;
    engine::World& world = tw.world;
    engine::GameObject* level = nullptr;

    Behaviours::WeaponType mode = Behaviours::WeaponType::AssaultRifle;
    int coversAhead = 0;
    int clip = 10;
    bool clipRule = false;
    std::vector<float> tpsDelays;
    std::vector<float> markers;
    int money = 0;
    int kills = 0;
    std::vector<LevelResult> results;
    std::vector<Behaviours::WeaponType> coversTaken;

private:
    std::unique_ptr<engine::PreferencesStore> store_;
    engine::ManualWallClock wallClock_;
    std::string previousRoot_;
    bool usingGameContent_ = false;
};

}  // namespace hf::test
