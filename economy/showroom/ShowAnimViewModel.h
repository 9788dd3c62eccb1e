#pragma once
// The showroom: a full-screen 3D presentation of one weapon or armour in place of the shop popup,
// with its name and its stats as bars and deltas against the base item of its kind. Shown after
// a purchase (the "equipped" look), from the shop's review button, and from the sniper-rifle and
// armour cards of the owned items.
//
// It replaces the shop: opening it closes the shop popup (without the shop's own closing steps),
// closing it reopens the shop. The shop's close callback is carried across, so a shop opened from
// a loot box or the map still leads back there after the showroom.

#include "core/data/ShopItemCategory.h"
#include "core/ui/ViewModel.h"
#include "economy/showroom/ShowAnimModel.h"
#include "economy/showroom/ShowAnimView.h"

namespace engine {
class Registry;
}
namespace Datas {
class ItemData;
}

namespace ViewModels {

class ShowAnimViewModel : public Kalmora::Core::ViewModel<Views::ShowAnimView, Models::ShowAnimModel> {
public:
    // Registers "ViewModels.ShowAnimViewModel".
    static void Reflect(engine::Registry& registry);

    // Most rounds a clip holds, the ammunition bar's end.
    static constexpr float kAmmoSliderMax = 25.0f;

    // Prepares the showroom for CATEGORY: the "equipped" group when EQUIP, else the stats group;
    // the shop's preview rig hidden, the 3D showroom and the page's model (when it has one) shown.
    void BuyShowRoom(Enumerations::ShopItemCategory category, bool equip);
    // The stats of an owned item, from the owned-items popup (which it closes first): a weapon
    // compared with the base sniper rifle, an armour with the base armour.
    void ShowRoomItemStats(const Datas::ItemData& item);

    // The name row and the rows of RECORD's kind, with deltas against BASE (none: no deltas);
    // the other kind's rows hidden.
    void ShowStats(const Datas::ItemData& record, const Datas::ItemData* base);
    // Every stat row and the name row hidden (an entry not reached yet).
    void HideStats();

protected:
    // Wires the close button and closes the shop popup in its place.
    void Bind() override;
    // Reopens the shop popup with its opener's close callback.
    void Unbind() override;

private:
    void OnCloseClicked();
};

}  // namespace ViewModels
