#pragma once
// The store's record of every transaction, in an SQLite database in the data folder
// ("purchases.db"). Each step of a purchase is committed before the store acts on it, so a
// killed game restarts with every purchase in the state it had reached:
//
//   Started  --payment taken-->  Paid  --game answered Complete-->  Finished
//      |                          ^  \--game answered Pending: stays Paid, delivered at every start
//      +--payment waits----> Deferred (approved at the next start, then Paid)
//      +--cancelled / declined--> Cancelled / Failed
//
// A Started purchase found at start had its outcome decided when it began (the store's own
// process goes on without the game); the store applies it then. A Paid one is delivered again.
//
// A damaged database is moved aside as "purchases.db.corrupt-<n>" (logged as an error) and a
// fresh one started; when no file can be used, the ledger lives in memory for this run.

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "sdk/purchasing/StoreSettings.h"

namespace engine {
class Database;
}

namespace Purchasing {

enum class TransactionState : int { Started = 0, Paid = 1, Deferred = 2, Finished = 3, Cancelled = 4, Failed = 5 };

const char* ToString(TransactionState state);

struct LedgerEntry {
    std::string transactionId;
    std::string productId;
    TransactionState state = TransactionState::Started;
    // Decided when the purchase started.
    PurchaseOutcome outcome = PurchaseOutcome::Complete;
    double price = 0.0;
    std::string currency;
    // The store's receipt (JSON text), which carries the secret purchase token.
    std::string receipt;
};

class Ledger {
public:
    static constexpr std::string_view kFileName = "purchases.db";

    // Opens the ledger at PATH (see the header comment for damaged files).
    static std::unique_ptr<Ledger> Open(const std::string& path);
    ~Ledger();
    Ledger(const Ledger&) = delete;
    Ledger& operator=(const Ledger&) = delete;

    // Records a new Started transaction. False when it could not be written: the purchase must
    // not go ahead.
    bool Begin(const LedgerEntry& entry);
    // Moves TRANSACTIONID to STATE. False when the write failed or no such transaction exists.
    bool SetState(std::string_view transactionId, TransactionState state);

    std::optional<LedgerEntry> Find(std::string_view transactionId) const;
    // Transactions in STATE, oldest first.
    std::vector<LedgerEntry> InState(TransactionState state) const;
    // Whether a Finished transaction of PRODUCTID exists.
    bool HasFinished(std::string_view productId) const;
    bool inMemory() const { return inMemory_; }

private:
    Ledger(std::unique_ptr<engine::Database> db, bool inMemory);
    std::vector<LedgerEntry> Select(std::string_view where, std::string_view value) const;

    std::unique_ptr<engine::Database> db_;
    bool inMemory_ = false;
};

}  // namespace Purchasing
