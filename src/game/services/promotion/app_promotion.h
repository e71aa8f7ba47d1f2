#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "base/enum.h"

namespace fennick {

/// Where a promotion panel sits. Its name travels in store links.
NAMED_ENUM(TypeMoreGamePanel, SceneMainHome, SceneChoose, Pause_SceneLevel, EndGame_SceneLevel, Reborn_SceneLevel);
NAMED_ENUM(CreativeType, Image, Gif, Video);

/// One promoted app, as the promotion server describes it.
struct PromotionConfig {
    /// Of the creative; a change asks for a new download.
    int Version = 0;
    /// Of the creative; part of its cache file's name.
    int Id = 0;
    std::string PackageName;
    std::string Name;
    std::string Description;
    std::string Icon;
    std::string Bonus;
    std::int64_t Platform = 0;
    /// The app's store link.
    std::string Url;
    /// The address of its picture or video.
    std::string Creative;
    CreativeType Type = CreativeType::Image;

    const std::string& OpenURL() const { return Url; }
};

/// The promotion server's answer: the asking app, and the apps that it promotes.
struct AppPromotion {
    std::string PackageName;
    std::string Name;
    std::string Description;
    std::string Icon;
    std::string Bonus;
    std::int64_t Platform = 0;
    std::string Url;
    std::vector<PromotionConfig> App;
};

/// Older records of the same server, kept beside the panel.
struct AppInfo {
    int Id = 0;
    std::string AppId;
    std::string PackageName;
    std::string Name;
    std::string Description;
    std::string IconURL;
    int Gold = 0;
    std::string URL;
    bool Display_App = false;
    int zOrder = 0;
};

struct ConfigGame {
    static constexpr char package_name[] = "example.fennick.game";
};

namespace PromotionList {

/// Empty when the text is not such a document. Members that are missing, or of another type, keep their defaults.
std::optional<AppPromotion> Parse(std::string_view text);
/// Whether a package name is safe in a file name: letters, digits and underscores, in parts joined by single dots.
bool IsSafePackageName(std::string_view name);
/// Whether an address is an http or https one, with nothing blank in it; with `orStore`, the store's own scheme too.
bool IsWebAddress(std::string_view address, bool orStore = false);

}  // namespace PromotionList

namespace PackageUtils {

/// Whether the device has that app to launch; false when it will not say.
bool CheckInstalled(const std::string& package);

}  // namespace PackageUtils
}  // namespace fennick
