#pragma once

#include <cstdint>
#include <exception>
#include <string>
#include <typeinfo>
#include <utility>

namespace fennick {

class Tracked;

/// A shared note of whether a `Tracked` object still lives. Main thread only.
class Lifeline {
public:
    Lifeline() = default;
    Lifeline(const Lifeline& other) : state(other.state) {
        if (state) ++state->holders;
    }
    Lifeline(Lifeline&& other) noexcept : state(std::exchange(other.state, nullptr)) {}
    Lifeline& operator=(Lifeline other) noexcept {
        std::swap(state, other.state);
        return *this;
    }
    ~Lifeline() {
        if (state) Release();
    }

    /// The object, or null once it has ended.
    const Tracked* Get() const { return state ? state->object : nullptr; }
    bool IsAlive() const { return Get() != nullptr; }
    /// Rises in the order in which objects are made, and stays the same when they end. 0 for no object.
    std::uint64_t GetSerial() const { return state ? state->serial : 0; }

private:
    friend class Tracked;
    struct State {
        const Tracked* object;
        int holders;
        std::uint64_t serial;
    };

    void Release();

    State* state = nullptr;
};

/// Base of whatever a `Ref` can point at, and of whatever owns listeners, delayed calls or tweens.
class Tracked {
public:
    Tracked();
    Tracked(const Tracked&) = delete;
    Tracked& operator=(const Tracked&) = delete;
    virtual ~Tracked();

    const Lifeline& GetLifeline() const { return lifeline; }
    bool IsDestroyed() const { return !lifeline.IsAlive(); }

    /// Names this object in the log.
    virtual std::string GetDebugName() const;

protected:
    /// Empties every `Ref` and ends all that this object owns, ahead of the release of its memory.
    void EndLife() { lifeline.state->object = nullptr; }

private:
    Lifeline lifeline;
};

/// The name of a type without its namespaces.
std::string TypeName(const std::type_info& type);

void ReportFault(const Lifeline& owner, const std::exception& error);

/// Runs one callback. An error ends only that callback, and is logged under its owner's name.
/// The owner is a copy: the callback may drop the listener or object that holds the caller's lifeline.
template <class Callback>
void Guarded(Lifeline owner, Callback&& callback) {  // NOLINT(performance-unnecessary-value-param)
    try {
        callback();
    } catch (const std::exception& error) {
        ReportFault(owner, error);
    }
}

}  // namespace fennick
