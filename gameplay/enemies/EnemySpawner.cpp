/*
 * Fills a spawner's box with enemies, one a frame, until MaxObject is reached. Update checks that
 * there is a template and room for more, then asks PlayerNear if PlayerEnter is set, and SpawnOne
 * does the work. The spawner's local scale serves as its box: x is the reach for noticing the
 * player, and x and z bound the random offset. Each created enemy also joins the enemy manager's
 * live list, which decides when the group is cleared.
 */
#include "gameplay/enemies/EnemySpawner.h"

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/core/Transform.h"
#include "engine/core/World.h"
#include "engine/data/Instantiate.h"
#include "engine/data/Registry.h"
#include "engine/physics/Physics.h"
#include "gameplay/enemies/EnemyManager.h"

void EnemySpawner::Reflect(engine::Registry& registry) {
    registry.Component<EnemySpawner>("EnemySpawner")
        .Field("enemyWalkPoints", &EnemySpawner::enemyWalkPoints)
        .Field("enemyFleePoints", &EnemySpawner::enemyFleePoints)
        .Field("Objectman", &EnemySpawner::Objectman)
        .Field("TimeSpawn", &EnemySpawner::TimeSpawn)
        .Field("MaxObject", &EnemySpawner::MaxObject)
        .Field("PlayerTag", &EnemySpawner::PlayerTag)
        .Field("PlayerEnter", &EnemySpawner::PlayerEnter)
        .Field("followCamEffect", &EnemySpawner::followCamEffect)
        .Field("spawnerParent", &EnemySpawner::spawnerParent)
        .Field("spawnPointDivideScale", &EnemySpawner::spawnPointDivideScale);
}

// Casts a ray straight down and returns where it hits; with no ground within kGroundRayLength the
// position comes back unchanged.
engine::Vector3 EnemySpawner::DetectGround(const engine::Vector3& position) {
    engine::RaycastHit hit;
    if (engine::Physics::Raycast(position, engine::Vector3{0.0f, -1.0f, 0.0f}, hit, kGroundRayLength)) return hit.point;
    return position;
}

void EnemySpawner::Awake() { enemySpawner = this; }

void EnemySpawner::Start() {
    // Without a parent set at design time the spawner stays in its group, so that closing the
    // group also stops it.
    if (spawnerParent) {
        // Saved and restored around the change of parent, because PlayerNear and SpawnOne read the
        // local scale as the size of the box.
        const engine::Vector3 scale = transform().localScale();
        transform().SetParent(spawnerParent.get(), true);
        transform().set_localScale(scale);
    }
    indexSpawn = 0;
    Managers::EnemyManager::DrawFinalKillPreset();
    // Both holders are made once here and reused for each spawn; SpawnOne does nothing without
    // them.
    enemyParent = &world().CreateGameObject("EnemyParent");
    spawnPoint = &world().CreateGameObject("SpawnPoint");
}

// The test is strict: with a local x scale of 10, a player exactly 10 units away is not near.
bool EnemySpawner::PlayerNear() const {
    const float reach = transform().localScale().x;
    for (engine::GameObject* go : world().FindGameObjectsWithTag(PlayerTag)) {
        if (engine::Vector3::Distance(go->transform().position(), transform().position()) < reach) return true;
    }
    return false;
}

// The division is cut to a whole number: scale 10 with divisor 4 gives 2 and a draw from Range(-2,
// 2), while scale 3 with divisor 4 gives 0 and no offset.
int EnemySpawner::Offset(float scale) const {
    // A divisor of zero or below makes no area rather than an undefined one.
    const int k = spawnPointDivideScale > 0.0f ? static_cast<int>(scale / spawnPointDivideScale) : 0;
    if (k <= 0) return 0;
    return engine::Random::Range(-k, k);
}

void EnemySpawner::Update() {
    // A spawner that is done (or has no template) skips the search for the player: it runs every
    // frame for the life of the level.
    const bool hasTemplate = indexSpawn >= 0 && indexSpawn < static_cast<int>(Objectman.size()) &&
                             !Objectman[static_cast<std::size_t>(indexSpawn)].empty();
    if (!hasTemplate || ObjectsNumber >= MaxObject) {
        OnActive = false;
        return;
    }
    OnActive = !PlayerEnter || PlayerNear();
    if (OnActive) SpawnOne();
}

void EnemySpawner::SpawnOne() {
    if (!spawnPoint || !enemyParent) return;
    spawnPoint->transform().SetParent(&transform(), false);
    // Zeroed before its world position is read below, so the offset starts from the spawner's own
    // place.
    spawnPoint->transform().set_localPosition({});
    enemyParent->transform().SetParent(&transform(), false);
    enemyParent->transform().set_localPosition({});
    enemyParent->transform().set_localRotation(engine::Quaternion::identity);

    const engine::Vector3 own = transform().localScale();
    const engine::Vector3 offset{static_cast<float>(Offset(own.x)), 0.0f, static_cast<float>(Offset(own.z))};
    const engine::Vector3 point = DetectGround(spawnPoint->transform().position() + offset);

    const auto& prefab = Objectman[static_cast<std::size_t>(indexSpawn)];
    engine::GameObject* created = engine::Instantiate(prefab, point, enemyParent->transform().localRotation());
    if (created) {
        // The enemy keeps its template's size under the spawner's scaled box.
        const engine::Vector3 s = created->transform().localScale();
        enemyParent->transform().set_localScale({s.x / own.x, s.y / own.y, s.z / own.z});
        created->transform().SetParent(&enemyParent->transform(), true);
        created->transform().set_localScale(s);
        spawnList.emplace_back(created);
        // EnemyDead tests this list for emptiness, so an enemy left out of it would not hold its
        // group open.
        if (auto manager = Managers::EnemyManager::Instance()) manager->enemyList.emplace_back(created);
    }
    const int count = static_cast<int>(Objectman.size());
    // Picks the template for the next spawn; the first is entry 0, set in Start. With two
    // templates and MaxObject 3 the entries used are 0, 1, 1; any other count draws at random.
    indexSpawn = count == 2 ? 1 : engine::Random::Range(0, count);
    // Counts attempts, not successes, so a template that fails to create anything is not retried
    // every frame without end.
    ++ObjectsNumber;
}
