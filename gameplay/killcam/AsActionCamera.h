#pragma once
// The kill cam: a second camera of the game scene (own camera, audio listener and optional spot
// light) that takes over the view while a sniper or grenade bullet flies toward a target. The
// bullet's preset (AsActionPreset) places and aims it and starts two windows, both in real time:
// the follow window (the view stays taken over) and the slow-motion window (the time scale is
// held at the preset's value).
//
// The kill cam also owns the game's time scale during play. Every frame, in Update:
//   1. the time scale eases toward timeScaleTarget by clamp(unscaled frame time x 30, 0, 1) (half
//      the way at 60 frames a second, all of it at 30 or fewer), and the physics step follows it
//      (the first frame's step x the time scale), so physics keeps its real-time rate in slow
//      motion; while slow motion runs the top bar's settings button is hidden, afterwards the
//      target is 0 while the game is paused and 1 otherwise (skipped altogether outside its own
//      slow motion when HaveAnotherTimeSytem is set);
//   2. inside the follow window InAction is cleared and touch disabled; outside it the shot is
//      ended (ClearTarget runs in every idle frame, so the camera rests at its creation pose);
//   3. while the view is taken over every other camera is kept off.
// After every frame (LateUpdate) a bullet that flew past its detected target ends the shot at
// normal speed. Every physics step the camera moves toward its goal, eases its field of view,
// aims, and tests for a wall between the aim point and itself.
//
// The cameras switched off at a takeover are remembered one by one; the return gives each one
// that still exists its state back and leaves cameras made during the shot (a death camera, a
// vehicle camera) as they are. Every end of a shot switches the kill cam's own camera off, so
// the view always goes back to the player.
//
// The sniper list's first two presets are the last-enemy cinematics: a sniper shot at the last
// live enemy of a level with groups draws from them (and freezes the dead bodies for the final
// shot); every other sniper shot draws from the third entry on. Main thread only.

#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/core/Object.h"

namespace engine {
class AudioListener;
class Camera;
class GameObject;
class Light;
class Registry;
}  // namespace engine

namespace Managers {
class GameManager;
class UIManager;
}  // namespace Managers

namespace ViewModels {
class TopBarViewModel;
}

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
    // Cameras on the interface layer are never switched.
    static constexpr int kInterfaceLayer = 5;
    // Easing speed: the fraction of the remaining way covered per second of real time.
    static constexpr float kEaseRate = 30.0f;

    // General (type 0), grenade (type 2) and sniper (type 1) preset lists.
    std::vector<engine::Ref<AsActionPreset>> ActionPresets;
    std::vector<engine::Ref<AsActionPreset>> ActionPresets_GrenadeCam;
    std::vector<engine::Ref<AsActionPreset>> ActionPresets_SniperCam;
    // Degrees: the field of view the camera eases toward.
    float FOVTarget = 0.0f;
    // What the camera looks at (none: lookAtPosition stays as set), what it follows (not read),
    // and the detected target's owner.
    engine::Ref<engine::GameObject> ObjectLookAt;
    engine::Ref<engine::GameObject> ObjectFollowing;
    engine::Ref<engine::GameObject> ObjectLookAtRoot;
    // Impact point of the current shot.
    engine::Vector3 PositionHit{};
    // Seconds of real time: length of the follow window and of the slow-motion window.
    float TimeDuration = 2.0f;
    float SlowTimeDuration = 2.0f;
    // Index of the preset last chosen; also drawn by the enemy code for the last enemy.
    int PresetIndex = 0;
    // The view was taken over and no frame update has passed since.
    bool InAction = false;
    // The preset has been told of a detected target in this shot.
    bool Detected = false;
    // The bullet has struck a hit zone in this shot.
    bool HitTarget = false;
    // The physics step at the kill cam's first frame (1 until then).
    inline static float initialFixedTimeStep = 1.0f;
    // Real time at which the follow window and the slow-motion window started.
    float timeTemp = 0.0f;
    float slowtimeTemp = 0.0f;
    // The time scale the frame update eases toward.
    float timeScaleTarget = 1.0f;
    // The other cameras are switched off (takeover active).
    bool cameraTemp = false;
    // The camera position follows lookAtPosition at lengthCast plus CameraOffset.
    bool Follow = false;
    // True in every frame of the follow window.
    bool disableTouch = false;
    // Metres: follow distance, its multiplier, the preset's extra distance behind cameraPosition,
    // and the current follow distance (Length x LengthMult, or the wall distance).
    float Length = 15.0f;
    float LengthMult = 1.0f;
    float BaseDistance = 0.0f;
    float lengthCast = 0.0f;
    // The layer the wall test ignores, and the extra length of its ray (m).
    int IgnoreCameraLayer = 11;
    float ColliderOffset = 1.0f;
    // Follows the own camera's enabled state outside a takeover.
    engine::Ref<engine::Light> SpotLight;
    // The kill cam's own camera (found on the first frame when not set).
    engine::Ref<engine::Camera> MainCamera;
    // A slow-motion request of the kill cam is active.
    bool timeSetByASK = false;
    // Degrees: the own camera's field of view at the first frame (the normal one), and the
    // easing speed factor of the field of view.
    float fovTemp = 60.0f;
    float FOVspeed = 1.0f;
    // Delayed victory: the victory popup opens after 7 s instead of 5 s when set.
    bool showVictory = false;
    // The object of the detected hit zone; the bullet position at detection.
    engine::Ref<engine::GameObject> TargetShouldHit;
    engine::Vector3 PositionFirstDetect{};
    // The bullet of the current shot.
    engine::Ref<engine::GameObject> CurrentBullet;
    // The resting pose: the camera's placement at creation.
    engine::Quaternion initialRotationTmp = engine::Quaternion::identity;
    engine::Vector3 initialPositionTmp{};
    // Every camera found at the last takeover or restore.
    std::vector<engine::Ref<engine::Camera>> cams;
    // Offsets: added to the follow position, and to lookAtPosition for aiming and the wall test.
    engine::Vector3 CameraOffset{};
    // Where the camera is going, and the point it aims at.
    engine::Vector3 cameraPosition{};
    engine::Vector3 LookAtOffset{};
    engine::Vector3 lookAtPosition{};
    // The wall test's result may be used; a wall was found between the aim point and the camera.
    bool CollisionEnabled = true;
    bool onWallCollision = false;
    // When set, the time scale is left alone outside the kill cam's own slow-motion requests.
    bool HaveAnotherTimeSytem = false;

    // The preset for a new bullet of TYPE (0 general, 1 sniper, 2 grenade) drawn from the first
    // PRESETLENGHT entries of that list, or none. An index the list does not hold gives none
    // (logged), so short design lists never read past their end.
    AsActionPreset* GetPresets(int presetLenght, int type);
    // Starts a follow window of ACTIONDURATION s of real time and takes over the view.
    void ActionBullet(float actionduration);
    // Takes over the view: the other cameras off, the own camera and listener on.
    void setTarget();
    // Slow motion at TIMESCALE (at once) for SLOWDURATION s of real time.
    void SlowmotionNow(float timescale, float slowduration);
    // Where the camera goes; without BLEND it is moved there at once.
    void SetPosition(const engine::Vector3& position, bool blend);
    // The field of view to ease toward at SPEED; without BLEND it is set at once.
    void SetFOV(float target, bool blend, float speed);
    // Back to the normal field of view at normal speed.
    void ResetFOV();
    // Ends the shot: no follow, no target, the normal field of view, the view given back.
    void ClearTarget();
    // Normal speed at once.
    void ClearTime();
    // Remembers and switches off every other camera (once per takeover).
    void CameraActive();
    // Gives the remembered cameras their states back; the camera returns to its resting pose.
    void CameraRestore();
    // Shows the crosshair.
    void ScopeOpen();

    // Helpers of the presets. A window (d, s, t): a follow window of D s and slow motion at S for
    // T s, both in real time.
    void Window(float duration, float timescale, float slowduration);
    void HideCrossHair();
    void PlayBulletFlySound();
    // The scene object tagged TAG, or none.
    engine::GameObject* FindTagged(const char* tag) const;

    void Awake() override;
    void Start() override;
    void Update() override;
    void LateUpdate() override;
    void FixedUpdate() override;
    void OnDestroy() override;

private:
    // One camera switched off by the takeover, with the states to give back.
    struct Remembered {
        engine::Ref<engine::Camera> camera;
        bool cameraEnabled = false;
        engine::Ref<engine::AudioListener> listener;
        bool listenerEnabled = false;
    };

    // The last live enemy of a level with groups, with the sniper rifle in hand.
    static bool LastEnemyShot();
    // Freezes every dead body for the final shot.
    void FreezeDeadBodies();
    AsActionPreset* Pick(const std::vector<engine::Ref<AsActionPreset>>& list, int index, const char* listName);
    void TimeUpdate();
    void FollowWindow();
    void KeepCamerasOff();
    void PassedTargetTest();
    void CameraUpdate();
    void WallTest();
    bool Paused() const;
    void SetSettingsButton(bool shown);
    // The game's managers, found (never made) on the first frame and at each takeover.
    void FindManagers();
    // The crosshair shows again when enemies are left and the player aims in first person.
    bool AimingAtEnemies() const;

    std::vector<Remembered> remembered_;
    engine::Ref<Managers::GameManager> gameManager_;
    engine::Ref<Managers::UIManager> uiManager_;
    engine::Ref<ViewModels::TopBarViewModel> topBar_;
};
