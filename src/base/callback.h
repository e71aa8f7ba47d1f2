#pragma once

#include <functional>

#include "base/ref.h"

namespace fennick {

/// A call that is handed over to be made later, with the owner that it must not outlive: `{this, [this] { Open(); }}`.
/// Calling an empty one, or one whose owner is gone, does nothing.
template <class... Args>
class CallbackWith {
public:
    CallbackWith() = default;
    CallbackWith(const Owner& owner, std::function<void(Args...)> call)
        : owner(owner.lifeline), call(std::move(call)) {}

    explicit operator bool() const { return call && owner.IsAlive(); }

    void operator()(Args... args) const {
        // Through a copy, because the call may replace this very callback.
        if (const auto copy = call; *this) copy(args...);
    }

private:
    Lifeline owner;
    std::function<void(Args...)> call;
};

using Callback = CallbackWith<>;

}  // namespace fennick
