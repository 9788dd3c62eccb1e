#pragma once
// AudioListener: the ears of the scene, usually on the camera.
//
// Sound is heard through the first active and enabled listener of the world (creation order);
// with none, every source is silent (their state goes on as usual). Switching listeners (the
// kill cam takes over from the main camera) is turning one off and another on.

#include "engine/core/Component.h"

namespace engine {

class Registry;
class World;

class AudioListener : public Component {
public:
    static void Reflect(Registry& registry);

    // Master volume of everything, 0 to 1 (clamped). Process-wide, default 1.
    static float volume();
    static void set_volume(float v);
    // Holds every source and one-shot where it is while set. Process-wide, default false.
    static bool pause();
    static void set_pause(bool paused);

    // The listener WORLD hears through; nullptr when none is active and enabled.
    static AudioListener* Active(World& world);

    void OnEnable() override;

private:
    bool registered_ = false;
};

}  // namespace engine
