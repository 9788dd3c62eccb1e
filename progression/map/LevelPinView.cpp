/*
 * Passes the values a map page sets on a pin through to its label, icons and marker objects. It
 * keeps no copy of them, so the scene objects themselves hold the state. A pin reused for another
 * level must be given each value again, because whatever is not set stays as the earlier level
 * left it.
 */
#include "progression/map/LevelPinView.h"

#include <utility>

#include "engine/core/GameObject.h"
#include "engine/data/Registry.h"
#include "engine/ui/Graphic.h"
#include "progression/map/MissionBoxManager.h"

namespace Views {

void LevelPinView::Reflect(engine::Registry& registry) {
    registry.Component<LevelPinView>("Views.LevelPinView")
        .Base<Elements::OnOffIndicator>()
        .Field("levelTextView", &LevelPinView::levelTextView)
        .Field("lootBoxIndicator", &LevelPinView::lootBoxIndicator)
        .Field("lootBoxIcon", &LevelPinView::lootBoxIcon)
        .Field("missionIndicator", &LevelPinView::missionIndicator)
        .Field("missionBoxIcon", &LevelPinView::missionBoxIcon)
        .Field("difficultyIndicator", &LevelPinView::difficultyIndicator)
        .Method("SetDifficultLevel", &LevelPinView::SetDifficultLevel);
}

std::string LevelPinView::PinText() const { return levelTextView ? levelTextView->text() : std::string(); }

void LevelPinView::set_PinText(std::string text) {
    if (levelTextView) levelTextView->set_text(std::move(text));
}

engine::ui::RectTransform* LevelPinView::RectTransform() const {
    return gameObject().GetComponent<engine::ui::RectTransform>();
}

void LevelPinView::SetMissionLevel(bool missionLevel, bool collected, int levelID) {
    if (missionIndicator) missionIndicator->SetActive(missionLevel);
    Elements::OnOffIndicator* icon = missionBoxIcon.get();
    if (!icon) return;
    if (missionLevel) {
        engine::Ref<Managers::MissionBoxManager> boxes = Managers::MissionBoxManager::Instance();
        // Without a manager both pictures are set to an empty name.
        const std::string picture = boxes ? boxes->GetMissionIcon(levelID) : std::string();
        icon->set_Passed(picture);
        icon->set_NotPassed(picture);
    }
    // Runs on ordinary levels too, so a reused pin does not carry over the collected state of an
    // earlier mission level.
    icon->set_State(collected);
}

void LevelPinView::SetLootBoxLevel(bool isLootBoxLevel, bool collected) {
    if (lootBoxIndicator) lootBoxIndicator->SetActive(isLootBoxLevel);
    if (lootBoxIcon) lootBoxIcon->set_State(collected);
}

void LevelPinView::SetDifficultLevel(bool value) {
    if (!difficultyIndicator) return;
    if (value) {
        difficultyIndicator->SetActive(true);
        TintDifficulty(engine::Color(0.0f, 1.0f, 0.0f, 1.0f));
    } else {
        TintDifficulty(engine::Color::white);
    }
}

// Each enable starts from white, so a green tint set before the pin is enabled is lost.
void LevelPinView::OnEnable() { TintDifficulty(engine::Color::white); }

// Hides the loot box marker along with the pin; SetLootBoxLevel has to run again to show it.
void LevelPinView::OnDisable() {
    if (lootBoxIndicator) lootBoxIndicator->SetActive(false);
}

void LevelPinView::TintDifficulty(const engine::Color& colour) {
    if (!difficultyIndicator) return;
    if (engine::ui::Image* marker = difficultyIndicator->GetComponent<engine::ui::Image>()) marker->color = colour;
}

}  // namespace Views
