#include "platform/preferences.h"

#include "platform/platform.h"
#include "platform/preference_store.h"

namespace fennick::Preferences {
namespace {

PreferenceStore& Store() { return Platform::Current().GetPreferenceStore(); }

}  // namespace

int GetInt(std::string_view key, int fallback) { return Store().Get(key, fallback); }
float GetFloat(std::string_view key, float fallback) { return Store().Get(key, fallback); }
std::string GetText(std::string_view key, std::string_view fallback) { return Store().Get(key, std::string(fallback)); }

void SetInt(std::string_view key, int value) { Store().Set(key, value); }
void SetFloat(std::string_view key, float value) { Store().Set(key, value); }
void SetText(std::string_view key, std::string_view value) { Store().Set(key, std::string(value)); }

bool Has(std::string_view key) { return Store().Find(key) != nullptr; }
void Delete(std::string_view key) { Store().Delete(key); }
void DeleteAll() { Store().DeleteAll(); }

}  // namespace fennick::Preferences
