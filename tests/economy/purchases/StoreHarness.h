/*
 * Runs the simulated store in its own test world and records what it tells its listener, so a test
 * can check deliveries and failures afterwards. StoreRun sets the data path, builds the world and
 * installs the store. Start then initializes it with SmallCatalogue, and Buy begins a purchase and
 * runs frames so the answer can arrive. Results pile up in the run's RecordingListener and are not
 * cleared between purchases. JournalLines reads the journal from the same folder, which a later
 * StoreRun can open again.
 */
#pragma once
// A simulated store in a temporary data folder, driven by a recording listener. The listener
// answers each delivery as told (Complete by default) and can make a grant through the grant
// journal, as the game's controller does.

#include <memory>
#include <string>
#include <vector>

#include "common/WorldFixture.h"
#include "engine/platform/Application.h"
#include "engine/platform/Files.h"
#include "engine/platform/TempDir.h"
#include "sdk/purchasing/SimulatedStore.h"
#include "sdk/purchasing/Store.h"

namespace hftest {

struct Delivery {
    std::string productId;
    std::string transactionId;
    std::string receipt;
    std::int64_t frame;
};

// controller and extensions point at objects the store passed in, so they are null until
// OnInitialized has run, just as initializedAtFrame is -1 until then.
class RecordingListener : public Purchasing::StoreListener {
public:
    void OnInitialized(Purchasing::StoreController& c, Purchasing::StoreExtensions& e) override {
        controller = &c;
        extensions = &e;
        initializedAtFrame = engine::World::Current().time().frameCount;
    }
    void OnInitializeFailed(Purchasing::InitializationFailureReason reason) override { initFailures.push_back(reason); }
    // Fills the same list as the overload above; the message text is dropped.
    void OnInitializeFailed(Purchasing::InitializationFailureReason reason, std::string_view) override {
        initFailures.push_back(reason);
    }
    Purchasing::PurchaseProcessingResult ProcessPurchase(const Purchasing::PurchaseEventArgs& args) override {
        const auto& p = args.purchasedProduct;
        // Recorded before the answer is chosen, so a delivery that is not answered Complete is
        // still listed, and a purchase delivered twice leaves two entries.
        deliveries.push_back({p.definition.id, p.transactionID, p.receipt, engine::World::Current().time().frameCount});
        if (onDelivery) return onDelivery(p);
        return answer;
    }
    void OnPurchaseFailed(const Purchasing::Product& product, Purchasing::PurchaseFailureReason reason) override {
        failures.emplace_back(product.definition.id, reason);
    }

    Purchasing::StoreController* controller = nullptr;
    Purchasing::StoreExtensions* extensions = nullptr;
    std::int64_t initializedAtFrame = -1;
    std::vector<Purchasing::InitializationFailureReason> initFailures;
    std::vector<Delivery> deliveries;
    std::vector<std::pair<std::string, Purchasing::PurchaseFailureReason>> failures;
    Purchasing::PurchaseProcessingResult answer = Purchasing::PurchaseProcessingResult::Complete;
    std::function<Purchasing::PurchaseProcessingResult(const Purchasing::Product&)> onDelivery;
};

// Sold: "gems_small" 0.99 USD (consumable), "removeads" 2.99 EUR (non-consumable). Registered but
// not on sale: "unlisted".
inline Purchasing::StoreSettings SmallShop(std::string outcome = "complete") {
    // The two delays tie in with the frame counts in StoreRun: its 60 frames have to outlast 0.2
    // for initializing and 0.5 for a purchase.
    return Purchasing::StoreSettings::FromStrings({{"product-gems_small", "0.99 USD"},
                                                   {"product-removeads", "2.99 EUR"},
                                                   {"sim-purchase-outcome", outcome},
                                                   {"sim-purchase-init-delay", "0.2"},
                                                   {"sim-purchase-delay", "0.5"}});
}

inline Purchasing::CatalogueBuilder SmallCatalogue() {
    Purchasing::CatalogueBuilder b;
    b.AddProduct("gems_small", Purchasing::ProductType::Consumable)
        .AddProduct("removeads", Purchasing::ProductType::NonConsumable)
        .AddProduct("unlisted", Purchasing::ProductType::Consumable);
    return b;
}

// One run of the game: a world with its store over the files of DATA.
class StoreRun {
public:
    // dataPath is the first member, so its comma expression sets the global data path before the
    // world and the store are made. Declared below them, it would be set too late.
    StoreRun(const engine::TempDir& data, Purchasing::StoreSettings settings)
        : dataPath((engine::Application::SetPersistentDataPath(data.path()), data.path())),
          store(Purchasing::Store::Install(
              tw.world, std::make_unique<Purchasing::SimulatedStore>(tw.world, std::move(settings)))) {}
    // Members are destroyed in reverse order, listener before tw, so the store has to drop the
    // listener here while it still exists.
    ~StoreRun() { store.Forget(listener); }

    // Initializes and runs until the store answered and earlier runs' purchases were delivered.
    void Start() {
        store.Initialize(listener, SmallCatalogue());
        tw.Frames(60);
    }
    const Purchasing::Product& Product(std::string_view id) { return *store.products().WithID(id); }
    void Buy(std::string_view id, int frames = 60) {
        store.InitiatePurchase(Product(id));
        // With a small frame count the purchase can still be pending on return, which lets a test
        // end the run in the middle of one.
        tw.Frames(frames);
    }

    std::string dataPath;
    hf::test::TestWorld tw;
    RecordingListener listener;
    Purchasing::SimulatedStore& store;
};

// Gives an empty list when there is no text to read. "a\nb\n" gives "a" and "b" with no empty
// entry for the final newline, while "a\n\nb" keeps the blank line as "".
inline std::vector<std::string> JournalLines(const engine::TempDir& data) {
    std::vector<std::string> lines;
    auto text = engine::files::ReadAllText(data.Sub("services.jsonl"));
    if (!text) return lines;
    std::size_t start = 0;
    while (start < text->size()) {
        std::size_t end = text->find('\n', start);
        // A last line without a newline runs to the end of the text and is kept.
        if (end == std::string::npos) end = text->size();
        lines.push_back(text->substr(start, end - start));
        start = end + 1;
    }
    return lines;
}

}  // namespace hftest
