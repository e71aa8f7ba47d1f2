#pragma once

#include <fmt/core.h>

#include <stdexcept>

namespace fennick {

/// A fault that ends the current callback. The engine logs it and goes on with the next one.
class Error : public std::runtime_error {
public:
    template <class... Args>
    explicit Error(fmt::format_string<Args...> format, Args&&... args)
        : std::runtime_error(fmt::format(format, std::forward<Args>(args)...)) {}
};

}  // namespace fennick
