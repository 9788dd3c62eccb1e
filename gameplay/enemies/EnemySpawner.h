#pragma once
// A box in an enemy group that creates enemies from its templates once an object tagged PlayerTag
// comes within its local scale x. At most one enemy a frame, no timer: a spawner creates its
// MaxObject enemies on consecutive frames, each at a whole-metre offset inside the box dropped
// onto the ground, appends them to its own list and the enemy manager's live list, and then never
// creates again (attempts count, living or not). A missing template stops the spawner for good.

#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/core/Object.h"
#include "engine/data/Template.h"

namespace engine {
class GameObject;
class Registry;
class Transform;
}  // namespace engine

class EnemySpawner : public engine::Component {
public:
    static void Reflect(engine::Registry& registry);

    // The ground search reaches this far down.
    static constexpr float kGroundRayLength = 1000.0f;

    // Walk points; an enemy walks by navigation only when it has an agent.
    std::vector<engine::Ref<engine::Transform>> enemyWalkPoints;
    // Not read.
    std::vector<engine::Ref<engine::Transform>> enemyFleePoints;
    // The last spawner created; not read.
    static inline engine::Ref<EnemySpawner> enemySpawner;
    // Enemy templates.
    std::vector<engine::TemplateRef> Objectman;
    // Not read.
    float TimeSpawn = 3.0f;
    // Most enemies this spawner ever creates.
    int MaxObject = 10;
    std::string PlayerTag = "Player";
    // Spawn only while an object with PlayerTag is near.
    bool PlayerEnter = true;
    // Not read.
    float timetemp = 0.0f;
    // Index into Objectman of the next enemy.
    int indexSpawn = 0;
    // Enemies created by this spawner.
    std::vector<engine::Ref<engine::GameObject>> spawnList;
    // Set each frame: the spawner may create this frame.
    bool OnActive = false;
    // Not read.
    bool followCamEffect = false;
    // Made on the first frame: parent of the created enemies, and the origin of the spawn area.
    engine::Ref<engine::GameObject> enemyParent;
    engine::Ref<engine::GameObject> spawnPoint;
    // The spawner moves under it on the first frame (design time).
    engine::Ref<engine::Transform> spawnerParent;
    // Turns the spawner's scale into the spawn area's half-size.
    float spawnPointDivideScale = 2.0f;
    // Enemies created so far (attempts counted).
    int ObjectsNumber = 0;

    // The point on the ground below POSITION; POSITION itself when nothing is below.
    engine::Vector3 DetectGround(const engine::Vector3& position);

    void Awake() override;
    void Start() override;
    void Update() override;

private:
    bool PlayerNear() const;
    // A whole number from -k to k - 1 with k = scale / spawnPointDivideScale (0 when k is 0).
    int Offset(float scale) const;
    void SpawnOne();
};
