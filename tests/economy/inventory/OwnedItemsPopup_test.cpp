// The owned-items popup over the shipped catalogue and its real layout: one card per owned record
// (no cockpit weapons, no record twice), locked slots for the rest, the balances, and closing.

#include <gtest/gtest.h>

#include "core/data/ItemData.h"
#include "core/data/PlayerData.h"
#include "core/ui/UIModule.h"
#include "economy/inventory/InventoryItemElement.h"
#include "economy/inventory/InventoryView.h"
#include "economy/inventory/InvertoryViewModel.h"
#include "economy/shop/EconomyScene.h"
#include "engine/ui/Label.h"
#include "engine/ui/Selectable.h"

namespace hftest {
namespace {

using Datas::PlayerData;

class OwnedItemsPopupTest : public EconomyScene {
protected:
    void BeforeSection(engine::World&) override { Kalmora::Core::UIModule::ResetForTests(); }
    void StartWithPopup() {
        StartScene();
        engine::GameObject* popup = engine::Instantiate(*engine::Resources::LoadTemplate("UI/Economy/Inventory"));
        ASSERT_NE(popup, nullptr);
        vm = popup->GetComponent<ViewModels::InvertoryViewModel>();
        auto& module = world_->Make("UI").AddComponent<Kalmora::Core::UIModule>();
        module.viewModels = {engine::Ref<Kalmora::Core::ViewModel<>>(vm)};
        ASSERT_TRUE(module.InitializeModule());
        vm->Model()->CloseAction = [this] { ++closed; };
    }
    void Open() {
        vm->Open();
        world_->Frames(30);
    }
    // Live cards and locked slots under the list, in order.
    std::vector<std::string> Cards() {
        std::vector<std::string> names;
        for (engine::Transform* child : vm->View()->itemsRoot->children()) {
            auto* card = child->gameObject().GetComponent<Elements::InventoryItemElement>();
            if (card && card->Model && child->gameObject().activeSelf()) names.push_back(card->Model->id);
        }
        return names;
    }
    int LockedSlots() { return static_cast<int>(vm->View()->lockElements.size()); }

    ViewModels::InvertoryViewModel* vm = nullptr;
    int closed = 0;
};

TEST_F(OwnedItemsPopupTest, OwnedRecordsAreCardsOnceWithoutCockpitWeaponsAndTheRestLocked) {
    StartWithPopup();
    inventory().AddItem("500", 1);             // a cockpit weapon: not listed
    inventory().AddItem("pack_nightfall", 1);  // a pack: no record
    inventory().AddItem("100", 1);             // a second unit: one card
    Open();
    EXPECT_EQ(Cards(), (std::vector<std::string>{"100", "300"}));
    const int catalogue = static_cast<int>(inventory().items.size());
    EXPECT_EQ(LockedSlots(), catalogue - 2);
    EXPECT_EQ(vm->View()->coin->text(), "x1000");
    EXPECT_EQ(vm->View()->diamond->text(), "x0");

    // A later opening adds only the newly owned record; the locked slots are made afresh.
    vm->Model()->Close();
    world_->Frames(30);
    EXPECT_EQ(closed, 1);
    inventory().AddItem("203", 1);
    PlayerData::SetDiamond(70);
    vm->Model()->CloseAction = [this] { closed += 10; };  // each opener sets its own
    Open();
    EXPECT_EQ(Cards(), (std::vector<std::string>{"100", "300", "203"}));
    EXPECT_EQ(LockedSlots(), catalogue - 3);
    EXPECT_EQ(vm->View()->diamond->text(), "x70");
    world_->Frames(2);
    int liveLocked = 0;
    for (engine::Transform* child : vm->View()->itemsRoot->children())
        liveLocked += child->gameObject().GetComponent<Elements::InventoryItemElement>() ? 0 : 1;
    EXPECT_EQ(liveLocked, catalogue - 3) << "the slots of the first opening are gone";
    vm->View()->closeButton->Press();
    world_->Frames(30);
    EXPECT_EQ(closed, 11);
}

}  // namespace
}  // namespace hftest
