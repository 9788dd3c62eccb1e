#pragma once
// The static holder through which every bullet reaches the scene's wind and the kill cam. Both
// read empty when the scene has none (or after the scene that held them is gone).

#include "engine/core/Object.h"

class AsEnvironment;
class AsActionCamera;

class AsSniperKit {
public:
    AsSniperKit() = delete;

    // Set when the scene's kit manager (AsSniperManager) is created.
    static inline engine::Ref<AsEnvironment> Environment;
    // Set by the kill cam itself at its creation.
    static inline engine::Ref<AsActionCamera> ActionCam;
};
