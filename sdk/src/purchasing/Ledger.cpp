/*
 * Stores purchase transactions in an SQL table, one row for each transaction id. Open yields a
 * ledger on the given path, on a fresh file after moving a damaged one aside, or in memory as the
 * last resort. Begin adds a row, SetState changes its state, and the lookups go through Select,
 * which returns rows in the order they were begun. Failures are logged and show up as false or an
 * empty result.
 */
#include "sdk/purchasing/Ledger.h"

#include <array>
#include <cstdio>

#include "engine/core/Log.h"
#include "engine/platform/Database.h"
#include "engine/platform/Files.h"

namespace Purchasing {

namespace {

// UNIQUE on id is what makes a second Begin for the same transaction fail. seq grows with each
// insert and gives Select its order.
constexpr const char* kSchema =
    "CREATE TABLE IF NOT EXISTS transactions ("
    " seq INTEGER PRIMARY KEY AUTOINCREMENT,"
    " id TEXT NOT NULL UNIQUE,"
    " product TEXT NOT NULL,"
    " state INTEGER NOT NULL,"
    " outcome INTEGER NOT NULL,"
    " price REAL NOT NULL,"
    " currency TEXT NOT NULL,"
    " receipt TEXT NOT NULL)";

// Select reads the columns by position, r[0] to r[6], so this order and the fields of LedgerEntry
// there have to change together.
constexpr const char* kColumns = "SELECT id, product, state, outcome, price, currency, receipt FROM transactions ";

void LogError(const std::string& what) { engine::log::Error("[Purchasing] ledger: " + what); }

// A file that opens but does not take the schema counts as damaged too. Returning null destroys
// the Database object, so it is gone before Open renames the file. damaged may be null.
std::unique_ptr<engine::Database> OpenWithSchema(const std::string& path, std::string* error, bool* damaged) {
    auto db = engine::Database::Open(path, error, damaged);
    if (db && !db->ExecuteScript(kSchema, error)) {
        if (damaged) *damaged = true;
        return nullptr;
    }
    return db;
}

// Moves the damaged file (and its log files) to the first free "<path>.corrupt-<n>".
bool MoveAside(const std::string& path, std::string* where) {
    // Numbers already taken are skipped: with ".corrupt-1" present the file becomes ".corrupt-2".
    // After 999 the search gives up and Open falls back to memory.
    for (int n = 1; n < 1000; ++n) {
        std::string target = path + ".corrupt-" + std::to_string(n);
        if (engine::files::Exists(target)) continue;
        if (std::rename(path.c_str(), target.c_str()) != 0) return false;
        // The write-ahead log can hold committed data that the main file lacks, so it keeps the
        // same new name; left behind, it would lie next to the new ledger under the old name.
        for (const char* suffix : {"-wal", "-shm"})
            if (engine::files::Exists(path + suffix)) std::rename((path + suffix).c_str(), (target + suffix).c_str());
        *where = target;
        return true;
    }
    return false;
}

// A number outside the enum reads as Failed rather than as an invalid state. The bound relies on
// Failed being the last enumerator: a state added after it would read back as Failed until the
// bound is moved.
TransactionState StateOf(std::int64_t v) {
    if (v < 0 || v > static_cast<int>(TransactionState::Failed)) return TransactionState::Failed;
    return static_cast<TransactionState>(v);
}

// The same guard for outcomes, with Pending as the last enumerator and Fail as the answer for
// unknown numbers.
PurchaseOutcome OutcomeOf(std::int64_t v) {
    if (v < 0 || v > static_cast<int>(PurchaseOutcome::Pending)) return PurchaseOutcome::Fail;
    return static_cast<PurchaseOutcome>(v);
}

}  // namespace

const char* ToString(TransactionState state) {
    switch (state) {
        case TransactionState::Started: return "Started";
        case TransactionState::Paid: return "Paid";
        case TransactionState::Deferred: return "Deferred";
        case TransactionState::Finished: return "Finished";
        case TransactionState::Cancelled: return "Cancelled";
        case TransactionState::Failed: return "Failed";
    }
    // Reached only by a value outside the enum. The switch has no default, so compilers can warn
    // when a new state has no case.
    return "Failed";
}

std::unique_ptr<Ledger> Ledger::Open(const std::string& path) {
    std::string error;
    bool damaged = false;
    auto db = OpenWithSchema(path, &error, &damaged);
    // Only damage leads to moving the file; one that cannot be opened for another reason stays
    // where it is. The second attempt passes no damaged flag, so the move is tried once.
    if (!db && damaged) {
        std::string where;
        if (MoveAside(path, &where)) {
            LogError(error + "; moved aside as '" + where + "', a new ledger is started");
            db = OpenWithSchema(path, &error, nullptr);
        }
    }
    if (db) return std::unique_ptr<Ledger>(new Ledger(std::move(db), false));
    LogError(error + "; purchases of this run are kept in memory only");
    // If even this fails db_ is null, which is why Begin, SetState and Select test it. The caller
    // still gets a Ledger object.
    db = OpenWithSchema(":memory:", &error, nullptr);
    return std::unique_ptr<Ledger>(new Ledger(std::move(db), true));
}

Ledger::Ledger(std::unique_ptr<engine::Database> db, bool inMemory) : db_(std::move(db)), inMemory_(inMemory) {}

Ledger::~Ledger() = default;

// Inserts and never overwrites: with an id already present it returns false and the old row stays.
// The values must follow the order of the column list.
bool Ledger::Begin(const LedgerEntry& e) {
    const std::array<engine::DbValue, 7> values{
        e.transactionId, e.productId, static_cast<std::int64_t>(e.state),
        static_cast<std::int64_t>(e.outcome), e.price, e.currency, e.receipt};
    std::string error;
    if (db_ && db_->Execute("INSERT INTO transactions (id, product, state, outcome, price, currency, receipt)"
                            " VALUES (?, ?, ?, ?, ?, ?, ?)",
                            values, &error))
        return true;
    LogError("cannot record transaction " + e.transactionId + ": " + error);
    return false;
}

bool Ledger::SetState(std::string_view transactionId, TransactionState state) {
    const std::array<engine::DbValue, 2> values{static_cast<std::int64_t>(state), std::string(transactionId)};
    std::string error;
    // An UPDATE that matches no row is no SQL error, so the count of changed rows reveals an
    // unknown id; error is then empty and the message says so. The old state is not examined, so
    // which moves are allowed is up to the caller.
    if (db_ && db_->Execute("UPDATE transactions SET state = ? WHERE id = ?", values, &error) && db_->changes() == 1)
        return true;
    LogError("cannot move transaction " + std::string(transactionId) + " to " + ToString(state) +
             (error.empty() ? ": no such transaction" : ": " + error));
    return false;
}

// where becomes part of the SQL text and must contain exactly one "?", to which value is bound as
// text. An empty result can mean no match or a failed query; only the log tells them apart.
std::vector<LedgerEntry> Ledger::Select(std::string_view where, std::string_view value) const {
    std::vector<LedgerEntry> out;
    if (!db_) return out;
    const std::array<engine::DbValue, 1> values{std::string(value)};
    std::string error;
    auto rows = db_->Query(std::string(kColumns) + std::string(where) + " ORDER BY seq", values, &error);
    if (!rows) {
        LogError(error);
        return out;
    }
    for (const auto& r : *rows) {
        out.push_back(LedgerEntry{engine::DbText(r[0]), engine::DbText(r[1]), StateOf(engine::DbInt(r[2])),
                                  OutcomeOf(engine::DbInt(r[3])), engine::DbReal(r[4]), engine::DbText(r[5]),
                                  engine::DbText(r[6])});
    }
    return out;
}

std::optional<LedgerEntry> Ledger::Find(std::string_view transactionId) const {
    auto found = Select("WHERE id = ?", transactionId);
    if (found.empty()) return std::nullopt;
    // The id is unique, so there is at most one row.
    return found.front();
}

std::vector<LedgerEntry> Ledger::InState(TransactionState state) const {
    // Select binds text, so the state travels as digits and is cast back to a number in SQL.
    return Select("WHERE state = CAST(? AS INTEGER)", std::to_string(static_cast<int>(state)));
}

// One finished transaction is enough, whatever later ones for the product did. After a failed
// query the answer is false as well.
bool Ledger::HasFinished(std::string_view productId) const {
    for (const auto& e : Select("WHERE product = ?", productId))
        if (e.state == TransactionState::Finished) return true;
    return false;
}

}  // namespace Purchasing
