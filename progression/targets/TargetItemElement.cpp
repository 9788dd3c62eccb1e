/*
 * Fills one target entry from a mission record and registers its fields for reflection. Set keeps
 * the record's pointer without copying it, so the record must outlive the entry's use of it.
 */
#include "progression/targets/TargetItemElement.h"

#include <string>

#include "core/media/LocalizationManager.h"
#include "engine/data/Registry.h"

namespace Elements {

void TargetItemElement::Reflect(engine::Registry& registry) {
    registry.Component<TargetItemElement>("Elements.TargetItemElement")
        .Base<ItemElement>()
        .Field("button", &TargetItemElement::button)
        .Field("TargetName", &TargetItemElement::TargetName)
        .Field("check", &TargetItemElement::check)
        .Field("levelId", &TargetItemElement::levelId);
}

void TargetItemElement::Set(const Datas::MissionData* model) {
    model_ = model;
    // A null record is stored, but the picture, title and levelId keep their previous values.
    if (!model) return;
    if (thumbnail) thumbnail->sprite = model->thumbnail;
    // The plain word stands in when there is no localization manager.
    std::string level = "Level";
    if (engine::Ref<Managers::LocalizationManager> texts = Managers::LocalizationManager::Instance())
        level = texts->GetLocalizationString("Level");
    if (TargetName) TargetName->set_text(level + std::to_string(model->levelShowId));
    levelId = model->levelShowId;
}

}  // namespace Elements
