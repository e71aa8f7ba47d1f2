#pragma once

#include <array>
#include <cstdint>
#include <cstring>
#include <functional>
#include <memory>
#include <tuple>
#include <vector>

#include "base/ref.h"

namespace fennick {

/// Names one listener of an event, for removing it.
enum class ListenerId : std::uint64_t { None };

/// A call that content has attached to an event.
class Binding {
public:
    virtual ~Binding() = default;
    /// `argument` points at the event's first argument, when it has one.
    virtual void Invoke(const void* argument) const = 0;
};

/// The part of `Event` that does not depend on its arguments.
class EventBase {
public:
    EventBase() = default;
    EventBase(EventBase&&) = default;
    EventBase& operator=(EventBase&&) = default;
    ~EventBase();

    void Remove(ListenerId id);
    /// Removes the most recently added listener that is this method of this object.
    template <class T, class Method>
    void Remove(T* object, Method method) {
        RemoveMethod(*object, KeyOf(method));
    }
    void RemoveOwnedBy(const Owner& owner);
    /// Removes what code has added. Bindings from content stay.
    void RemoveAllListeners();

    void Bind(std::shared_ptr<const Binding> binding) { bindings.push_back(std::move(binding)); }
    const std::vector<std::shared_ptr<const Binding>>& GetBindings() const { return bindings; }

protected:
    using Call = std::function<void(const void* arguments)>;
    using MethodKey = std::array<std::byte, 2 * sizeof(void*)>;

    template <class Method>
    static MethodKey KeyOf(Method method) {
        static_assert(sizeof method == sizeof(MethodKey));
        MethodKey key;
        std::memcpy(key.data(), &method, sizeof method);
        return key;
    }

    ListenerId AddCall(const Owner& owner, Call call, MethodKey method = {});
    void RaiseCalls(const void* arguments, const void* firstArgument) const;

private:
    struct Listener;

    void RemoveMethod(const Tracked& owner, const MethodKey& method);
    void RemoveWhere(const std::function<bool(const Listener&)>& matches);

    std::vector<std::shared_ptr<const Binding>> bindings;
    std::vector<std::shared_ptr<Listener>> listeners;
};

/// Calls its content bindings, then its listeners in the order added. A listener ends with its owner, and an error in
/// one does not stop the rest. One that is added during a raise waits for the next; one that is removed does not run.
/// Objects travel as `Ref<T>`. A listener takes all of the arguments, or none.
template <class... Args>
class Event : public EventBase {
public:
    template <class Listener>
    requires(!std::is_member_function_pointer_v<Listener>) ListenerId Add(const Owner& owner, Listener listener) {
        return AddCall(owner, Wrap(std::move(listener)));
    }

    template <class T, class Method>
    requires std::is_member_function_pointer_v<Method> ListenerId Add(T* object, Method method) {
        return AddCall(object, Wrap(std::bind_front(method, object)), KeyOf(method));
    }

    /// By value, because a listener may change or free what the caller passed.
    void Raise(Args... args) const {
        const Arguments arguments(args...);
        const void* const addresses[] = {&args..., nullptr};
        RaiseCalls(&arguments, addresses[0]);
    }

private:
    using Arguments = std::tuple<const Args&...>;

    template <class Listener>
    static Call Wrap(Listener listener) {
        return [listener = std::move(listener)]([[maybe_unused]] const void* arguments) mutable {
            if constexpr (std::is_invocable_v<Listener&, const Args&...>) {
                std::apply(listener, *static_cast<const Arguments*>(arguments));
            } else {
                listener();
            }
        };
    }
};

}  // namespace fennick
