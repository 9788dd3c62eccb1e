// A game killed (SIGKILL) at any point of a purchase gets it granted exactly once after the
// restart. Each case buys a pack of 100 diamonds and 500 coins in a child process that kills
// itself at one step; the parent then starts the game again over the same data folder.

#include <gtest/gtest.h>
#include <sys/wait.h>
#include <unistd.h>

#include <csignal>

#include "StoreHarness.h"
#include "core/data/PlayerData.h"
#include "economy/purchases/PurchaseGrantJournal.h"
#include "engine/platform/Preferences.h"

namespace hftest {
namespace {

using Controller::PurchaseGrant;
using Controller::PurchaseGrantJournal;
using Datas::PlayerData;
using Step = PurchaseGrantJournal::Step;

enum class KillAt {
    PurchaseStarted,    // the ledger holds it Started; the store has not answered
    Delivered,          // paid, at the start of the game's grant
    IntentWritten,      // the grant's intent is committed
    DiamondsApplied,    // one of the two changes is applied
    CoinsApplied,       // both applied, the transaction not yet recorded as granted
    Granted,            // recorded as granted, the intent still there
    IntentCleared,      // grant finished, the store not yet told Complete
    Finished,           // everything done
};

struct Case {
    const char* name;
    KillAt at;
    // Deliveries after the restart that make a grant / that find it already granted.
    int grantsAfterRestart;
    int redeliveries;
};

const Case kCases[] = {
    {"purchase started", KillAt::PurchaseStarted, 1, 1},
    {"delivered", KillAt::Delivered, 1, 1},
    {"intent written", KillAt::IntentWritten, 0, 1},
    {"diamonds applied", KillAt::DiamondsApplied, 0, 1},
    {"coins applied", KillAt::CoinsApplied, 0, 1},
    {"granted", KillAt::Granted, 0, 1},
    {"intent cleared", KillAt::IntentCleared, 0, 1},
    {"finished", KillAt::Finished, 0, 0},
};

// The game's side as the controller does it: finish an interrupted grant at start-up, then grant
// each delivery through the journal and answer Complete.
struct Game {
    explicit Game(const engine::TempDir& data)
        : prefs(engine::PreferencesStore::Open(data.Sub("prefs.db"))), run(data, SmallShop()) {
        engine::PlayerPrefs::Use(prefs.get());
        PurchaseGrantJournal::Recover();
        run.listener.onDelivery = [this](const Purchasing::Product& p) {
            if (onDelivery) onDelivery();
            PurchaseGrant pack;
            pack.Int("Diamond", PlayerData::Diamond(), PlayerData::Diamond() + 100, &PlayerData::SetDiamond)
                .Int("Coin", PlayerData::Coin(), PlayerData::Coin() + 500, &PlayerData::SetCoin);
            if (PurchaseGrantJournal::Grant(p.transactionID, pack)) ++grants;
            if (onAnswer) onAnswer();
            return Purchasing::PurchaseProcessingResult::Complete;
        };
    }
    ~Game() { engine::PlayerPrefs::Use(nullptr); }

    std::unique_ptr<engine::PreferencesStore> prefs;
    StoreRun run;
    int grants = 0;
    std::function<void()> onDelivery;
    std::function<void()> onAnswer;
};

[[noreturn]] void Die() {
    std::raise(SIGKILL);
    ::_exit(4);
}

// The child: buys the pack and dies at AT. Exit codes other than the kill mean a broken setup.
[[noreturn]] void PlayAndDie(const engine::TempDir& data, KillAt at) {
    Game game(data);
    if (game.prefs->inMemory()) ::_exit(3);
    int changes = 0;
    engine::Delegate<Step> watch(&game, [&](Step s) {
        if (s == Step::IntentWritten && at == KillAt::IntentWritten) Die();
        if (s == Step::ChangeApplied && ++changes == 1 && at == KillAt::DiamondsApplied) Die();
        if (s == Step::ChangeApplied && changes == 2 && at == KillAt::CoinsApplied) Die();
        if (s == Step::Granted && at == KillAt::Granted) Die();
        if (s == Step::IntentCleared && at == KillAt::IntentCleared) Die();
    });
    PurchaseGrantJournal::StepCommitted += watch;
    if (at == KillAt::Delivered) game.onDelivery = [] { Die(); };
    game.run.Start();
    if (!game.run.store.initialized()) ::_exit(5);
    game.run.store.InitiatePurchase(game.run.Product("gems_small"));
    if (at == KillAt::PurchaseStarted) Die();
    game.run.tw.Frames(60);
    if (at == KillAt::Finished && game.grants == 1) Die();
    ::_exit(6);
}

TEST(PurchaseInterruptionTest, AKilledPurchaseIsGrantedExactlyOnceAfterTheRestart) {
    for (const auto& c : kCases) {
        SCOPED_TRACE(c.name);
        engine::TempDir data("hf-kill");
        std::fflush(nullptr);
        pid_t child = ::fork();
        ASSERT_GE(child, 0);
        if (child == 0) PlayAndDie(data, c.at);
        int status = 0;
        ASSERT_EQ(::waitpid(child, &status, 0), child);
        ASSERT_TRUE(WIFSIGNALED(status)) << "child exited with " << WEXITSTATUS(status);
        ASSERT_EQ(WTERMSIG(status), SIGKILL);

        {
            Game restarted(data);
            restarted.run.Start();
            EXPECT_EQ(restarted.grants, c.grantsAfterRestart);
            EXPECT_EQ(static_cast<int>(restarted.run.listener.deliveries.size()), c.redeliveries);
            EXPECT_EQ(PlayerData::Diamond(), 100);
            EXPECT_EQ(PlayerData::Coin(), 1500);
            auto finished = restarted.run.store.ledger().InState(Purchasing::TransactionState::Finished);
            EXPECT_EQ(finished.size(), 1u);
            EXPECT_TRUE(restarted.run.store.ledger().InState(Purchasing::TransactionState::Paid).empty());
            EXPECT_FALSE(engine::PlayerPrefs::HasKey(PurchaseGrantJournal::kIntentKey));
        }
        // And nothing more at the start after that.
        Game third(data);
        third.run.Start();
        EXPECT_EQ(third.run.listener.deliveries.size(), 0u);
        EXPECT_EQ(PlayerData::Diamond(), 100);
        EXPECT_EQ(JournalLines(data).size(), 1u) << "one receipt for the one purchase";
    }
}

}  // namespace
}  // namespace hftest
