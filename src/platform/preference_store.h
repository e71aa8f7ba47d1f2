#pragma once

#include <filesystem>
#include <map>
#include <memory>
#include <set>
#include <string>
#include <variant>

#include "base/callback.h"

namespace fennick {

class Database;

/// The file behind `Preferences`; a test opens one by itself to prepare or inspect a save. No trouble with the disk
/// raises an error: it is logged, the values live on in memory and the file keeps its last whole state.
class PreferenceStore {
public:
    using Value = std::variant<int, float, std::string>;
    using Values = std::map<std::string, Value, std::less<>>;

    /// Its name in the data folder. A damaged one is renamed to this with ".damaged-1", ".damaged-2" and so on.
    static constexpr const char* kFileName = "preferences.db";

    explicit PreferenceStore(std::filesystem::path path);
    ~PreferenceStore();

    const Value* Find(std::string_view key) const;
    template <class T>
    T Get(std::string_view key, T fallback) const {
        const T* value = std::get_if<T>(Find(key));
        return value ? *value : fallback;
    }
    const Values& GetAll() const { return values; }

    void Set(std::string_view key, Value value);
    void Delete(std::string_view key);
    void DeleteAll();

    /// Told the key of each change once it is in the file, so that a watcher knows what a crash could not undo.
    CallbackWith<const std::string&> onWritten;

private:
    void Open();
    void LoadWithoutWriting();
    void SetAside() const;
    void Save();

    std::filesystem::path file;
    /// Null when this run cannot write to the file.
    std::unique_ptr<Database> database;
    Values values;
    /// Keys whose writes failed. They go with the next write, so that the file never skips a change.
    std::set<std::string> unsaved;
    bool failing = false;
};

}  // namespace fennick
