/*
 * Turns files into JSON objects and values into text; a malformed file gives nothing and a logged
 * line number, not a parse error.
 */
#include "platform/services/json_file.h"

#include "base/log.h"
#include "platform/files.h"

namespace fennick {

std::optional<Json> ReadJsonObject(const std::filesystem::path& file) {
    const std::string text = Files::Read(file).value_or("{}");
    size_t faultAt = 0;
    try {
        Json read = Json::parse(text, nullptr, /*allow_exceptions=*/true, /*ignore_comments=*/true);
        if (read.is_object()) return read;
    } catch (const Json::parse_error& error) {
        faultAt = error.byte - 1;
    } catch (const Json::out_of_range&) {
        // A number too large to hold; the parser does not say where.
    }
    const auto line = 1 + std::ranges::count(std::string_view(text).substr(0, faultAt), '\n');
    Log::Error("{}:{}: this is not a well-formed JSON object", file.string(), line);
    return std::nullopt;
}

// With the default handler `dump` would throw on such bytes.
std::string ToJsonText(const Json& value) { return value.dump(-1, ' ', false, Json::error_handler_t::replace); }

}  // namespace fennick
