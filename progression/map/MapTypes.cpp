#include "progression/map/MapTypes.h"

#include "engine/data/Registry.h"
#include "progression/map/CountDownManager.h"
#include "progression/map/LevelPinView.h"
#include "progression/map/MapView.h"
#include "progression/map/MissionBoxManager.h"
#include "progression/map/MissionData.h"

namespace Registration {

void RegisterMapTypes(engine::Registry& registry) {
    // The record before the manager whose list holds it; the pin before the map that holds pins.
    Datas::MissionData::Reflect(registry);
    Managers::MissionBoxManager::Reflect(registry);
    Managers::CountDownManager::Reflect(registry);
    Views::LevelPinView::Reflect(registry);
    Views::MapView::Reflect(registry);
}

}  // namespace Registration
