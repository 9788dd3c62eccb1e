#pragma once
// Shared by the kit tests: registration of the kit types and a probe whose by-name methods record
// what a mover shows at the moment an arrival event calls them.

#include <string>
#include <vector>

#include "engine/data/Registry.h"
#include "engine/kits/KitTypes.h"
#include "engine/kits/WaypointMover.h"

namespace hf::test::kits {

class ArrivalProbe : public engine::Component {
public:
    struct Call {
        std::string what;
        int arg = 0;
        // The mover's state when the call ran.
        int currentPoint = 0;
        int lastReached = 0;
        std::string next;  // name of nextWaypoint(), "" for none
    };

    engine::Ref<engine::WaypointMover> mover;
    std::vector<Call> calls;

    void Reached(int index) { Record("Reached", index); }
    void Mark(std::string what) { Record(std::move(what), 0); }
    // Pauses the mover for SECONDS from inside the event.
    void Hold(float seconds) {
        Record("Hold", 0);
        mover->Pause(seconds);
    }
    void Halt() {
        Record("Halt", 0);
        mover->Stop();
    }

private:
    void Record(std::string what, int arg) {
        engine::Transform* next = mover ? mover->nextWaypoint() : nullptr;
        calls.push_back({std::move(what), arg, mover ? mover->currentPoint() : -1,
                         mover ? mover->lastReachedPoint() : -1, next ? next->gameObject().name() : ""});
    }
};

inline void RegisterKitTestTypes() {
    engine::Registry& r = engine::Registry::Instance();
    engine::RegisterKitTypes(r);
    r.Component<ArrivalProbe>("Tests.ArrivalProbe")
        .Field("mover", &ArrivalProbe::mover)
        .Method("Reached", &ArrivalProbe::Reached)
        .Method("Mark", &ArrivalProbe::Mark)
        .Method("Hold", &ArrivalProbe::Hold)
        .Method("Halt", &ArrivalProbe::Halt);
}

}  // namespace hf::test::kits
