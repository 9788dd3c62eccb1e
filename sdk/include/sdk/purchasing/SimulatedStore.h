#pragma once
// The local purchasing service of one world (see Store.h for what a game sees).
//
// Every answer comes through a routine of the world, at a later frame than the call that caused
// it, after the configured real-time delay: the initialization result, a purchase's delivery or
// failure. Deliveries follow the ledger (Ledger.h): a purchase is written Started before anything
// else happens, Paid before it is delivered, and Finished only once the game answered Complete,
// so a game killed at any point finds it again at the next start and gets it delivered until it
// answers Complete. The game makes its grant exactly once by remembering the transaction ids it
// granted (the transaction id stays the same across deliveries).
//
// With a sheet presenter (the window run's purchase sheet, SetSheetPresenter) the purchase waits
// for the player: confirm takes the configured outcome, cancel cancels. Without one (headless,
// tests) the configured outcome is applied after "sim-purchase-delay".
//
// A finished purchase writes one "Receipt" line to the services log (sdk::Services, services.jsonl
// in the data folder) with the product, transaction id, price and currency; the purchase token is
// written only as its length.

#include <cstddef>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "sdk/purchasing/CatalogueBuilder.h"
#include "sdk/purchasing/Ledger.h"
#include "sdk/purchasing/StoreController.h"
#include "sdk/purchasing/StoreListener.h"
#include "sdk/purchasing/StoreSettings.h"

namespace engine {
class World;
}

namespace Purchasing {

class SimulatedStore final : public StoreController, public StoreExtensions {
public:
    // Shows the sheet for PRODUCT and calls ANSWER once with true (confirm) or false (cancel).
    using SheetPresenter = std::function<void(const Product& product, std::function<void(bool)> answer)>;

    // LEDGERPATH defaults to the ledger file in the data folder.
    SimulatedStore(engine::World& world, StoreSettings settings, std::string ledgerPath = "");
    ~SimulatedStore() override;
    SimulatedStore(const SimulatedStore&) = delete;
    SimulatedStore& operator=(const SimulatedStore&) = delete;

    // Store::Initialize.
    void Initialize(StoreListener& listener, const CatalogueBuilder& builder);
    void Forget(StoreListener& listener);
    void SetSheetPresenter(SheetPresenter presenter) { presenter_ = std::move(presenter); }

    // StoreController.
    ProductCollection& products() override { return products_; }
    void InitiatePurchase(const Product& product) override;
    void ConfirmPendingPurchase(const Product& product) override;
    // StoreExtensions: this platform has no Apple store.
    AppleExtensions* apple() override { return nullptr; }

    bool initialized() const { return state_ == State::Initialized; }
    const StoreSettings& settings() const { return settings_; }
    Ledger& ledger() { return *ledger_; }

private:
    enum class State { Uninitialized, Initializing, Initialized };

    void Later(float seconds, std::function<void()> callback);
    void FinishInitialization(std::vector<ProductDefinition> definitions);
    // Applies what the ledger holds from earlier runs, in order of the purchases.
    void Resume();
    void Resolve(const std::string& transactionId, bool confirmed);
    void Deliver(const LedgerEntry& entry);
    void Finish(const LedgerEntry& entry);
    void Fail(const std::string& productId, PurchaseFailureReason reason);
    void WriteReceipt(const LedgerEntry& entry);
    std::string NewTransactionId();

    engine::World& world_;
    StoreSettings settings_;
    std::unique_ptr<Ledger> ledger_;
    StoreListener* listener_ = nullptr;
    State state_ = State::Uninitialized;
    ProductCollection products_;
    SheetPresenter presenter_;
    // The purchase between InitiatePurchase and its outcome in this run; one at a time.
    std::string inFlight_;
    std::size_t purchasesStarted_ = 0;
    // Routines of this store hold this token weakly, so none runs after the store is gone.
    std::shared_ptr<int> alive_ = std::make_shared<int>(0);
};

}  // namespace Purchasing
