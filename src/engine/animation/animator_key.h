#pragma once

#include <string>
#include <string_view>

namespace fennick {

/// The name of a parameter or a state, hashed once so that it compares as fast as a number. Any text converts to one.
class AnimatorKey {
public:
    AnimatorKey() : AnimatorKey("") {}
    AnimatorKey(std::string_view text);
    AnimatorKey(const char* name) : AnimatorKey(std::string_view(name)) {}
    AnimatorKey(const std::string& name) : AnimatorKey(std::string_view(name)) {}

    const std::string& GetName() const { return *name; }
    bool operator==(const AnimatorKey&) const = default;

private:
    const std::string* name;
};

}  // namespace fennick
