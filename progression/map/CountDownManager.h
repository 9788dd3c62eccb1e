#pragma once
// The countdown to the next daily reward, shown on the daily-reward popup: every frame, the time
// left until 24 hours after the stored start of the current day, as "hh:mm:ss" (days are not
// shown; once the time has passed each component is negative and shows its minus sign).

#include <optional>
#include <string>

#include "engine/core/Component.h"
#include "engine/core/DateTime.h"
#include "engine/core/Object.h"
#include "engine/ui/Label.h"

namespace engine {
class Registry;
}

namespace Managers {

class CountDownManager : public engine::Component {
public:
    static void Reflect(engine::Registry& registry);

    // The instance created last.
    inline static engine::Ref<CountDownManager> instance;

    engine::Ref<engine::ui::Label> countDownText;
    // Not used.
    float currTime = 0.0f;

    // "{0:D2}:{1:D2}:{2:D2}" of REMAINING's hours, minutes and seconds components.
    static std::string FormatRemaining(const engine::TimeSpan& remaining);
    // The time left now; nothing when no day has been recorded yet.
    static std::optional<engine::TimeSpan> Remaining();

    void Awake() override;
    void Update() override;
};

}  // namespace Managers
