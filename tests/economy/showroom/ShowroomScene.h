#pragma once
// The economy section with its own popups registered as the game scene's screen registry lists
// them (shop, owned items, loot box, showroom), so the screens find each other and the shop's
// preview rig and the showroom's 3D stage are the section's own.

#include <gtest/gtest.h>

#include "core/ui/UIModule.h"
#include "economy/inventory/InvertoryViewModel.h"
#include "economy/lootbox/LootBoxViewModel.h"
#include "economy/shop/EconomyScene.h"
#include "economy/shop/ShopView.h"
#include "economy/shop/ShopViewModel.h"
#include "economy/shop/StoreScene.h"
#include "economy/showroom/ShowAnimView.h"
#include "economy/showroom/ShowAnimViewModel.h"
#include "engine/core/World.h"
#include "engine/render/Material.h"
#include "engine/render/Texture.h"
#include "engine/ui/PageCarousel.h"

namespace hftest {

class ShowroomScene : public EconomyScene {
protected:
    void BeforeSection(engine::World&) override { Kalmora::Core::UIModule::ResetForTests(); }

    void Start() {
        StartScene();
        engine::World& world = world_->world;
        shop = Screen<ViewModels::ShopViewModel>(world, "Economy/Shop");
        items = Screen<ViewModels::InvertoryViewModel>(world, "Economy/Inventory");
        box = Screen<ViewModels::LootBoxViewModel>(world, "Economy/LootBox");
        showroom = Screen<ViewModels::ShowAnimViewModel>(world, "Economy/Showroom");
        ASSERT_NE(shop, nullptr);
        ASSERT_NE(items, nullptr);
        ASSERT_NE(box, nullptr);
        ASSERT_NE(showroom, nullptr);
        auto& module = world_->Make("UI").AddComponent<Kalmora::Core::UIModule>();
        module.viewModels = {engine::Ref<Kalmora::Core::ViewModel<>>(shop), engine::Ref<Kalmora::Core::ViewModel<>>(items),
                             engine::Ref<Kalmora::Core::ViewModel<>>(box), engine::Ref<Kalmora::Core::ViewModel<>>(showroom)};
        ASSERT_TRUE(module.InitializeModule());
        store = Views::StoreScene::Current();
        ASSERT_NE(store, nullptr);
        // The section wires the shop to its preview rig and the showroom to its 3D stage.
        ASSERT_EQ(shop->View()->storePlayerObject.get(), &store->gameObject());
        ASSERT_TRUE(showroom->View()->buyShowRoom && showroom->View()->buySceneCamera);
        ASSERT_EQ(showroom->View()->showItemList.size(), 5u);
    }
    // The shop as its openers open it.
    void OpenShop() {
        shop->Model()->Initialize();
        shop->Open();
        world_->Frames(30);
    }
    void SettleOn(std::string_view id) {
        const auto& entries = *shop->Model()->CurrentState.Value().items;
        for (std::size_t i = 0; i < entries.size(); ++i)
            if (entries[i]->item->id == id) {
                shop->View()->scrollSnap->ChangePage(static_cast<int>(i));
                world_->Frames(30);
                return;
            }
        FAIL() << "no entry " << id << " on the page";
    }
    // The texture the page's preview model wears.
    std::string Worn(Enumerations::ShopItemCategory page) {
        engine::Material* skin = store->SkinOf(page);
        engine::Texture* texture = skin ? skin->GetTexture("_BaseMap") : nullptr;
        return texture ? texture->name() : std::string();
    }
    Views::ShopView& shopView() { return *shop->View(); }
    Views::ShowAnimView& room() { return *showroom->View(); }

    ViewModels::ShopViewModel* shop = nullptr;
    ViewModels::InvertoryViewModel* items = nullptr;
    ViewModels::LootBoxViewModel* box = nullptr;
    ViewModels::ShowAnimViewModel* showroom = nullptr;
    Views::StoreScene* store = nullptr;

private:
    // The section holds one popup of each kind.
    template <class VM>
    static VM* Screen(engine::World& world, std::string_view /*path*/) {
        return world.FindObjectOfType<VM>(true);
    }
};

}  // namespace hftest
