#pragma once

#include <functional>
#include <memory>

namespace fennick {

void CallAtEndOfRun(std::function<void()> reset);
/// Puts every `PerRun` back to its starting value.
void EndRun();

/// Static state that starts afresh with each run of the game, of which one test process makes several.
/// A static `Ref` or `Event` needs none of this: it empties by itself.
template <class T>
class PerRun {
public:
    T& operator*() {
        if (!value) {
            value = std::make_unique<T>();
            CallAtEndOfRun([this] { value.reset(); });
        }
        return *value;
    }
    T* operator->() { return &**this; }

private:
    std::unique_ptr<T> value;
};

}  // namespace fennick
