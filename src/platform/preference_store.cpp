#include "platform/preference_store.h"

#include "base/log.h"
#include "base/text.h"
#include "platform/database.h"

namespace fennick {

namespace fs = std::filesystem;

PreferenceStore::PreferenceStore(fs::path path) : file(std::move(path)) {
    std::error_code ignored;
    fs::create_directories(file.parent_path(), ignored);
    try {
        try {
            Open();
        } catch (const DatabaseError& error) {
            if (!error.damaged) throw;
            Log::Error("The save {} is damaged ({}); starting fresh", file.string(), ForLog(error.what()));
            SetAside();
            Open();
        }
    } catch (const std::runtime_error& error) {
        Log::Error("Cannot write to the save {} ({}); this run's progress will not be kept", file.string(),
                   ForLog(error.what()));
        LoadWithoutWriting();
    }
}

PreferenceStore::~PreferenceStore() { Save(); }

void PreferenceStore::Open() {
    auto opened = std::make_unique<Database>(file, Database::Access::ReadWrite);
    values = opened->Load();
    opened->PrepareForWriting();
    database = std::move(opened);
}

void PreferenceStore::LoadWithoutWriting() {
    try {
        values = Database(file, Database::Access::ReadOnly).Load();
    } catch (const DatabaseError& error) {
        Log::Error("Cannot read the save {} either ({})", file.string(), ForLog(error.what()));
    }
}

void PreferenceStore::SetAside() const {
    std::string aside;
    for (int number = 1; aside.empty() || fs::exists(aside); ++number) {
        aside = fmt::format("{}.damaged-{}", file.string(), number);
    }
    for (const char* suffix : {"-wal", "-shm", ""}) {
        if (fs::exists(file.string() + suffix)) fs::rename(file.string() + suffix, aside + suffix);
    }
    Log::Warning("The damaged save was set aside as {}", aside);
}

const PreferenceStore::Value* PreferenceStore::Find(std::string_view key) const {
    const auto found = values.find(key);
    return found == values.end() ? nullptr : &found->second;
}

void PreferenceStore::Set(std::string_view key, Value value) {
    if (const Value* old = Find(key); old && *old == value) return;
    values.insert_or_assign(std::string(key), std::move(value));
    unsaved.emplace(key);
    Save();
}

void PreferenceStore::Delete(std::string_view key) {
    if (values.erase(std::string(key)) == 0) return;
    unsaved.emplace(key);
    Save();
}

void PreferenceStore::DeleteAll() {
    for (const auto& [key, value] : values) unsaved.insert(key);
    values.clear();
    Save();
}

void PreferenceStore::Save() {
    if (!database || unsaved.empty()) return;
    try {
        database->Store(unsaved, values);
        const std::set<std::string> written = std::exchange(unsaved, {});
        if (failing) Log::Info("The save is being written again");
        failing = false;
        for (const std::string& key : written) onWritten(key);
    } catch (const DatabaseError& error) {
        if (!failing) Log::Error("Cannot write to the save {} ({}); play goes on", file.string(), ForLog(error.what()));
        failing = true;
    }
}

}  // namespace fennick
