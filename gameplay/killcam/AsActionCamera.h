#pragma once
// The kill cam's record of the current shot and its choice of preset. The kill cam holds three
// lists of presets (general, grenade, sniper); every sniper or grenade bullet draws one at its
// creation (GetPresets) and tells it what happens in flight, and the presets' base operations
// write the shot's state here: the bullet, the detected target and its owner, the impact point,
// and the delayed-victory flag that the victory popup reads.
//
// The sniper list's first two presets are the last-enemy cinematics: a sniper shot at the last
// live enemy of a level with groups draws from them (and freezes the dead bodies for the final
// shot); every other sniper shot draws from the third entry on. Main thread only.

#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/core/Object.h"

namespace engine {
class GameObject;
class Registry;
}  // namespace engine

class AsActionPreset;

class AsActionCamera : public engine::Component {
public:
    static void Reflect(engine::Registry& registry);

    // Preset list types of GetPresets.
    static constexpr int kGeneralType = 0;
    static constexpr int kSniperType = 1;
    static constexpr int kGrenadeType = 2;
    // Sniper presets 0 and 1 are the last-enemy cinematics; ordinary shots draw from 2 on.
    static constexpr int kFirstOrdinarySniperPreset = 2;

    // General (type 0), grenade (type 2) and sniper (type 1) preset lists.
    std::vector<engine::Ref<AsActionPreset>> ActionPresets;
    std::vector<engine::Ref<AsActionPreset>> ActionPresets_GrenadeCam;
    std::vector<engine::Ref<AsActionPreset>> ActionPresets_SniperCam;
    // Degrees: the field of view the camera eases toward, and the normal one.
    float FOVTarget = 0.0f;
    float fovTemp = 60.0f;
    float FOVspeed = 1.0f;
    // What the camera looks at, what it follows, and the detected target's owner.
    engine::Ref<engine::GameObject> ObjectLookAt;
    engine::Ref<engine::GameObject> ObjectFollowing;
    engine::Ref<engine::GameObject> ObjectLookAtRoot;
    engine::Vector3 PositionHit{};
    // Index of the preset last chosen; also drawn by the enemy code for the last enemy.
    int PresetIndex = 0;
    // The view was taken over in this frame.
    bool InAction = false;
    // The preset has been told of a detected target in this shot.
    bool Detected = false;
    // The bullet has struck a hit zone in this shot.
    bool HitTarget = false;
    float timeScaleTarget = 1.0f;
    // The camera follows its target.
    bool Follow = false;
    bool disableTouch = false;
    // Metres: follow distance factor, the preset's extra distance, and the current distance.
    float LengthMult = 1.0f;
    float BaseDistance = 0.0f;
    float lengthCast = 0.0f;
    // A slow-motion request of the kill cam is active.
    bool timeSetByASK = false;
    // Delayed victory: the victory popup opens after 7 s instead of 5 s when set.
    bool showVictory = false;
    // The object of the detected hit zone; the bullet position at detection.
    engine::Ref<engine::GameObject> TargetShouldHit;
    engine::Vector3 PositionFirstDetect{};
    // The bullet of the current shot.
    engine::Ref<engine::GameObject> CurrentBullet;
    engine::Vector3 CameraOffset{};
    engine::Vector3 LookAtOffset{};

    // The preset for a new bullet of TYPE (0 general, 1 sniper, 2 grenade) drawn from the first
    // PRESETLENGHT entries of that list, or none. An index the list does not hold gives none
    // (logged), so short design lists never read past their end.
    AsActionPreset* GetPresets(int presetLenght, int type);
    // Ends the shot: no follow, no target, the normal field of view.
    void ClearTarget();

    void Awake() override;
    void Start() override;
    void OnDestroy() override;

private:
    // The last live enemy of a level with groups, with the sniper rifle in hand.
    static bool LastEnemyShot();
    // Freezes every dead body for the final shot.
    void FreezeDeadBodies();
    AsActionPreset* Pick(const std::vector<engine::Ref<AsActionPreset>>& list, int index, const char* listName);
};
