#pragma once

#include <filesystem>
#include <functional>
#include <memory>
#include <optional>
#include <string>

#include "engine/scene/component.h"
#include "game/services/promotion/app_promotion.h"

namespace fennick {

struct HttpRequest;
class Image;
class Text;
class Texture;
class VideoPlayer;

/// One tile of the promotion panel: an app's name, description and picture or looping video, which it keeps in the
/// data folder under the creative's version. A tap opens the app's store page.
class AppInfoItem : public Component {
public:
    static void Describe(Schema<AppInfoItem>& schema);
    NESTED_NAMED_ENUM(State, None, Loading, Playing);

    AppInfoItem();
    ~AppInfoItem() override;

    /// Shows this app from now on, and lets go of any creative still on its way for the one before.
    void LoadInfo(const PromotionConfig& info, TypeMoreGamePanel _typeMoreGamePanel);
    void LoadData();
    void OnOpenButtonClick();

    State GetState() const { return nowState; }
    const std::optional<PromotionConfig>& GetConfig() const { return config; }
    /// Of the cached creative.
    int GetVersion() const;
    void SetVersion(int value);
    std::string ZephylPromoVersionKey() const;
    std::filesystem::path ImagePath() const;
    std::filesystem::path VideoPath() const;

    /// Raised when the creative is on show.
    Event<> onShown;

private:
    void OnCreate() override;
    void OnEnable() override { LoadData(); }
    void LoadImage();
    void PlayVideo();
    void OnLoadImageComplete(std::unique_ptr<Texture> texture);
    void OnVideoReady(VideoPlayer& player);
    /// Keeps the creative in its file, when its name is safe to write.
    void Store(const std::filesystem::path& path, const std::string& bytes);
    /// Owns the answer through `load`.
    void Fetch(HttpRequest request, std::function<void(std::string bytes)> received,
               std::function<void(std::string error)> failed);
    size_t GetLargestCreative() const;
    void Download(std::function<void(std::string bytes)> received, std::function<void(std::string error)> failed);
    /// Reads a kept creative off the main thread.
    void ReadCache(const std::filesystem::path& path, std::function<void(std::string bytes)> received,
                   std::function<void(std::string error)> failed);

    Ref<SceneObject> gAds;
    Ref<Image> Icon;
    Ref<Text> Name;
    Ref<Text> Des;
    Ref<VideoPlayer> videoPlayer;
    std::optional<PromotionConfig> config;
    TypeMoreGamePanel typeMoreGamePanel = TypeMoreGamePanel::EndGame_SceneLevel;
    State nowState = State::None;
    /// Owns the answers of the load under way: replacing it drops them.
    std::unique_ptr<Tracked> load;
    std::unique_ptr<Texture> picture;
    /// A downloaded video, kept once it plays.
    std::string unkept;
};

}  // namespace fennick
