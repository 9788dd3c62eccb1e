#include "engine/platform/Database.h"

#include <sqlite3.h>

#include <string>
#include <utility>

#include "engine/platform/Files.h"

namespace engine {

// Owns the connection, so every early return in Open closes it. SQLite can hand out a connection
// even when opening fails, and that one must be closed too.
struct Database::Handle {
    sqlite3* db = nullptr;
    ~Handle() {
        if (db) sqlite3_close_v2(db);
    }
};

namespace {

std::string Describe(const std::string& path) { return "'" + path + "'"; }

void SetError(std::string* error, std::string text) {
    if (error) *error = std::move(text);
}

// Codes that say the file is not a usable database, as opposed to a passing condition.
bool IsDamage(int rc) {
    // Extended codes keep the primary code in the low byte: SQLITE_CORRUPT_INDEX is 779, and 779 &
    // 0xff is 11, SQLITE_CORRUPT.
    int primary = rc & 0xff;
    return primary == SQLITE_NOTADB || primary == SQLITE_CORRUPT;
}

bool Bind(sqlite3_stmt* stmt, std::span<const DbValue> params) {
    for (std::size_t i = 0; i < params.size(); ++i) {
        // SQLite numbers parameters from 1, so params[0] goes to index 1.
        int index = static_cast<int>(i) + 1;
        int rc = std::visit(
            [&](const auto& v) -> int {
                using T = std::decay_t<decltype(v)>;
                // The branch is picked at compile time for each variant alternative.
                // SQLITE_TRANSIENT makes SQLite copy the text, so the caller's string need not
                // outlive the call.
                if constexpr (std::is_same_v<T, std::nullptr_t>)
                    return sqlite3_bind_null(stmt, index);
                else if constexpr (std::is_same_v<T, std::int64_t>)
                    return sqlite3_bind_int64(stmt, index, v);
                else if constexpr (std::is_same_v<T, double>)
                    return sqlite3_bind_double(stmt, index, v);
                else
                    return sqlite3_bind_text(stmt, index, v.data(), static_cast<int>(v.size()),
                                             SQLITE_TRANSIENT);
            },
            params[i]);
        if (rc != SQLITE_OK) return false;
    }
    return true;
}

DbValue Column(sqlite3_stmt* stmt, int column) {
    switch (sqlite3_column_type(stmt, column)) {
        case SQLITE_INTEGER:
            return static_cast<std::int64_t>(sqlite3_column_int64(stmt, column));
        case SQLITE_FLOAT:
            return sqlite3_column_double(stmt, column);
        case SQLITE_NULL:
            return nullptr;
        default: {
            // The text is fetched before the size because fetching may convert the value, and the
            // size must describe the converted form. Blobs take this path too; using the size
            // keeps embedded NUL bytes.
            const auto* text = reinterpret_cast<const char*>(sqlite3_column_text(stmt, column));
            int size = sqlite3_column_bytes(stmt, column);
            return std::string(text ? text : "", static_cast<std::size_t>(size));
        }
    }
}

// Prepares SQL, binds PARAMS and steps it to the end, handing each row to ROW (when given).
bool Run(sqlite3* db, const std::string& path, std::string_view sql, std::span<const DbValue> params,
         std::vector<DbRow>* rows, std::string* error) {
    sqlite3_stmt* stmt = nullptr;
    // Only the first statement of the text is compiled, since no tail pointer is taken. Several
    // statements need ExecuteScript.
    int rc = sqlite3_prepare_v2(db, sql.data(), static_cast<int>(sql.size()), &stmt, nullptr);
    // Reads the message before finalizing, while it still describes the failed call. After a
    // failed prepare stmt is null, which sqlite3_finalize accepts.
    auto fail = [&](const char* what) {
        SetError(error, std::string(what) + " on " + Describe(path) + ": " + sqlite3_errmsg(db));
        sqlite3_finalize(stmt);
        return false;
    };
    if (rc != SQLITE_OK) return fail("prepare");
    if (!stmt) return true;  // only whitespace or a comment
    // SQLite treats unbound parameters as NULL, so without this check a missing value would be
    // stored silently.
    if (static_cast<std::size_t>(sqlite3_bind_parameter_count(stmt)) != params.size()) {
        SetError(error, "statement on " + Describe(path) + " expects " +
                            std::to_string(sqlite3_bind_parameter_count(stmt)) + " values, got " +
                            std::to_string(params.size()));
        sqlite3_finalize(stmt);
        return false;
    }
    if (!Bind(stmt, params)) return fail("bind");
    while ((rc = sqlite3_step(stmt)) == SQLITE_ROW) {
        // Without a row list the statement is still stepped to its end, so its full effect takes
        // place.
        if (!rows) continue;
        DbRow row;
        int columns = sqlite3_column_count(stmt);
        row.reserve(static_cast<std::size_t>(columns));
        for (int c = 0; c < columns; ++c) row.push_back(Column(stmt, c));
        rows->push_back(std::move(row));
    }
    if (rc != SQLITE_DONE) return fail("step");
    sqlite3_finalize(stmt);
    return true;
}

}  // namespace

std::unique_ptr<Database> Database::Open(const std::string& path, std::string* error, bool* damaged) {
    if (damaged) *damaged = false;
    std::size_t slash = path.find_last_of('/');
    // "data/x/a.db" creates "data/x"; "a.db" and "/a.db" have no folder to create.
    if (slash != std::string::npos && slash > 0 && !files::CreateDirectories(path.substr(0, slash))) {
        SetError(error, "cannot create the folder of " + Describe(path));
        return nullptr;
    }
    auto handle = std::make_unique<Handle>();
    // Must be asked before opening, because SQLITE_OPEN_CREATE may create the file. Only a file
    // that was already there can be reported as damaged.
    bool existed = files::Exists(path);
    auto fail = [&](int rc, const char* what) -> std::unique_ptr<Database> {
        SetError(error, std::string(what) + " " + Describe(path) + ": " +
                            (handle->db ? sqlite3_errmsg(handle->db) : sqlite3_errstr(rc)));
        if (damaged) *damaged = existed && IsDamage(rc);
        return nullptr;
    };
    // NOMUTEX turns off SQLite's own locking of the connection, so two threads must not use one
    // Database at the same time.
    int rc = sqlite3_open_v2(path.c_str(), &handle->db,
                             SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE | SQLITE_OPEN_NOMUTEX, nullptr);
    if (rc != SQLITE_OK) return fail(rc, "open");
    sqlite3_extended_result_codes(handle->db, 1);
    // Waits up to 2000 ms for another connection's lock before giving up with SQLITE_BUSY.
    sqlite3_busy_timeout(handle->db, 2000);
    // FULL syncs every commit: these records stand for money, and a commit that returned must
    // survive even a power cut. The cost (one fsync per purchase step) does not matter here.
    const char* const setup[] = {"PRAGMA journal_mode=WAL", "PRAGMA synchronous=FULL", "PRAGMA quick_check"};
    for (const char* sql : setup) {
        std::vector<DbRow> rows;
        std::string why;
        if (!Run(handle->db, path, sql, {}, &rows, &why)) {
            // Run reports only success or failure, so the code for the damage test is read back
            // from the connection.
            rc = sqlite3_errcode(handle->db);
            return fail(rc, "open");
        }
        // quick_check can run to its end and still find problems, which it returns as rows; a
        // sound file gives the single row "ok".
        if (std::string_view(sql) == "PRAGMA quick_check" &&
            (rows.empty() || DbText(rows.front().front()) != "ok")) {
            SetError(error, "integrity check of " + Describe(path) + " failed");
            if (damaged) *damaged = existed;
            return nullptr;
        }
    }
    return std::unique_ptr<Database>(new Database(std::move(handle), path));
}

Database::Database(std::unique_ptr<Handle> handle, std::string path)
    : handle_(std::move(handle)), path_(std::move(path)) {}

Database::~Database() = default;

bool Database::Execute(std::string_view sql, std::span<const DbValue> params, std::string* error) {
    return Run(handle_->db, path_, sql, params, nullptr, error);
}

bool Database::ExecuteScript(std::string_view sql, std::string* error) {
    // sqlite3_exec needs a terminating NUL, which a string_view does not promise.
    std::string text(sql);
    char* message = nullptr;
    int rc = sqlite3_exec(handle_->db, text.c_str(), nullptr, nullptr, &message);
    if (rc == SQLITE_OK) return true;
    SetError(error, "script on " + Describe(path_) + ": " + (message ? message : sqlite3_errstr(rc)));
    sqlite3_free(message);
    return false;
}

std::optional<std::vector<DbRow>> Database::Query(std::string_view sql, std::span<const DbValue> params,
                                                  std::string* error) const {
    std::vector<DbRow> rows;
    if (!Run(handle_->db, path_, sql, params, &rows, error)) return std::nullopt;
    return rows;
}

bool Database::Transaction(const std::function<bool()>& work, std::string* error) {
    // IMMEDIATE takes the write lock now, so a busy database fails before the work has run. SQLite
    // does not nest BEGIN, so a Transaction inside another returns false without calling its work.
    if (!ExecuteScript("BEGIN IMMEDIATE", error)) return false;
    bool ok = false;
    try {
        ok = work();
    } catch (...) {
        ExecuteScript("ROLLBACK");
        throw;
    }
    if (ok && ExecuteScript("COMMIT", error)) return true;
    // A failed COMMIT has already filled in the error, so this text is only for work that returned
    // false.
    if (!ok) SetError(error, "transaction on " + Describe(path_) + " was abandoned");
    // Also needed after a failed COMMIT, which can leave the transaction open and make the next
    // BEGIN fail.
    ExecuteScript("ROLLBACK");
    return false;
}

int Database::changes() const { return sqlite3_changes(handle_->db); }

// Does not convert: a stored 3.0 gives the fallback here, whereas DbReal turns an integer 3 into
// 3.0.
std::int64_t DbInt(const DbValue& value, std::int64_t fallback) {
    if (const auto* v = std::get_if<std::int64_t>(&value)) return *v;
    return fallback;
}

double DbReal(const DbValue& value, double fallback) {
    if (const auto* v = std::get_if<double>(&value)) return *v;
    if (const auto* v = std::get_if<std::int64_t>(&value)) return static_cast<double>(*v);
    return fallback;
}

std::string DbText(const DbValue& value, std::string fallback) {
    if (const auto* v = std::get_if<std::string>(&value)) return *v;
    return fallback;
}

}  // namespace engine
