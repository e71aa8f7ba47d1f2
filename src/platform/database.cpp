#include "platform/database.h"

#include <fmt/core.h>
#include <sqlite3.h>

#include <cmath>

namespace fennick {
namespace {

/// How long to wait for a second copy of the game that is writing.
constexpr int kBusyMilliseconds = 200;
/// The one table of a save.
constexpr std::string_view kTable = "preferences (key TEXT PRIMARY KEY, value) WITHOUT ROWID";

#ifdef __EMSCRIPTEN__
// In a browser the file lives in memory, and the browser's storage takes the whole folder between frames, never during
// a write, so its copy never has a journal beside it. The write-ahead log would need an index in memory that the page's
// file system does not share, and two files kept in step; a rollback journal needs neither, and is gone after each
// write. A page that crashes in the middle of one stores nothing more.
constexpr const char* kJournalMode = "PRAGMA journal_mode = DELETE";
#else
constexpr const char* kJournalMode = "PRAGMA journal_mode = WAL";
#endif

/// An address that reads the file without making any other beside it.
std::string ReadOnlyUri(const std::filesystem::path& file) {
    std::string uri = "file:";
    for (const unsigned char c : file.lexically_normal().string()) uri += fmt::format("%{:02x}", c);
    std::error_code ignored;
    // "immutable" would overlook the writes that are still in the log.
    return uri + (std::filesystem::exists(file.string() + "-wal", ignored) ? "?vfs=unix-none" : "?immutable=1");
}

std::string ReadText(sqlite3_stmt* row, int column) {
    const auto* bytes = static_cast<const char*>(sqlite3_column_blob(row, column));
    return {bytes, bytes + sqlite3_column_bytes(row, column)};
}

PreferenceStore::Value ReadValue(sqlite3_stmt* row, int column) {
    switch (sqlite3_column_type(row, column)) {
        case SQLITE_INTEGER: return sqlite3_column_int(row, column);
        case SQLITE_FLOAT: return static_cast<float>(sqlite3_column_double(row, column));
        case SQLITE_NULL: return std::nanf("");  // That is how SQLite stores one.
        default: return ReadText(row, column);
    }
}

int Bind(sqlite3_stmt* statement, int place, int value) { return sqlite3_bind_int(statement, place, value); }
int Bind(sqlite3_stmt* statement, int place, float value) { return sqlite3_bind_double(statement, place, value); }
int Bind(sqlite3_stmt* statement, int place, const std::string& value) {
    return sqlite3_bind_text64(statement, place, value.data(), value.size(), SQLITE_STATIC, SQLITE_UTF8);
}

}  // namespace

Database::Database(const std::filesystem::path& file, Access access) : connection(nullptr, &sqlite3_close) {
    sqlite3* opened = nullptr;
    const int result =
        access == Access::ReadWrite
            ? sqlite3_open_v2(file.c_str(), &opened, SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE, nullptr)
            : sqlite3_open_v2(ReadOnlyUri(file).c_str(), &opened, SQLITE_OPEN_READONLY | SQLITE_OPEN_URI, nullptr);
    connection.reset(opened);
    Check(result);
    sqlite3_busy_timeout(opened, kBusyMilliseconds);
    // Until the file is known to be sound, closing must not fold the log into it.
    sqlite3_db_config(opened, SQLITE_DBCONFIG_NO_CKPT_ON_CLOSE, 1, nullptr);
    // This keeps the log's index in memory rather than in a file.
    if (access == Access::ReadOnly) Execute("PRAGMA locking_mode = EXCLUSIVE");
}

PreferenceStore::Values Database::Load() {
    const Statement check = Prepare("PRAGMA integrity_check(1)");
    if (!Step(check) || ReadText(check.get(), 0) != "ok") throw DatabaseError("it fails its integrity check", true);

    PreferenceStore::Values values;
    // Anything but that one table, such as a table of other columns, a view or a trigger, would read as a save and
    // then refuse every write, or change what is written.
    const Statement objects = Prepare("SELECT sql FROM sqlite_master");
    bool found = false;
    while (Step(objects)) {
        // The file keeps the statement that made it, less its "IF NOT EXISTS".
        if (found || ReadText(objects.get(), 0) != fmt::format("CREATE TABLE {}", kTable)) {
            throw DatabaseError("it holds something other than the preferences table", true);
        }
        found = true;
    }
    if (!found) return values;
    const Statement rows = Prepare("SELECT key, value FROM preferences");
    while (Step(rows)) values[ReadText(rows.get(), 0)] = ReadValue(rows.get(), 1);
    return values;
}

void Database::PrepareForWriting() {
    // A write that has reached the log outlives the process. Only a power cut could undo it, and never by halves.
    Execute("PRAGMA synchronous = NORMAL");
    Execute(kJournalMode);
    Execute(fmt::format("CREATE TABLE IF NOT EXISTS {}", kTable).c_str());
    sqlite3_db_config(connection.get(), SQLITE_DBCONFIG_NO_CKPT_ON_CLOSE, 0, nullptr);
}

void Database::Store(const std::set<std::string>& keys, const PreferenceStore::Values& values) {
    try {
        Execute("BEGIN IMMEDIATE");
        for (const std::string& key : keys) {
            const auto found = values.find(key);
            StoreOne(key, found == values.end() ? nullptr : &found->second);
        }
        Execute("COMMIT");
    } catch (const DatabaseError&) {
        sqlite3_exec(connection.get(), "ROLLBACK", nullptr, nullptr, nullptr);
        throw;
    }
}

void Database::StoreOne(const std::string& key, const PreferenceStore::Value* value) {
    const Statement statement =
        Prepare(value ? "INSERT OR REPLACE INTO preferences VALUES (?, ?)" : "DELETE FROM preferences WHERE key = ?");
    Check(Bind(statement.get(), 1, key));
    if (value) Check(std::visit([&](const auto& held) { return Bind(statement.get(), 2, held); }, *value));
    Step(statement);
}

Database::Statement Database::Prepare(const char* sql) {
    sqlite3_stmt* statement = nullptr;
    Check(sqlite3_prepare_v2(connection.get(), sql, -1, &statement, nullptr));
    return {statement, &sqlite3_finalize};
}

bool Database::Step(const Statement& statement) {
    const int result = sqlite3_step(statement.get());
    Check(result);
    return result == SQLITE_ROW;
}

void Database::Check(int result) {
    if (result == SQLITE_OK || result == SQLITE_ROW || result == SQLITE_DONE) return;
    // The statements here are fixed, so a plain error means that the table is not the one we made.
    const bool damaged = result == SQLITE_CORRUPT || result == SQLITE_NOTADB || result == SQLITE_ERROR;
    throw DatabaseError(sqlite3_errmsg(connection.get()), damaged);
}

}  // namespace fennick
