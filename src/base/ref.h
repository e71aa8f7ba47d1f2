#pragma once

#include <concepts>
#include <cstddef>
#include <typeinfo>

#include "base/tracked.h"

namespace fennick {

[[noreturn]] void ThrowEmptyRef(const std::type_info& type);

/// A weak handle: it reads as empty once its object is destroyed, and using an empty one raises an error.
/// T is a `Tracked` type, or an interface of one; a forward declaration is enough to hold and copy it.
template <class T>
class Ref {
public:
    Ref() = default;
    Ref(std::nullptr_t) {}

    template <std::derived_from<T> U>
    Ref(U* object) : object(object) {
        if (!object) return;
        if constexpr (std::derived_from<U, Tracked>) {
            lifeline = object->GetLifeline();
        } else {
            lifeline = dynamic_cast<const Tracked&>(*object).GetLifeline();
        }
    }

    template <std::derived_from<T> U>
    Ref(U& object) : Ref(&object) {}

    template <class U>
    requires(!std::same_as<U, T> && std::convertible_to<U*, T*>) Ref(const Ref<U>& other)
        : object(other.Get()), lifeline(other.GetLifeline()) {}

    /// The object, or null.
    T* Get() const { return lifeline.IsAlive() ? object : nullptr; }
    explicit operator bool() const { return lifeline.IsAlive(); }

    T* operator->() const {
        if (!lifeline.IsAlive()) ThrowEmptyRef(typeid(T*));
        return object;
    }
    T& operator*() const { return *operator->(); }

    /// The same object as another type; empty when it is not one.
    template <class U>
    Ref<U> As() const {
        return dynamic_cast<U*>(Get());
    }

    const Lifeline& GetLifeline() const { return lifeline; }

    template <class U>
    bool operator==(const Ref<U>& other) const {
        return lifeline.Get() == other.GetLifeline().Get();
    }
    bool operator==(const T* other) const { return Get() == other; }
    /// Oldest object first, so that a map or set of handles is walked alike in every run and outlasts its keys'
    /// objects.
    friend bool operator<(const Ref& a, const Ref& b) { return a.lifeline.GetSerial() < b.lifeline.GetSerial(); }

private:
    T* object = nullptr;
    Lifeline lifeline;
};

/// Whoever a listener, delayed call or tween belongs to: `this`, a reference or a `Ref`.
class Owner {
public:
    Owner(const Tracked* object) : lifeline(object ? object->GetLifeline() : Lifeline()) {}
    Owner(const Tracked& object) : lifeline(object.GetLifeline()) {}
    template <class T>
    Owner(const Ref<T>& object) : lifeline(object.GetLifeline()) {}

    Lifeline lifeline;
};

}  // namespace fennick
