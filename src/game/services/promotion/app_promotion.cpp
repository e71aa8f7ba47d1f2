/*
 * Turns the promotion server's JSON into plain records, and supplies the checks that the panel and
 * its tiles make on them. Tiles test a package name before it goes into a file path, and an
 * address before it is requested or opened. The panel asks `CheckInstalled` which apps to leave
 * out.
 */
#include "game/services/promotion/app_promotion.h"

#include <nlohmann/json.hpp>

#include <algorithm>
#include <cctype>

#include "base/error.h"
#include "base/log.h"
#include "base/text.h"
#include "platform/services/installed_apps_service.h"
#include "platform/services/services.h"

namespace fennick::PromotionList {
namespace {

using Json = nlohmann::json;

// Tests the JSON type before converting. For an integer member both the text "3" and the number
// 3.0 are ignored, since the library holds the latter as a float.
template <class T>
void Read(const Json& json, const char* key, T& member) {
    const auto found = json.find(key);
    if (found == json.end()) return;
    if constexpr (std::same_as<T, std::string>) {
        if (found->is_string()) member = found->get<std::string>();
    } else {
        if (found->is_number_integer()) member = found->get<T>();
    }
}

PromotionConfig ReadApp(const Json& json) {
    PromotionConfig app;
    Read(json, "Version", app.Version);
    Read(json, "Id", app.Id);
    Read(json, "PackageName", app.PackageName);
    Read(json, "Name", app.Name);
    Read(json, "Description", app.Description);
    Read(json, "Icon", app.Icon);
    Read(json, "Bonus", app.Bonus);
    Read(json, "Platform", app.Platform);
    Read(json, "Url", app.Url);
    Read(json, "Creative", app.Creative);
    // A kind that this build does not know is kept as its number: the tile then shows nothing rather than guess.
    int type = 0;
    Read(json, "Type", type);
    app.Type = static_cast<CreativeType>(type);
    return app;
}

// The cast is needed because `isalnum` is undefined for negative values, which a plain `char` can
// hold for bytes above 0x7f.
bool IsNamePart(char c) { return std::isalnum(static_cast<unsigned char>(c)) || c == '_'; }

}  // namespace

std::optional<AppPromotion> Parse(std::string_view text) {
    // `false` turns exceptions off: malformed text gives a discarded value, which is not an object
    // and so leaves by the same exit as an array or a bare number.
    const Json json = Json::parse(text, nullptr, false);
    if (!json.is_object()) {
        Log::Warning("The promotion document is unreadable");
        return std::nullopt;
    }
    AppPromotion document;
    Read(json, "PackageName", document.PackageName);
    Read(json, "Name", document.Name);
    Read(json, "Description", document.Description);
    Read(json, "Icon", document.Icon);
    Read(json, "Bonus", document.Bonus);
    Read(json, "Platform", document.Platform);
    Read(json, "Url", document.Url);
    if (const auto apps = json.find("App"); apps != json.end() && apps->is_array()) {
        for (const Json& app : *apps) {
            if (app.is_object()) document.App.push_back(ReadApp(app));
        }
    }
    return document;
}

bool IsSafePackageName(std::string_view name) {
    constexpr size_t kLongest = 200;
    if (name.empty() || name.size() > kLongest || name.front() == '.' || name.back() == '.') return false;
    // a..b is refused here, although each of its characters would pass the test below.
    if (name.find("..") != std::string_view::npos) return false;
    return std::ranges::all_of(name, [](char c) { return IsNamePart(c) || c == '.'; });
}

bool IsWebAddress(std::string_view address, bool orStore) {
    // Refuses bytes up to the space and from 0x7f up, so letters beyond ASCII have to arrive
    // percent-encoded.
    const auto isBlankOrControl = [](unsigned char c) { return c <= ' ' || c >= 0x7f; };
    if (std::ranges::any_of(address, isBlankOrControl)) return false;
    const auto isOpenedBy = [&](std::string_view scheme) {
        return (orStore || scheme != "market://") && address.starts_with(scheme) && address.size() > scheme.size();
    };
    return std::ranges::any_of(std::initializer_list<std::string_view>{"https://", "http://", "market://"}, isOpenedBy);
}

}  // namespace fennick::PromotionList

namespace fennick::PackageUtils {

bool CheckInstalled(const std::string& package) {
    try {
        return Services::Current().installedApps.IsInstalled(package);
    } catch (const Error& error) {
        Log::Warning("Could not tell whether {} is installed: {}", ForLog(package), ForLog(error.what()));
        // On an error the app counts as not installed, so the panel may still deal it.
        return false;
    }
}

}  // namespace fennick::PackageUtils
