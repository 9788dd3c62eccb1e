#pragma once
// One pin of the level map: the level number, the passed or not-passed picture (its own
// indicator state), markers for a mission box and a loot box, and the passed marker. Missing
// parts are skipped.

#include <string>

#include "core/ui/OnOffIndicator.h"
#include "engine/core/GameObject.h"
#include "engine/core/Object.h"
#include "engine/ui/Label.h"
#include "engine/ui/RectTransform.h"

namespace engine {
class Registry;
}

namespace Views {

class LevelPinView : public Elements::OnOffIndicator {
public:
    static void Reflect(engine::Registry& registry);

    engine::Ref<engine::ui::Label> levelTextView;
    engine::Ref<engine::GameObject> lootBoxIndicator;
    engine::Ref<Elements::OnOffIndicator> lootBoxIcon;
    engine::Ref<engine::GameObject> missionIndicator;
    engine::Ref<Elements::OnOffIndicator> missionBoxIcon;
    // The passed marker: a scene object with an image.
    engine::Ref<engine::GameObject> difficultyIndicator;

    std::string PinText() const;
    void set_PinText(std::string text);
    engine::ui::RectTransform* RectTransform() const;

    // Mission marker shown = MISSIONLEVEL; its icon's state = COLLECTED; on a mission level both
    // of the icon's pictures become the mission-box picture of LEVELID.
    void SetMissionLevel(bool missionLevel, bool collected, int levelID);
    void SetLootBoxLevel(bool isLootBoxLevel, bool collected);
    // True: the passed marker shown and tinted green; false: tinted white, visibility unchanged.
    void SetDifficultLevel(bool value);

    void OnEnable() override;
    void OnDisable() override;

private:
    void TintDifficulty(const engine::Color& colour);
};

}  // namespace Views
