#pragma once

namespace fennick {

/// Remembers across runs whether the player has ever used a booster.
struct FirstUseFlag {
    void Load();
    /// Stores the flag the first time only.
    void MarkUsed();

    const char* key = nullptr;
    bool showSuggestion = true;
};

}  // namespace fennick
