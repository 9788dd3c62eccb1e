#pragma once
// A small SQLite database in a file, for records that must survive a killed process exactly as
// they were committed (the purchase ledger). Statements take their values as bound parameters
// only: outside text never becomes SQL.
//
// Durability: write-ahead log with synchronous=FULL, so a statement or transaction that returned
// true is on disk even if the process is killed (or the machine stops) right after. Every
// Execute outside Transaction is its own committed transaction.
//
// Errors never throw: every call answers false or nullopt and, when asked, the reason in ERROR
// (SQLite's message and the file). Not thread-safe; one owner thread.

#include <cstddef>
#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

namespace engine {

// A column value or a bound parameter: SQL NULL, integer, real or text.
using DbValue = std::variant<std::nullptr_t, std::int64_t, double, std::string>;
using DbRow = std::vector<DbValue>;

class Database {
public:
    // Opens or creates the database at PATH, creating its folder. Null on failure, with the
    // reason in ERROR and DAMAGED (when given) true when the file exists but is no database
    // (the caller decides whether to move it aside).
    static std::unique_ptr<Database> Open(const std::string& path, std::string* error = nullptr,
                                          bool* damaged = nullptr);
    ~Database();
    Database(const Database&) = delete;
    Database& operator=(const Database&) = delete;

    // Runs one statement with PARAMS bound to its "?" placeholders in order.
    bool Execute(std::string_view sql, std::span<const DbValue> params = {}, std::string* error = nullptr);
    // Runs several statements without parameters (schema set-up).
    bool ExecuteScript(std::string_view sql, std::string* error = nullptr);
    // Every row of one statement, columns in select order.
    std::optional<std::vector<DbRow>> Query(std::string_view sql, std::span<const DbValue> params = {},
                                            std::string* error = nullptr) const;
    // Runs WORK in one transaction: committed when WORK answers true, rolled back otherwise or
    // when the commit fails. Not nestable.
    bool Transaction(const std::function<bool()>& work, std::string* error = nullptr);

    // Rows changed by the last Execute.
    int changes() const;
    const std::string& path() const { return path_; }

    struct Handle;

private:
    Database(std::unique_ptr<Handle> handle, std::string path);
    std::unique_ptr<Handle> handle_;
    std::string path_;
};

// Readers for a column value: the value, or FALLBACK when the column holds another kind.
std::int64_t DbInt(const DbValue& value, std::int64_t fallback = 0);
double DbReal(const DbValue& value, double fallback = 0.0);
std::string DbText(const DbValue& value, std::string fallback = "");

}  // namespace engine
