#include <fmt/core.h>

#include <cctype>

#include "platform/http.h"

namespace fennick::Http {

std::string FileAddress(const std::filesystem::path& file) {
    std::string address = "file://";
    for (const unsigned char c : std::filesystem::absolute(file).generic_string()) {
        const bool plain =
            std::isalnum(c) || std::string_view("/-._~").find(static_cast<char>(c)) != std::string_view::npos;
        address += plain ? std::string(1, static_cast<char>(c)) : fmt::format("%{:02X}", c);
    }
    return address;
}

}  // namespace fennick::Http
