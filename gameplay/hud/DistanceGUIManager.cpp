/*
 * Scores kills by distance, keeps the best distance and drives the head-shot line in the top bar.
 * AddScore records a kill, stamps its time and raises showdistance; Update then shows the line
 * while hitType matches the head-shot text, and hides it after a second. Start publishes the
 * instance through distanceGUI and loads the saved best, so AddScore compares against the lasting
 * record.
 */
#include "gameplay/hud/DistanceGUIManager.h"

#include <cmath>
#include <limits>

#include "core/data/PlayerData.h"
#include "core/media/LocalizationManager.h"
#include "core/ui/UIModule.h"
#include "core/util/EngineExtensions.h"
#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/data/Registry.h"
#include "engine/ui/Label.h"
#include "gameplay/hud/TopBarView.h"
#include "gameplay/hud/TopBarViewModel.h"

engine::Ref<DistanceGUIManager> DistanceGUIManager::distanceGUI;

void DistanceGUIManager::Reflect(engine::Registry& registry) {
    registry.Component<DistanceGUIManager>("DistanceGUIManager")
        .Field("Score", &DistanceGUIManager::Score)
        .Field("BestDistance", &DistanceGUIManager::BestDistance)
        .Field("lastestDistance", &DistanceGUIManager::lastestDistance)
        .Field("timeTemp", &DistanceGUIManager::timeTemp)
        .Field("showdistance", &DistanceGUIManager::showdistance)
        .Field("scorePlus", &DistanceGUIManager::scorePlus)
        .Field("hitType", &DistanceGUIManager::hitType);
}

int DistanceGUIManager::KillScore(int score, float distance) {
    int multiplier = 1;
    // The bounds are exclusive: exactly 500 m still gives 1, and exactly 1500 m gives 5.
    if (distance > 1500.0f) {
        multiplier = 10;
    } else if (distance > 1000.0f) {
        multiplier = 5;
    } else if (distance > 500.0f) {
        multiplier = 2;
    }
    const double steps = std::trunc(static_cast<double>(distance) * 0.1) + 1.0;
    // For a score of 100 at 605 m the multiplier is 2 and the steps are 60 + 1, giving 100 x 2 x
    // 61 = 12200. The product is formed in double and clamped before the cast, since casting a
    // double outside the int range is undefined.
    const double value = static_cast<double>(score) * multiplier * steps;
    constexpr double lo = std::numeric_limits<int>::min();
    constexpr double hi = std::numeric_limits<int>::max();
    return static_cast<int>(value < lo ? lo : (value > hi ? hi : value));
}

std::string DistanceGUIManager::DistanceLine(const std::string& hitType, float distance) {
    // The fraction is cut off, not rounded: 123.9 is shown as 123.
    return hitType + " " + std::to_string(static_cast<long long>(std::trunc(distance))) + " m.\n";
}

std::string DistanceGUIManager::HeadShotText() {
    if (auto localization = Managers::LocalizationManager::Instance())
        return localization->GetLocalizationString("Head Shot");
    return "Head Shot";
}

void DistanceGUIManager::Start() {
    distanceGUI = engine::Ref<DistanceGUIManager>(this);
    Score = 0;
    BestDistance = Datas::PlayerData::BestDistance();
}

void DistanceGUIManager::OnDestroy() {
    // An older instance destroyed after a newer one has started must not clear the newer one's
    // entry.
    if (distanceGUI.get() == this) distanceGUI.reset();
}

void DistanceGUIManager::AddScore(int score, float distance, int /*suffix*/) {
    // A kill that is not a finite distance away would become the best distance for good.
    if (!std::isfinite(distance)) {
        Extensions::EngineExtensions::LogWarning(*this, "a kill at a distance that is not a number was not recorded");
        return;
    }
    scorePlus = KillScore(score, distance);
    // Added in long long, because two large int values could overflow; the total then stops at the
    // int maximum.
    const long long total = static_cast<long long>(Score) + scorePlus;
    Score = total > std::numeric_limits<int>::max() ? std::numeric_limits<int>::max()
                                                     : static_cast<int>(total);
    // Doubled after scoring: a kill measured at 300 m is shown and compared as 600 m, yet is
    // scored with multiplier 1.
    lastestDistance = 2.0f * distance;
    if (lastestDistance > BestDistance) {
        BestDistance = lastestDistance;
        Datas::PlayerData::SetBestDistance(BestDistance);
    }
    showdistance = true;
    // A new kill restarts the second, so kills in quick succession keep the line up.
    timeTemp = engine::Time::time();
    // Looked up once per kill, not on every frame of the line.
    headShotText_ = HeadShotText();
}

void DistanceGUIManager::Update() {
    if (!showdistance) return;
    // Kills of another kind show nothing, but still run through the same second before the state
    // is cleared.
    if (hitType == headShotText_) ShowHeadDistance(true);
    if (engine::Time::time() - timeTemp >= 1.0f) {
        ShowHeadDistance(false);
        // Emptied so that this head shot does not label a later kill that arrives without a kind
        // of its own.
        hitType.clear();
        showdistance = false;
    }
}

void DistanceGUIManager::ShowHeadDistance(bool shown) const {
    auto module = Kalmora::Core::UIModule::Instance();
    if (!module) return;
    auto bar = module->Get<ViewModels::TopBarViewModel>();
    Views::TopBarView* view = bar ? bar->View() : nullptr;
    engine::ui::Label* label = view ? view->headdistanceIndicator.get() : nullptr;
    // The module, bar, view or label may be absent; the text is then skipped, while the recorded
    // score and distance are unaffected.
    if (!label) return;
    if (shown) label->set_text(DistanceLine(hitType, lastestDistance));
    label->gameObject().SetActive(shown);
}
