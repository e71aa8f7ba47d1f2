#pragma once

#include <filesystem>
#include <memory>
#include <stdexcept>

#include "platform/preference_store.h"

struct sqlite3;
struct sqlite3_stmt;

namespace fennick {

/// A failure of the preferences' database.
class DatabaseError : public std::runtime_error {
public:
    DatabaseError(const std::string& message, bool damaged) : std::runtime_error(message), damaged(damaged) {}

    /// The fault lies in the file's bytes, not in the disk or its permissions.
    bool damaged;
};

/// The SQLite side of `PreferenceStore`: one table of keys and values. Every failure raises a `DatabaseError`.
class Database {
public:
    enum class Access { ReadWrite, ReadOnly };

    Database(const std::filesystem::path& file, Access access);

    /// Checks the file and reads all of it, changing nothing.
    PreferenceStore::Values Load();
    void PrepareForWriting();
    /// Makes the file agree with `values` on these keys: on all of them, or on none.
    void Store(const std::set<std::string>& keys, const PreferenceStore::Values& values);

private:
    using Statement = std::unique_ptr<sqlite3_stmt, int (*)(sqlite3_stmt*)>;

    Statement Prepare(const char* sql);
    /// True when it has produced a row.
    bool Step(const Statement& statement);
    void Execute(const char* sql) { Step(Prepare(sql)); }
    void StoreOne(const std::string& key, const PreferenceStore::Value* value);
    void Check(int result);

    std::unique_ptr<sqlite3, int (*)(sqlite3*)> connection;
};

}  // namespace fennick
