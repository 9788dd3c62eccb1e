#include "platform/prefs/Database.h"

#include <sqlite3.h>

#include <cstdio>

#include "engine/core/Log.h"
#include "engine/platform/Files.h"

namespace engine::prefs {
namespace {

constexpr const char* kSchema =
    "CREATE TABLE IF NOT EXISTS prefs ("
    " key TEXT PRIMARY KEY NOT NULL,"
    " type INTEGER NOT NULL,"
    " value"
    ") WITHOUT ROWID";

// Resets a cached statement when the call that used it ends, whatever way it ends.
class Use {
public:
    explicit Use(sqlite3_stmt* stmt) : stmt_(stmt) {}
    ~Use() {
        sqlite3_reset(stmt_);
        sqlite3_clear_bindings(stmt_);
    }
    Use(const Use&) = delete;
    Use& operator=(const Use&) = delete;

private:
    sqlite3_stmt* stmt_;
};

void Bind(sqlite3_stmt* stmt, int index, const std::string& text) {
    // The text outlives the statement's use (reset before returning), so no copy is needed.
    sqlite3_bind_text(stmt, index, text.data(), static_cast<int>(text.size()), SQLITE_STATIC);
}

// Primary codes for conditions that pass: the file is fine, the moment is not.
bool IsPassing(int code) {
    switch (code & 0xff) {
        case SQLITE_BUSY:
        case SQLITE_LOCKED:
        case SQLITE_NOMEM:
        case SQLITE_FULL:
        case SQLITE_IOERR:
        case SQLITE_INTERRUPT: return true;
        default: return false;
    }
}

std::string ParentOf(const std::string& path) {
    auto slash = path.find_last_of('/');
    if (slash == std::string::npos || slash == 0) return "";
    return path.substr(0, slash);
}

// Renames PATH (and its log files) to the first free "<path>.corrupt-<n>"; "" on failure.
std::string MoveAside(const std::string& path, std::string* error) {
    std::string dest;
    for (int n = 1;; ++n) {
        dest = path + ".corrupt-" + std::to_string(n);
        if (!files::Exists(dest)) break;
    }
    if (std::rename(path.c_str(), dest.c_str()) != 0) {
        *error = "cannot move '" + path + "' to '" + dest + "'";
        return "";
    }
    // The log belongs to the damaged file: left in place it would be replayed into the fresh one.
    for (const char* suffix : {"-wal", "-shm"}) {
        std::string side = path + suffix;
        if (files::Exists(side) && std::rename(side.c_str(), (dest + suffix).c_str()) != 0)
            log::Error("Preferences: cannot move '" + side + "' aside");
    }
    return dest;
}

}  // namespace

Database::~Database() { Close(); }

void Database::Close() {
    for (sqlite3_stmt** stmt : {&set_, &delete_, &deleteAll_}) {
        sqlite3_finalize(*stmt);
        *stmt = nullptr;
    }
    if (db_) sqlite3_close_v2(db_);
    db_ = nullptr;
}

std::string Database::describe() const {
    return path_ == ":memory:" ? std::string("the store in memory") : "'" + path_ + "'";
}

bool Database::Open(const std::string& path, std::string* error, bool* damaged) {
    Close();
    path_ = path;
    int code = SQLITE_OK;
    bool ok = Prepare(error, &code);
    if (!ok) {
        Close();
        bool isFile = path != ":memory:" && files::Exists(path);
        if (damaged) *damaged = isFile && !IsPassing(code);
    }
    return ok;
}

bool Database::Prepare(std::string* error, int* code) {
    auto fail = [&](int rc, const std::string& what) {
        *code = rc;
        *error = what + ": " + (db_ ? sqlite3_errmsg(db_) : sqlite3_errstr(rc));
        return false;
    };
    int rc = sqlite3_open_v2(path_.c_str(), &db_,
                             SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE | SQLITE_OPEN_NOMUTEX,
                             nullptr);
    if (rc != SQLITE_OK) return fail(rc, "open");
    sqlite3_extended_result_codes(db_, 1);
    sqlite3_busy_timeout(db_, 2000);

    // WAL keeps every commit durable against a killed process at the cost of one append;
    // synchronous=NORMAL skips the fsync per commit, which only a power cut could undo.
    std::string mode;
    auto collect = [](void* out, int, char** values, char**) {
        if (values[0]) *static_cast<std::string*>(out) = values[0];
        return 0;
    };
    rc = sqlite3_exec(db_, "PRAGMA journal_mode=WAL", collect, &mode, nullptr);
    if (rc != SQLITE_OK) return fail(rc, "journal mode");
    if (path_ != ":memory:" && mode != "wal")
        log::Warning("Preferences: " + describe() + " runs in journal mode '" + mode +
                     "', not WAL");
    rc = sqlite3_exec(db_, "PRAGMA synchronous=NORMAL", nullptr, nullptr, nullptr);
    if (rc != SQLITE_OK) return fail(rc, "synchronous mode");

    std::string check;
    rc = sqlite3_exec(db_, "PRAGMA quick_check", collect, &check, nullptr);
    if (rc != SQLITE_OK) return fail(rc, "integrity check");
    if (check != "ok") {
        *code = SQLITE_CORRUPT;
        *error = "integrity check: " + check;
        return false;
    }
    rc = sqlite3_exec(db_, kSchema, nullptr, nullptr, nullptr);
    if (rc != SQLITE_OK) return fail(rc, "create table");

    const std::pair<sqlite3_stmt**, const char*> statements[] = {
        {&set_, "INSERT OR REPLACE INTO prefs (key, type, value) VALUES (?1, ?2, ?3)"},
        {&delete_, "DELETE FROM prefs WHERE key = ?1"},
        {&deleteAll_, "DELETE FROM prefs"},
    };
    for (auto [stmt, sql] : statements) {
        rc = sqlite3_prepare_v3(db_, sql, -1, SQLITE_PREPARE_PERSISTENT, stmt, nullptr);
        if (rc != SQLITE_OK) return fail(rc, std::string("prepare '") + sql + "'");
    }
    return true;
}

bool Database::ForEach(const std::function<void(const std::string& key, Row& row)>& visit,
                       std::string* error) const {
    sqlite3_stmt* stmt = nullptr;
    int rc = sqlite3_prepare_v2(db_, "SELECT key, type, value FROM prefs ORDER BY key", -1, &stmt,
                                nullptr);
    Row row;
    std::string key;
    while (rc == SQLITE_OK || rc == SQLITE_ROW) {
        rc = sqlite3_step(stmt);
        if (rc != SQLITE_ROW) break;
        const void* keyBytes = sqlite3_column_blob(stmt, 0);
        key.assign(keyBytes ? static_cast<const char*>(keyBytes) : "",
                   static_cast<std::size_t>(sqlite3_column_bytes(stmt, 0)));
        row.type = sqlite3_column_int(stmt, 1);
        int valueType = sqlite3_column_type(stmt, 2);
        row.isNull = valueType == SQLITE_NULL;
        row.integer = sqlite3_column_int64(stmt, 2);
        row.real = sqlite3_column_double(stmt, 2);
        row.text.clear();
        if (valueType == SQLITE_TEXT || valueType == SQLITE_BLOB) {
            const void* text = valueType == SQLITE_TEXT
                                   ? static_cast<const void*>(sqlite3_column_text(stmt, 2))
                                   : sqlite3_column_blob(stmt, 2);
            row.text.assign(static_cast<const char*>(text ? text : ""),
                            static_cast<std::size_t>(sqlite3_column_bytes(stmt, 2)));
        }
        visit(key, row);
    }
    bool ok = rc == SQLITE_DONE;
    if (!ok) *error = sqlite3_errmsg(db_);
    sqlite3_finalize(stmt);
    return ok;
}

bool Database::Done(sqlite3_stmt* stmt, std::string* error) {
    if (sqlite3_step(stmt) == SQLITE_DONE) return true;
    *error = sqlite3_errmsg(db_);
    return false;
}

bool Database::Set(const std::string& key, int type, std::string* error,
                   int (*bindValue)(sqlite3_stmt*, const void*), const void* value) {
    Use use(set_);
    Bind(set_, 1, key);
    sqlite3_bind_int(set_, 2, type);
    bindValue(set_, value);
    return Done(set_, error);
}

bool Database::SetInt(const std::string& key, std::int64_t value, std::string* error) {
    return Set(key, 0, error, [](sqlite3_stmt* s, const void* v) {
        return sqlite3_bind_int64(s, 3, *static_cast<const std::int64_t*>(v));
    }, &value);
}

bool Database::SetFloat(const std::string& key, double value, std::string* error) {
    return Set(key, 1, error, [](sqlite3_stmt* s, const void* v) {
        return sqlite3_bind_double(s, 3, *static_cast<const double*>(v));
    }, &value);
}

bool Database::SetText(const std::string& key, const std::string& value, std::string* error) {
    return Set(key, 2, error, [](sqlite3_stmt* s, const void* v) {
        Bind(s, 3, *static_cast<const std::string*>(v));
        return SQLITE_OK;
    }, &value);
}

bool Database::Delete(const std::string& key, std::string* error) {
    Use use(delete_);
    Bind(delete_, 1, key);
    return Done(delete_, error);
}

bool Database::DeleteAll(std::string* error) {
    Use use(deleteAll_);
    return Done(deleteAll_, error);
}

bool Database::Checkpoint(std::string* error) {
    int rc = sqlite3_wal_checkpoint_v2(db_, nullptr, SQLITE_CHECKPOINT_TRUNCATE, nullptr, nullptr);
    if (rc == SQLITE_OK) return true;
    *error = sqlite3_errmsg(db_);
    return false;
}

bool OpenOrRecover(const std::string& path, Database& db, std::string* why) {
    if (path.empty()) {
        *why = "no path given";
        return false;
    }
    std::string parent = ParentOf(path);
    if (!parent.empty() && !files::CreateDirectories(parent)) {
        *why = "cannot create the folder '" + parent + "'";
        return false;
    }
    std::string error;
    bool damaged = false;
    if (db.Open(path, &error, &damaged)) {
        why->clear();
        return true;
    }
    log::Error("Preferences: cannot open '" + path + "': " + error);
    if (!damaged) {
        *why = "cannot open '" + path + "': " + error;
        return false;
    }
    std::string dest = MoveAside(path, &error);
    if (dest.empty()) {
        *why = error;
        return false;
    }
    log::Error("Preferences: moved the damaged store '" + path + "' to '" + dest +
               "'; starting a fresh store");
    if (!db.Open(path, &error)) {
        *why = "cannot open a fresh store at '" + path + "': " + error;
        return false;
    }
    *why = "the damaged store was moved to '" + dest + "'";
    return true;
}

}  // namespace engine::prefs
