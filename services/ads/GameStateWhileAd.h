#pragma once
// Freezes the game while a full-screen ad (interstitial or rewarded video) is on screen: time
// scale 0 and sound muted; afterwards time scale 0 when a popup pauses the game, else 1, and
// sound as the player set it. The time scale in force before the ad (a kill-cam slow motion) is
// not restored.

#include "engine/core/Component.h"

namespace engine {
class Registry;
}

class GameStateWhileAd : public engine::Component {
public:
    void PauseGame();
    void ResumeGame();

    static void Reflect(engine::Registry& registry);
};
