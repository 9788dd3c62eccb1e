/*
 * Plays a shop without real payments: it lists priced products, takes a purchase through a ledger
 * and reports to one listener. Initialize has to succeed before InitiatePurchase is accepted. A
 * purchase is recorded as Started, Resolve moves it to Paid, Deferred, Cancelled or Failed, and a
 * Paid one goes to the listener and ends as Finished. Because the ledger holds the state, Resume
 * can carry on with purchases left by an earlier run. Delayed work runs as world routines that
 * check alive_ first.
 */
#include "sdk/purchasing/SimulatedStore.h"

#include <iomanip>
#include <sstream>

#include "engine/core/Log.h"
#include "engine/core/Routine.h"
#include "engine/core/World.h"
#include "engine/platform/Application.h"
#include "engine/platform/Crypto.h"
#include "engine/platform/Files.h"
#include "sdk/Journal.h"
#include "sdk/Services.h"

namespace Purchasing {

namespace {

const char* kSdkName = "purchasing";

// Writes two digits per byte, high half first: 0xA7 becomes "a7" and 0x05 becomes "05".
std::string Hex(const std::vector<std::uint8_t>& bytes) {
    static constexpr char kDigits[] = "0123456789abcdef";
    std::string out;
    for (auto b : bytes) {
        out += kDigits[b >> 4];
        out += kDigits[b & 15];
    }
    return out;
}

// Fifteen significant digits print a decimal price without binary rounding noise: 2.99 stays
// "2.99". Trailing zeros are dropped, so 3.50 gives "3.5".
std::string Number(double value) {
    std::ostringstream s;
    s << std::setprecision(15) << value;
    return s.str();
}

// Meant for outcomes other than Success, which has no failure reason and would land in the default
// branch.
InitializationFailureReason ReasonOf(InitializationOutcome outcome) {
    switch (outcome) {
        case InitializationOutcome::NoProductsAvailable: return InitializationFailureReason::NoProductsAvailable;
        case InitializationOutcome::AppNotKnown: return InitializationFailureReason::AppNotKnown;
        default: return InitializationFailureReason::PurchasingUnavailable;
    }
}

// At least one frame after the call that posts it, then SECONDS of real time.
engine::Routine AfterRealtime(float seconds, std::weak_ptr<int> alive, std::function<void()> callback) {
    // Even with zero seconds the callback cannot run inside the call that scheduled it, so a
    // listener is not re-entered from its own request.
    co_await engine::NextFrame{};
    if (seconds > 0.0f) co_await engine::WaitForSecondsRealtime{seconds};
    // The callbacks capture a raw store pointer. The weak pointer expires with alive_, and the
    // callback is then dropped instead of reaching a destroyed store.
    if (!alive.expired()) callback();
}

}  // namespace

SimulatedStore::SimulatedStore(engine::World& world, StoreSettings settings, std::string ledgerPath)
    : world_(world), settings_(std::move(settings)) {
    // An empty path selects the default ledger in the persistent data folder, where it outlasts
    // the run.
    if (ledgerPath.empty())
        ledgerPath = engine::files::Combine(engine::Application::persistentDataPath(), Ledger::kFileName);
    ledger_ = Ledger::Open(ledgerPath);
}

SimulatedStore::~SimulatedStore() = default;

void SimulatedStore::Later(float seconds, std::function<void()> callback) {
    world_.StartRoutine(AfterRealtime(seconds, alive_, std::move(callback)));
}

void SimulatedStore::Initialize(StoreListener& listener, const CatalogueBuilder& builder) {
    // The listener is replaced before the state check, so during a start that is already under way
    // the newest listener is the one told the result.
    listener_ = &listener;
    if (state_ != State::Uninitialized) return;
    state_ = State::Initializing;
    // The definitions are copied into the callback, so the builder may be gone by the time the
    // delay ends.
    Later(settings_.initializationDelay, [this, definitions = builder.products()] {
        FinishInitialization(definitions);
    });
}

void SimulatedStore::Forget(StoreListener& listener) {
    // Only the current listener can detach itself; a late call from a replaced one does not cut
    // off its successor.
    if (listener_ == &listener) listener_ = nullptr;
}

void SimulatedStore::FinishInitialization(std::vector<ProductDefinition> definitions) {
    ProductCollection collection;
    for (const auto& d : definitions) {
        const PricedProduct* priced = settings_.Find(d.id);
        if (!priced) continue;  // registered but not on sale: the store does not list it
        Product p;
        p.definition = d;
        p.availableToPurchase = true;
        p.metadata.localizedPrice = priced->price;
        p.metadata.isoCurrencyCode = priced->currency;
        p.metadata.localizedPriceString = Number(priced->price) + " " + priced->currency;
        p.metadata.localizedTitle = d.id;
        collection.Add(std::move(p));
    }
    InitializationOutcome outcome = settings_.initialization;
    // A configured success still turns into a failure when no registered product has a price.
    if (outcome == InitializationOutcome::Success && collection.all().empty())
        outcome = InitializationOutcome::NoProductsAvailable;
    if (outcome != InitializationOutcome::Success) {
        // Back to uninitialized, so that the game's next Initialize tries again.
        state_ = State::Uninitialized;
        if (listener_) listener_->OnInitializeFailed(ReasonOf(outcome), "simulated store: initialization refused");
        return;
    }
    // Products and state are in place before OnInitialized, so the listener can look up products
    // or start a purchase from inside that call.
    products_ = std::move(collection);
    state_ = State::Initialized;
    // Without a listener Resume is not scheduled either, as Deliver would have nobody to hand the
    // purchases to.
    if (!listener_) return;
    listener_->OnInitialized(*this, *this);
    // Earlier runs' purchases come at a later frame, once the game has taken the handles.
    Later(0.0f, [this] { Resume(); });
}

// The passes must run in this order, so that one start carries a purchase the whole way: a Started
// entry with a Pending outcome becomes Deferred, then Paid, and is then delivered.
void SimulatedStore::Resume() {
    // A purchase started in an earlier run: the store went on without the game, so its outcome
    // is applied now (a payment that waited for approval has been approved meanwhile).
    for (const auto& e : ledger_->InState(TransactionState::Started)) {
        // Leftovers that end as Cancelled or Failed are settled in the ledger only; the listener
        // gets no failure call for them.
        TransactionState next = e.outcome == PurchaseOutcome::Complete  ? TransactionState::Paid
                                : e.outcome == PurchaseOutcome::Pending ? TransactionState::Deferred
                                : e.outcome == PurchaseOutcome::Cancel  ? TransactionState::Cancelled
                                                                        : TransactionState::Failed;
        ledger_->SetState(e.transactionId, next);
    }
    for (const auto& e : ledger_->InState(TransactionState::Deferred)) ledger_->SetState(e.transactionId, TransactionState::Paid);
    for (const auto& e : ledger_->InState(TransactionState::Paid)) Deliver(e);
}

std::string SimulatedStore::NewTransactionId() {
    // Random, so that an id never repeats one the game has already granted, even after the
    // ledger was reset.
    auto bytes = engine::crypto::SecureRandomBytes(8);
    // With purchasesStarted_ at 0 the id is "sim-0-" plus 16 hex digits from the eight bytes. If
    // no random bytes are available, the frame count takes their place.
    std::string id = "sim-" + std::to_string(purchasesStarted_) + "-";
    return id + (bytes ? Hex(*bytes) : std::to_string(world_.time().frameCount));
}

// The checks come before the ledger is touched, so a purchase refused by them leaves no entry
// behind. Each refusal reaches the listener through Fail, not as a return value.
void SimulatedStore::InitiatePurchase(const Product& product) {
    const std::string id = product.definition.id;
    if (state_ != State::Initialized) return Fail(id, PurchaseFailureReason::PurchasingUnavailable);
    const Product* known = products_.WithID(id);
    const PricedProduct* priced = settings_.Find(id);
    if (!known || !known->availableToPurchase || !priced) return Fail(id, PurchaseFailureReason::ProductUnavailable);
    // One purchase at a time: inFlight_ holds its transaction id until Resolve clears it.
    if (!inFlight_.empty()) return Fail(id, PurchaseFailureReason::ExistingPurchasePending);
    // Only a finished NonConsumable blocks a repeat; other product types can be bought again.
    if (known->definition.type == ProductType::NonConsumable && ledger_->HasFinished(id))
        return Fail(id, PurchaseFailureReason::DuplicateTransaction);

    LedgerEntry entry;
    entry.transactionId = NewTransactionId();
    entry.productId = id;
    // The increment has to follow NewTransactionId, so that the number inside the id is also the
    // index of the scripted outcome.
    entry.outcome = settings_.OutcomeOf(purchasesStarted_++);
    entry.price = priced->price;
    entry.currency = priced->currency;
    auto token = engine::crypto::SecureRandomBytes(24);
    // WriteReceipt searches for the Payload key in exactly this spelling, without blanks, so the
    // two must change together.
    entry.receipt = "{\"Store\":\"Simulated\",\"TransactionID\":" + sdk::JsonQuote(entry.transactionId) +
                    ",\"Payload\":" + sdk::JsonQuote(token ? engine::crypto::Base64Encode(*token) : entry.transactionId) + "}";
    // The entry has to be recorded before anything can answer, because Resolve reads the outcome
    // back from the ledger by id.
    if (!ledger_->Begin(entry)) return Fail(id, PurchaseFailureReason::Unknown);
    inFlight_ = entry.transactionId;

    // With a presenter, its answer decides when the purchase resolves and purchaseDelay is not
    // used. Its callback does not pass through Later, so it carries its own alive_ check.
    if (presenter_) {
        std::string txn = entry.transactionId;
        presenter_(*known, [this, txn, alive = std::weak_ptr<int>(alive_)](bool confirmed) {
            if (!alive.expired()) Resolve(txn, confirmed);
        });
        return;
    }
    Later(settings_.purchaseDelay, [this, txn = entry.transactionId] { Resolve(txn, true); });
}

void SimulatedStore::Resolve(const std::string& transactionId, bool confirmed) {
    // Cleared ahead of the early returns, so that a missing or already settled entry cannot block
    // later purchases.
    if (inFlight_ == transactionId) inFlight_.clear();
    auto entry = ledger_->Find(transactionId);
    // A second answer for the same transaction finds it no longer Started and changes nothing.
    if (!entry || entry->state != TransactionState::Started) return;
    // Declining overrides the scripted outcome. Confirming merely applies it, so a confirmed
    // purchase can still end as PaymentDeclined.
    PurchaseOutcome outcome = confirmed ? entry->outcome : PurchaseOutcome::Cancel;
    switch (outcome) {
        case PurchaseOutcome::Complete:
            // Nothing is delivered unless the payment was recorded first.
            if (!ledger_->SetState(transactionId, TransactionState::Paid)) return;
            entry->state = TransactionState::Paid;
            return Deliver(*entry);
        case PurchaseOutcome::Pending:
            // Waits for approval: nothing is reported now; delivered at a later start.
            ledger_->SetState(transactionId, TransactionState::Deferred);
            return;
        case PurchaseOutcome::Cancel:
            ledger_->SetState(transactionId, TransactionState::Cancelled);
            return Fail(entry->productId, PurchaseFailureReason::UserCancelled);
        case PurchaseOutcome::Fail:
            ledger_->SetState(transactionId, TransactionState::Failed);
            return Fail(entry->productId, PurchaseFailureReason::PaymentDeclined);
    }
}

void SimulatedStore::Deliver(const LedgerEntry& entry) {
    Product* product = products_.WithID(entry.productId);
    if (!product || !listener_) return;  // stays Paid: delivered at a later start
    // The transaction id and receipt go onto the stored product before the listener is called, and
    // Finish takes them off again.
    product->transactionID = entry.transactionId;
    product->receipt = entry.receipt;
    PurchaseProcessingResult result = listener_->ProcessPurchase(PurchaseEventArgs{*product});
    // Any other answer leaves the entry Paid until ConfirmPendingPurchase finishes it, or until a
    // later start delivers it again.
    if (result == PurchaseProcessingResult::Complete) Finish(entry);
}

// A product without a transaction id confirms all its Paid entries; with an id, only the matching
// entry is finished.
void SimulatedStore::ConfirmPendingPurchase(const Product& product) {
    for (const auto& e : ledger_->InState(TransactionState::Paid))
        if (e.productId == product.definition.id &&
            (product.transactionID.empty() || product.transactionID == e.transactionId))
            Finish(e);
}

void SimulatedStore::Finish(const LedgerEntry& entry) {
    if (ledger_->SetState(entry.transactionId, TransactionState::Finished)) WriteReceipt(entry);
    // The product may carry a different transaction by now, and that one's id and receipt must
    // stay.
    if (Product* product = products_.WithID(entry.productId); product && product->transactionID == entry.transactionId) {
        product->transactionID.clear();
        product->receipt.clear();
    }
}

// Copies the product as it is now and reports it at least a frame later. An unknown id still
// reaches the listener, in a product that has nothing but the id filled in.
void SimulatedStore::Fail(const std::string& productId, PurchaseFailureReason reason) {
    Product failed;
    if (const Product* known = products_.WithID(productId)) failed = *known;
    else failed.definition.id = productId;
    Later(0.0f, [this, failed, reason] {
        if (listener_) listener_->OnPurchaseFailed(failed, reason);
    });
}

void SimulatedStore::WriteReceipt(const LedgerEntry& e) {
    // The token inside the receipt is what a server would redeem: only its length is written.
    std::string token;
    std::size_t tokenAt = e.receipt.find("\"Payload\":\"");
    if (tokenAt != std::string::npos) {
        // Skips the 11 characters of "Payload":" with its quotes and colon, to the first character
        // of the token.
        std::size_t start = tokenAt + 11;
        // Neither Base64 text nor the generated transaction ids contain a quote, so the next quote
        // ends the token.
        std::size_t end = e.receipt.find('"', start);
        if (end != std::string::npos) token = e.receipt.substr(start, end - start);
    }
    sdk::JsonLine line;
    line.Add("product", e.productId)
        .Add("transaction", e.transactionId)
        .Add("price", e.price)
        .Add("currency", e.currency)
        .AddSecret("token", token);
    sdk::Services::Of(world_).Report(kSdkName, "Receipt", line);
}

}  // namespace Purchasing
