// The purchasing stand-in: when it answers, every purchase outcome, the ledger across restarts,
// and the receipts it writes.

#include <gtest/gtest.h>

#include "StoreHarness.h"
#include "engine/core/Log.h"
#include "engine/platform/Settings.h"

namespace hftest {
namespace {

using Purchasing::InitializationFailureReason;
using Purchasing::PurchaseFailureReason;
using Purchasing::PurchaseProcessingResult;
using Purchasing::TransactionState;

// Exercises the simulated store from its settings to its ledger. Settings are parsed from strings;
// a StoreRun then starts a store over a data folder, and its listener records the deliveries and
// failures that arrive as frames pass. A purchase moves through ledger states, and a receipt line
// is written once it is finished. Tests that open a second StoreRun on the same folder play a
// restart, so the first must be destroyed before the next opens the ledger.
TEST(StoreSettingsTest, ReadsProductsAndKnobsAndFallsBackOnBadValues) {
    engine::log::Capture capture;
    auto s = Purchasing::StoreSettings::FromStrings({{"product-a", "4.99 EUR"},
                                                     {"product-b", "1000 JPY"},
                                                     {"product-bad", "4,99 EUR"},
                                                     {"product-lower", "1.00 usd"},
                                                     {"sim-purchase-outcome", "pending,cancel"},
                                                     {"sim-purchase-delay", "-1"},
                                                     {"sim-purchase-init", "maybe"}});
    // The product- prefix is cut off to give the id. The price with a decimal comma and the
    // lower-case currency code are dropped, which leaves a and b.
    ASSERT_EQ(s.products.size(), 2u);
    EXPECT_EQ(s.Find("a")->price, 4.99);
    EXPECT_EQ(s.Find("a")->currency, "EUR");
    EXPECT_EQ(s.Find("b")->price, 1000.0);
    EXPECT_EQ(s.Find("bad"), nullptr);
    EXPECT_EQ(s.OutcomeOf(0), Purchasing::PurchaseOutcome::Pending);
    EXPECT_EQ(s.OutcomeOf(1), Purchasing::PurchaseOutcome::Cancel);
    // Purchases past the end of the list repeat its last entry: with two entries, index 7 gives
    // the same as index 1.
    EXPECT_EQ(s.OutcomeOf(7), Purchasing::PurchaseOutcome::Cancel);
    EXPECT_EQ(s.purchaseDelay, 1.0f);
    EXPECT_EQ(s.initialization, Purchasing::InitializationOutcome::Success);
    // One warning for each rejected value: two products, the delay of -1 and the unknown init
    // word. The last two fall back to one second and Success.
    EXPECT_EQ(capture.Count(engine::LogLevel::Warning), 4u);
}

TEST(StoreSettingsTest, ShippedSettingsSellEveryProductWithACurrency) {
    // HF_SOURCE_DIR must be set to the root of the source tree, since the shipped file is read
    // from there.
    auto values = engine::settings::ReadStrings(std::string(std::getenv("HF_SOURCE_DIR")) +
                                                "/content/settings/purchasing.json");
    ASSERT_TRUE(values);
    engine::log::Capture capture;
    auto s = Purchasing::StoreSettings::FromStrings(*values);
    // Each rejected value logs a warning, as the test above shows, so none here means that every
    // shipped entry was accepted.
    EXPECT_EQ(capture.Count(engine::LogLevel::Warning), 0u);
    EXPECT_NE(s.Find("removeads"), nullptr);
    EXPECT_NE(s.Find("removeads_offer"), nullptr);
}

class SimulatedStoreTest : public ::testing::Test {
protected:
    engine::TempDir data{"hf-store"};
};

TEST_F(SimulatedStoreTest, InitializationAnswersAtALaterFrameWithTheProductsOnSale) {
    StoreRun run(data, SmallShop());
    run.store.Initialize(run.listener, SmallCatalogue());
    // The store does not call back from inside Initialize, so the listener has no controller until
    // frames have run.
    EXPECT_EQ(run.listener.controller, nullptr);
    run.tw.Frames(30);
    ASSERT_NE(run.listener.controller, nullptr);
    // 0.2 * 60 = 12, the earliest frame at which the answer may come. The 30 frames run above
    // leave room for it.
    EXPECT_GE(run.listener.initializedAtFrame, 12);  // 0.2 s at 60 frames a second
    auto& products = run.listener.controller->products();
    ASSERT_EQ(products.all().size(), 2u);
    EXPECT_EQ(products.WithID("unlisted"), nullptr);
    const auto* gems = products.WithID("removeads");
    ASSERT_NE(gems, nullptr);
    EXPECT_TRUE(gems->availableToPurchase);
    EXPECT_EQ(gems->metadata.localizedPrice, 2.99);
    EXPECT_EQ(gems->metadata.isoCurrencyCode, "EUR");
    EXPECT_EQ(gems->definition.type, Purchasing::ProductType::NonConsumable);
    // This store offers no Apple extension, so code that asks for it must be ready for null.
    EXPECT_EQ(run.listener.extensions->apple(), nullptr);
}

TEST_F(SimulatedStoreTest, RefusedInitializationGivesItsReasonAndCanBeRetried) {
    const std::pair<const char*, InitializationFailureReason> cases[] = {
        {"unavailable", InitializationFailureReason::PurchasingUnavailable},
        {"no-products", InitializationFailureReason::NoProductsAvailable},
        {"app-not-known", InitializationFailureReason::AppNotKnown},
    };
    for (auto [setting, reason] : cases) {
        SCOPED_TRACE(setting);
        auto settings = SmallShop();
        // Going through the parser also checks the spelling of each setting. Just the outcome is
        // taken over, so the shop keeps its products.
        settings.initialization = Purchasing::StoreSettings::FromStrings({{"sim-purchase-init", setting}}).initialization;
        StoreRun run(data, settings);
        run.Start();
        ASSERT_EQ(run.listener.initFailures.size(), 1u);
        EXPECT_EQ(run.listener.initFailures[0], reason);
        EXPECT_FALSE(run.store.initialized());
        // A failed start leaves the store ready for another Initialize. The setting is unchanged,
        // so the second try fails too and the count reaches 2.
        run.store.Initialize(run.listener, SmallCatalogue());
        run.tw.Frames(30);
        EXPECT_EQ(run.listener.initFailures.size(), 2u);
    }
}

TEST_F(SimulatedStoreTest, NoneOfTheRegisteredProductsOnSaleIsNoProductsAvailable) {
    // Initialization is left at Success here. The failure comes from the one product on sale not
    // being among those the game registers.
    StoreRun run(data, Purchasing::StoreSettings::FromStrings({{"product-other", "1 USD"}}));
    run.Start();
    ASSERT_EQ(run.listener.initFailures.size(), 1u);
    EXPECT_EQ(run.listener.initFailures[0], InitializationFailureReason::NoProductsAvailable);
}

TEST_F(SimulatedStoreTest, EveryOutcomeOfAPurchase) {
    struct Case {
        const char* outcome;
        std::size_t deliveries;
        std::optional<PurchaseFailureReason> failure;
        TransactionState state;
    };
    // Pending is the case with neither a delivery nor a failure: the game hears nothing, and just
    // the Deferred entry in the ledger shows that the purchase exists.
    const Case cases[] = {
        {"complete", 1, std::nullopt, TransactionState::Finished},
        {"cancel", 0, PurchaseFailureReason::UserCancelled, TransactionState::Cancelled},
        {"fail", 0, PurchaseFailureReason::PaymentDeclined, TransactionState::Failed},
        {"pending", 0, std::nullopt, TransactionState::Deferred},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.outcome);
        // Each outcome gets a folder of its own, since entries from an earlier pass would upset
        // the count of one per state.
        engine::TempDir folder("hf-store");
        StoreRun run(folder, SmallShop(c.outcome));
        run.Start();
        run.store.InitiatePurchase(run.Product("gems_small"));
        // One frame is too early for an answer; the 60 that follow are enough for it.
        run.tw.Frames(1);
        EXPECT_TRUE(run.listener.deliveries.empty()) << "answered inside the call";
        run.tw.Frames(60);
        EXPECT_EQ(run.listener.deliveries.size(), c.deliveries);
        if (c.failure) {
            ASSERT_EQ(run.listener.failures.size(), 1u);
            EXPECT_EQ(run.listener.failures[0].first, "gems_small");
            EXPECT_EQ(run.listener.failures[0].second, *c.failure);
        } else {
            EXPECT_TRUE(run.listener.failures.empty());
        }
        auto all = run.store.ledger().InState(c.state);
        ASSERT_EQ(all.size(), 1u);
        EXPECT_EQ(all[0].productId, "gems_small");
        // The receipt belongs to a finished purchase, so the other three outcomes leave the
        // journal without a line.
        EXPECT_EQ(JournalLines(folder).size(), c.state == TransactionState::Finished ? 1u : 0u);
    }
}

TEST_F(SimulatedStoreTest, ACompletedPurchaseWritesItsReceiptWithoutTheToken) {
    StoreRun run(data, SmallShop());
    run.Start();
    run.Buy("removeads");
    ASSERT_EQ(run.listener.deliveries.size(), 1u);
    const auto& d = run.listener.deliveries[0];
    EXPECT_FALSE(d.transactionId.empty());
    std::size_t at = d.receipt.find("\"Payload\":\"");
    ASSERT_NE(at, std::string::npos);
    // The searched text is 11 characters long, so the token starts at at + 11 and runs to the next
    // quote. With at 40 and the closing quote at 71, its length is 71 - 40 - 11 = 20.
    std::string token = d.receipt.substr(at + 11, d.receipt.find('"', at + 11) - at - 11);
    // The length matters for the last search below: an empty token would be found in any line, and
    // a very short one could turn up by chance.
    ASSERT_GE(token.size(), 16u);

    auto lines = JournalLines(data);
    ASSERT_EQ(lines.size(), 1u);
    EXPECT_NE(lines[0].find("\"sdk\": \"purchasing\", \"call\": \"Receipt\", \"product\": \"removeads\""),
              std::string::npos);
    EXPECT_NE(lines[0].find("\"transaction\": \"" + d.transactionId + "\""), std::string::npos);
    EXPECT_NE(lines[0].find("\"price\": 2.99, \"currency\": \"EUR\""), std::string::npos);
    // The journal keeps the token's length in place of its text, so 20 characters are written as
    // redacted(20).
    EXPECT_NE(lines[0].find("\"token\": \"redacted(" + std::to_string(token.size()) + ")\""), std::string::npos);
    EXPECT_EQ(lines[0].find(token), std::string::npos);

    // Owned for good: a second purchase of the non-consumable is refused.
    run.Buy("removeads");
    // The first purchase added no failure, so this one entry comes from the second attempt.
    ASSERT_EQ(run.listener.failures.size(), 1u);
    EXPECT_EQ(run.listener.failures[0].second, PurchaseFailureReason::DuplicateTransaction);
}

TEST_F(SimulatedStoreTest, RefusedPurchasesTouchNeitherLedgerNorListenerGrants) {
    StoreRun run(data, SmallShop());
    run.Start();
    Purchasing::Product unknown;
    // A product built by hand with nothing but an id stands for one the shop does not sell.
    unknown.definition.id = "unlisted";
    run.store.InitiatePurchase(unknown);
    run.store.InitiatePurchase(run.Product("gems_small"));
    run.store.InitiatePurchase(run.Product("gems_small"));  // the first is still running
    run.tw.Frames(60);
    // Of the three calls, the first and the last are refused, in that order. The middle one is not
    // disturbed by the repeat and gives the single delivery.
    ASSERT_EQ(run.listener.failures.size(), 2u);
    EXPECT_EQ(run.listener.failures[0].second, PurchaseFailureReason::ProductUnavailable);
    EXPECT_EQ(run.listener.failures[1].second, PurchaseFailureReason::ExistingPurchasePending);
    EXPECT_EQ(run.listener.deliveries.size(), 1u);
}

TEST_F(SimulatedStoreTest, PurchaseBeforeInitializationFails) {
    StoreRun run(data, SmallShop());
    Purchasing::Product p;
    p.definition.id = "gems_small";
    run.store.Initialize(run.listener, SmallCatalogue());
    // No frame has run since Initialize, so the store is not ready yet. The purchase is refused
    // and not queued until it is. The product is made by hand because no controller has been
    // handed out to look it up.
    run.store.InitiatePurchase(p);
    run.tw.Frames(30);
    ASSERT_EQ(run.listener.failures.size(), 1u);
    EXPECT_EQ(run.listener.failures[0].second, PurchaseFailureReason::PurchasingUnavailable);
}

TEST_F(SimulatedStoreTest, APaymentAwaitingApprovalIsDeliveredAtTheNextStart) {
    {
        StoreRun run(data, SmallShop("pending"));
        run.Start();
        run.Buy("gems_small");
        EXPECT_TRUE(run.listener.deliveries.empty());
    }
    // The block above has closed the first run, as leaving the game would. Nothing is bought in
    // this one: the delivery comes from the Deferred entry in the ledger during Start.
    StoreRun next(data, SmallShop());
    next.Start();
    ASSERT_EQ(next.listener.deliveries.size(), 1u);
    EXPECT_EQ(next.listener.deliveries[0].productId, "gems_small");
    EXPECT_EQ(next.store.ledger().InState(TransactionState::Finished).size(), 1u);
}

TEST_F(SimulatedStoreTest, APurchaseAnsweredPendingComesBackWithTheSameTransactionUntilCompleted) {
    std::string transaction;
    {
        StoreRun run(data, SmallShop());
        // Set before Start because an unfinished purchase is delivered during Start, and the
        // listener needs its answer by then.
        run.listener.answer = PurchaseProcessingResult::Pending;
        run.Start();
        run.Buy("gems_small");
        ASSERT_EQ(run.listener.deliveries.size(), 1u);
        transaction = run.listener.deliveries[0].transactionId;
        // Paid means charged but not yet acknowledged by the game. The entry waits in this state,
        // without a receipt, until the game completes it.
        EXPECT_EQ(run.store.ledger().InState(TransactionState::Paid).size(), 1u);
        EXPECT_TRUE(JournalLines(data).empty());
    }
    {
        StoreRun run(data, SmallShop());
        run.listener.answer = PurchaseProcessingResult::Pending;
        run.Start();
        ASSERT_EQ(run.listener.deliveries.size(), 1u);
        // The id must not change between deliveries, because a game recognises a purchase it has
        // already granted by that id.
        EXPECT_EQ(run.listener.deliveries[0].transactionId, transaction);
        // The game grants it later and confirms.
        run.store.ConfirmPendingPurchase(run.Product("gems_small"));
        // Confirming takes effect within the call: the state is Finished and the receipt written
        // without a frame in between.
        EXPECT_EQ(run.store.ledger().Find(transaction)->state, TransactionState::Finished);
        EXPECT_EQ(JournalLines(data).size(), 1u);
    }
    // A finished entry is not delivered again, so a third start brings nothing.
    StoreRun last(data, SmallShop());
    last.Start();
    EXPECT_TRUE(last.listener.deliveries.empty());
}

TEST_F(SimulatedStoreTest, APresentedSheetDecidesBetweenTheOutcomeAndCancel) {
    for (bool confirm : {true, false}) {
        SCOPED_TRACE(confirm);
        engine::TempDir folder("hf-store");
        StoreRun run(folder, SmallShop());
        std::function<void(bool)> answer;
        // The presenter gets a callback and keeps a copy, so the purchase can be answered long
        // after the presenter has returned.
        run.store.SetSheetPresenter([&](const Purchasing::Product&, std::function<void(bool)> a) { answer = a; });
        run.Start();
        // 120 frames are more than an unattended purchase needs, so the lack of a delivery shows
        // that the store is held by the open sheet.
        run.Buy("gems_small", 120);
        EXPECT_TRUE(run.listener.deliveries.empty()) << "the store waits for the player";
        ASSERT_TRUE(answer);
        // True lets the configured outcome happen, here a completed purchase with one delivery.
        // False ends it as a failure without one.
        answer(confirm);
        run.tw.Frames(2);
        EXPECT_EQ(run.listener.deliveries.size(), confirm ? 1u : 0u);
        EXPECT_EQ(run.listener.failures.size(), confirm ? 0u : 1u);
    }
}

TEST(LedgerTest, ADamagedLedgerIsMovedAsideAndANewOneStarted) {
    engine::TempDir data("hf-ledger");
    ASSERT_TRUE(engine::files::WriteAllTextAtomic(data.Sub("purchases.db"), std::string(4096, 'x')));
    engine::log::Capture capture;
    auto ledger = Purchasing::Ledger::Open(data.Sub("purchases.db"));
    // The new ledger is opened on disk at the same path, not as a temporary one in memory that
    // would be lost at exit.
    EXPECT_FALSE(ledger->inMemory());
    EXPECT_TRUE(capture.Contains(engine::LogLevel::Error, "moved aside"));
    // The damaged bytes are kept unchanged under a new name, so they can still be examined.
    EXPECT_EQ(engine::files::ReadAllText(data.Sub("purchases.db.corrupt-1")), std::string(4096, 'x'));
    Purchasing::LedgerEntry e;
    e.transactionId = "t1";
    // Quotes and a semicolon would break a statement put together from text, so the id must be
    // stored as plain data and come back exactly as it was.
    e.productId = "it's \"quoted\"; DROP TABLE transactions";
    ASSERT_TRUE(ledger->Begin(e));
    EXPECT_FALSE(ledger->Begin(e)) << "a transaction id is recorded once";
    EXPECT_TRUE(ledger->SetState("t1", TransactionState::Paid));
    // Changing the state of an id that was never begun reports false and does not create an entry.
    EXPECT_FALSE(ledger->SetState("t2", TransactionState::Paid));
    // Closes the ledger first, so what is read below comes from the file and not from the open
    // object.
    ledger.reset();
    auto reopened = Purchasing::Ledger::Open(data.Sub("purchases.db"));
    ASSERT_TRUE(reopened->Find("t1"));
    EXPECT_EQ(reopened->Find("t1")->productId, e.productId);
    EXPECT_EQ(reopened->Find("t1")->state, TransactionState::Paid);
}

}  // namespace
}  // namespace hftest
