/*
 * Works the countdown out again from the stored day start and the current clock on each Update, so
 * there is no running counter to keep in step and a changed date shows on the next frame.
 */
#include "progression/map/CountDownManager.h"

#include "core/data/PlayerData.h"
#include "engine/core/Text.h"
#include "engine/data/Registry.h"

namespace Managers {

void CountDownManager::Reflect(engine::Registry& registry) {
    registry.Component<CountDownManager>("Managers.CountDownManager")
        .Field("countDownText", &CountDownManager::countDownText)
        .Field("currTime", &CountDownManager::currTime);
}

std::string CountDownManager::FormatRemaining(const engine::TimeSpan& remaining) {
    return engine::Format("{0:D2}:{1:D2}:{2:D2}", remaining.Hours(), remaining.Minutes(), remaining.Seconds());
}

std::optional<engine::TimeSpan> CountDownManager::Remaining() {
    const std::optional<engine::DateTime> dayStart = Datas::PlayerData::LastPlayDate();
    if (!dayStart) return std::nullopt;
    // A day start of 08:00 read at 09:30 leaves 22:30:00; the difference is not clamped.
    return dayStart->AddHours(24) - engine::DateTime::Now();
}

void CountDownManager::Awake() { instance = this; }

void CountDownManager::Update() {
    if (!countDownText) return;
    const std::optional<engine::TimeSpan> remaining = Remaining();
    // With no recorded day the label reads 00:00:00.
    countDownText->set_text(FormatRemaining(remaining.value_or(engine::TimeSpan::Zero)));
}

}  // namespace Managers
