#pragma once
// The purchasing service: a game registers its products and starts the store with a listener.
//
// The local stand-in (SimulatedStore.h) sells the products of content/settings/purchasing.json at
// their prices and currencies, keeps every transaction in an SQLite ledger in the data folder and
// answers as its settings say. A paid purchase the game has not finished is delivered again at the
// next start, so a killed game never loses one.

#include <memory>

#include "sdk/purchasing/CatalogueBuilder.h"
#include "sdk/purchasing/StoreListener.h"

namespace engine {
class World;
}

namespace Purchasing {

class SimulatedStore;

class Store {
public:
    Store() = delete;
    // Starts the store of the current world with LISTENER, which must outlive the store or call
    // Forget. The answer comes at a later frame. Calling it again while the store is initializing
    // or initialized changes nothing.
    static void Initialize(StoreListener& listener, const CatalogueBuilder& builder);
    // Stops calling LISTENER (its owner is going away).
    static void Forget(StoreListener& listener);

    // The store of WORLD: the one installed, or else one made from the settings file and the data
    // folder on first use. The world keeps it until it ends.
    static SimulatedStore& Of(engine::World& world);
    // Makes STORE the store of WORLD (tests, scripted runs); before the game first asks for it.
    static SimulatedStore& Install(engine::World& world, std::unique_ptr<SimulatedStore> store);
};

}  // namespace Purchasing
