/*
 * Collects the registrations of the rank feature: the record, the table, the badge and the popup's
 * view and view-model. RankUpModel is a plain class without a Reflect of its own.
 */
#include "progression/rank/RankTypes.h"

#include "engine/data/Registry.h"
#include "progression/rank/RankItem.h"
#include "progression/rank/RankManager.h"
#include "progression/rank/RankUpView.h"
#include "progression/rank/RankUpViewModel.h"
#include "progression/rank/RankView.h"

namespace Registration {

void RegisterRankTypes(engine::Registry& registry) {
    Items::RankItem::Reflect(registry);
    Managers::RankManager::Reflect(registry);
    Views::RankView::Reflect(registry);
    Views::RankUpView::Reflect(registry);
    ViewModels::RankUpViewModel::Reflect(registry);
}

}  // namespace Registration
