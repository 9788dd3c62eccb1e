/*
 * Shows a rank on its badge; a null rank leaves the badge as it was, and an icon or label that is
 * not set is skipped.
 */
#include "progression/rank/RankView.h"

#include "engine/core/Text.h"
#include "engine/data/Registry.h"

namespace Views {

void RankView::Reflect(engine::Registry& registry) {
    registry.Component<RankView>("Views.RankView").Field("_icon", &RankView::_icon).Field("_text", &RankView::_text);
}

void RankView::set_Rank(const Items::RankItem* rank) {
    if (!rank) return;
    if (_icon) _icon->sprite = rank->thumbnail;
    if (_text) _text->set_text(engine::text::ToUpperInvariant(rank->itemName));
}

}  // namespace Views
