#pragma once
// The SQLite side of the preferences store: one connection, one table, cached statements.
// Not thread-safe on its own; the store serialises calls under its lock.

#include <cstdint>
#include <functional>
#include <string>

struct sqlite3;
struct sqlite3_stmt;

namespace engine::prefs {

struct Row {
    int type = 0;
    std::int64_t integer = 0;
    double real = 0.0;
    bool isNull = false;
    std::string text;
};

class Database {
public:
    Database() = default;
    ~Database();
    Database(const Database&) = delete;
    Database& operator=(const Database&) = delete;

    // Opens or creates the database at PATH (":memory:" for one in memory) and prepares it.
    // On failure the connection is closed, ERROR says why, and DAMAGED tells whether the file
    // itself is at fault (unreadable as a store) rather than a passing condition (busy, full,
    // out of memory, I/O).
    bool Open(const std::string& path, std::string* error, bool* damaged = nullptr);
    void Close();
    bool isOpen() const { return db_ != nullptr; }
    // The path in quotes, for log lines.
    std::string describe() const;

    // Calls VISIT with every stored row, in key order. False on a read error (ERROR set).
    bool ForEach(const std::function<void(const std::string& key, Row& row)>& visit,
                 std::string* error) const;
    bool SetInt(const std::string& key, std::int64_t value, std::string* error);
    bool SetFloat(const std::string& key, double value, std::string* error);
    bool SetText(const std::string& key, const std::string& value, std::string* error);
    bool Delete(const std::string& key, std::string* error);
    bool DeleteAll(std::string* error);
    // Copies the write-ahead log into the database file and empties it.
    bool Checkpoint(std::string* error);

private:
    bool Prepare(std::string* error, int* code);
    bool Set(const std::string& key, int type, std::string* error,
             int (*bindValue)(sqlite3_stmt*, const void*), const void* value);
    bool Done(sqlite3_stmt* stmt, std::string* error);

    sqlite3* db_ = nullptr;
    std::string path_;
    sqlite3_stmt* set_ = nullptr;
    sqlite3_stmt* delete_ = nullptr;
    sqlite3_stmt* deleteAll_ = nullptr;
};

// Opens PATH into DB, creating its folder. A damaged file is logged, moved aside as
// "<path>.corrupt-<n>" (with its log files) and replaced by a fresh store; WHY then tells where
// it went. False (WHY set) when no store on disk could be opened.
bool OpenOrRecover(const std::string& path, Database& db, std::string* why);

}  // namespace engine::prefs
