/*
 * Gives the game one SimulatedStore per world, kept as a world service. Of returns the existing
 * store or builds one from the settings on first use, while Install supplies a chosen one. Install
 * belongs before the first Of, because the game may already be registered with the store it got
 * earlier.
 */
#include "sdk/purchasing/Store.h"

#include "engine/core/Log.h"
#include "engine/core/World.h"
#include "sdk/Services.h"
#include "sdk/purchasing/SimulatedStore.h"

namespace Purchasing {

void Store::Initialize(StoreListener& listener, const CatalogueBuilder& builder) {
    Of(engine::World::Current()).Initialize(listener, builder);
}

void Store::Forget(StoreListener& listener) {
    // Unlike Initialize, this creates no store and accepts a missing world, so a listener can
    // detach while the world is going away.
    if (engine::World* world = engine::World::CurrentOrNull())
        if (SimulatedStore* store = world->GetService<SimulatedStore>()) store->Forget(listener);
}

SimulatedStore& Store::Of(engine::World& world) {
    if (SimulatedStore* store = world.GetService<SimulatedStore>()) return *store;
    // The knobs as the services read them: the settings files and the program's --sim- flags.
    const auto& values = sdk::Services::Of(world).settings().values();
    StoreSettings settings = StoreSettings::FromStrings(std::map<std::string, std::string>(values.begin(), values.end()));
    return world.OwnService(std::make_unique<SimulatedStore>(world, std::move(settings)));
}

SimulatedStore& Store::Install(engine::World& world, std::unique_ptr<SimulatedStore> store) {
    if (world.GetService<SimulatedStore>())
        engine::log::Warning("[Purchasing] a store was installed after the game had used another one");
    return world.OwnService(std::move(store));
}

}  // namespace Purchasing
