#pragma once
// The target finder: the objects of each tag enemies ask for, refreshed from the scene every
// UpdateInterval seconds for the tags asked for since the last refresh. The first request for a
// tag registers it (and answers nothing).

#include <map>
#include <string>

#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/core/Object.h"
#include "gameplay/enemies/TargetCollector.h"

namespace engine {
class Registry;
}

class AIManager : public engine::Component {
public:
    static void Reflect(engine::Registry& registry);

    static inline engine::Ref<AIManager> TargetFinder;
    std::map<std::string, TargetCollector> TargetList;
    // Collectors refreshed last.
    int TargetTypeCount = 0;
    float UpdateInterval = 0.1f;
    float timeTmp = 0.0f;
    std::string PlayerTag = "Player";

    // The collector of TAG, marked active; none (nullptr) the first time a tag is asked for.
    TargetCollector* FindTargetTag(const std::string& tag);
    // An object of PlayerTag within DISTANCE (inclusive) of POSITION.
    bool IsPlayerAround(const engine::Vector3& position, float distance);
    void Clear();

    void Awake() override;
    void Start() override;
    void Update() override;
};
