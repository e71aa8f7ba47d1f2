/*
 * Fills one promotion tile with an app's picture or video, read from the data folder when the kept
 * version matches the config and downloaded otherwise. `LoadInfo` resets the tile and hides its
 * parts, then `LoadData` picks the path by creative type. `nowState` leaves `None` as a load
 * starts, which keeps a second one from starting beside it. Answers arrive later, through
 * callbacks that live as long as `load`. The parts appear, and `onShown` is raised, once the
 * picture is decoded or the video is ready.
 */
#include "game/services/promotion/app_info_item.h"

#include <fmt/format.h>

#include "base/error.h"
#include "base/log.h"
#include "base/text.h"
#include "engine/render/texture.h"
#include "engine/scene/schema.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "engine/ui/video_player.h"
#include "platform/device.h"
#include "platform/files.h"
#include "platform/http.h"
#include "platform/platform.h"
#include "platform/preferences.h"
#include "platform/services/service_settings.h"
#include "platform/services/services.h"

namespace fennick {
namespace {

// 2 * 1,048,576 = 2,097,152 bytes, the body limit for a picture from the web or from the cache.
constexpr size_t kLargestPicture = 2 << 20;
/// A picture is shrunk to this across, off the main thread, which is more than a tile shows of it.
constexpr int kShownSide = 512;
constexpr size_t kLargestVideo = 8 << 20;
constexpr auto kDownloadTime = std::chrono::seconds(30);
/// Stores and file hosts often pass a download on; each step must stay on the web.
constexpr int kRedirects = 3;

std::filesystem::path CacheFolder(const char* kind) {
    return Platform::Current().GetDataFolder() / "AppPromotion" / kind;
}

}  // namespace

CONTENT_TYPE(AppInfoItem);

// `Icon` and `videoPlayer` may be left unset in content because `OnCreate` looks for them. `Des`
// may stay unset for good, so each use of it is checked first.
void AppInfoItem::Describe(Schema<AppInfoItem>& schema) {
    schema.Required("gAds", &AppInfoItem::gAds);
    schema.Field("Icon", &AppInfoItem::Icon);
    schema.Required("Name", &AppInfoItem::Name);
    schema.Field("Des", &AppInfoItem::Des);
    schema.Field("videoPlayer", &AppInfoItem::videoPlayer);
    schema.Operation("OnOpenButtonClick", &AppInfoItem::OnOpenButtonClick);
}

// Both are defined here because the `unique_ptr` to `Texture` needs the complete type, which the
// header only declares.
AppInfoItem::AppInfoItem() = default;
AppInfoItem::~AppInfoItem() = default;

// Guarantees an `Icon` and a `videoPlayer`, which `LoadInfo` uses without a check: a missing
// picture throws, while a missing player is added.
void AppInfoItem::OnCreate() {
    if (!Icon) Icon = Object().Find<Image>();
    if (!Icon) throw Error("the promotion tile {} has no picture to show", Object().name);
    if (!videoPlayer) videoPlayer = Object().Find<VideoPlayer>();
    if (!videoPlayer) videoPlayer = Object().Add<VideoPlayer>();
    // Removed before it is added, so that the handler is registered once even if it was there
    // already.
    videoPlayer->prepareCompleted.Remove(this, &AppInfoItem::OnVideoReady);
    videoPlayer->prepareCompleted.Add(this, &AppInfoItem::OnVideoReady);
    videoPlayer->prepareFailed.Add(this, [this](const std::string& error) {
        // Bytes that would not prepare must not be left for a later `OnVideoReady` to write to the
        // cache.
        unkept.clear();
        Log::Error("File load error.\n{}", ForLog(error));
    });
}

// The key holds the package name and not the `Id`, so one version number is stored for each
// package.
std::string AppInfoItem::ZephylPromoVersionKey() const {
    return config ? "ZephylPromoVersion_" + config->PackageName : "";
}

int AppInfoItem::GetVersion() const { return Preferences::GetInt(ZephylPromoVersionKey()); }

void AppInfoItem::SetVersion(int value) { Preferences::SetInt(ZephylPromoVersionKey(), value); }

// Needs `config` to be set. Package com.a.b with Id 7 gives the file name com.a.b7. The package
// name goes in unaltered, so it must pass `IsSafePackageName` before the path is used on disk.
std::filesystem::path AppInfoItem::ImagePath() const {
    return CacheFolder("Image") / fmt::format("{}{}", config->PackageName, config->Id);
}

std::filesystem::path AppInfoItem::VideoPath() const { return CacheFolder("Video") / (config->PackageName + ".mp4"); }

void AppInfoItem::LoadInfo(const PromotionConfig& info, TypeMoreGamePanel _typeMoreGamePanel) {
    config = info;
    // The callbacks read `config` when they run, so an answer for the former app would otherwise
    // be shown and stored under the new app's name.
    load.reset();
    unkept.clear();
    nowState = State::None;
    gAds->SetActive(false);
    Name->text = info.Name;
    Name->SetActive(false);
    Icon->SetActive(false);
    // `Icon` only points at the texture that `picture` owns. Clearing it here lets
    // `OnLoadImageComplete` destroy the old texture without leaving the image pointing at it.
    Icon->texture = nullptr;
    if (Des) {
        Des->text = info.Description;
        Des->SetActive(false);
    }
    typeMoreGamePanel = _typeMoreGamePanel;
    videoPlayer->Stop();
    // Turned on again in `OnVideoReady`, once there is a video of the new app to play.
    videoPlayer->playOnAwake = false;
    LoadData();
}

// Run by `OnEnable` as well, so a tile that was given its app while inactive starts to load when
// it is switched on. One that is already loading or playing is left alone.
void AppInfoItem::LoadData() {
    if (!config || nowState != State::None || !Object().IsActive()) return;
    // A gif, or a kind not known here, is never decoded as something else.
    switch (config->Type) {
        case CreativeType::Video: PlayVideo(); break;
        case CreativeType::Image: LoadImage(); break;
        case CreativeType::Gif: break;
    }
}

void AppInfoItem::Fetch(HttpRequest request, std::function<void(std::string)> received,
                        std::function<void(std::string)> failed) {
    // A new load, or a new app, drops whatever answer this one was waiting for.
    load = std::make_unique<Tracked>();
    Http::Send(std::move(request), *load,
               [received = std::move(received), failed = std::move(failed)](const HttpResponse& response) {
                   response.error ? failed(*response.error) : received(response.body);
               });
}

// The same limit holds for the download and for reading it back, so a creative small enough to be
// kept is small enough to be read.
size_t AppInfoItem::GetLargestCreative() const {
    return config->Type == CreativeType::Video ? kLargestVideo : kLargestPicture;
}

// A bad address is refused before anything is sent. `failed` then runs before this method returns,
// so a caller has to set `nowState` first: `LoadImage` sets `Loading`, and its failure callback
// puts back `None`.
void AppInfoItem::Download(std::function<void(std::string)> received, std::function<void(std::string)> failed) {
    if (!PromotionList::IsWebAddress(config->Creative)) {
        load.reset();
        failed(fmt::format("{} is not a web address", config->Creative));
        return;
    }
    Fetch({.address = config->Creative,
           .timeout = kDownloadTime,
           .maxBodyBytes = GetLargestCreative(),
           .maxRedirects = kRedirects},
          std::move(received), std::move(failed));
}

// Uses the same `Fetch` as a download, so a new `LoadInfo` drops a cache read in the same way.
void AppInfoItem::ReadCache(const std::filesystem::path& path, std::function<void(std::string)> received,
                            std::function<void(std::string)> failed) {
    Fetch({.address = Http::FileAddress(path), .maxBodyBytes = GetLargestCreative(), .local = true},
          std::move(received), std::move(failed));
}

void AppInfoItem::Store(const std::filesystem::path& path, const std::string& bytes) {
    if (!PromotionList::IsSafePackageName(config->PackageName)) {
        Log::Warning("The creative of \"{}\" is shown but not kept: its package name is unsafe in a file name",
                     ForLog(config->PackageName));
        return;
    }
    std::error_code failure;
    // A file that does not exist leaves `failure` clear, so a first write goes ahead. An error
    // while looking or removing stops the write.
    if (std::filesystem::exists(path, failure)) std::filesystem::remove(path, failure);
    if (failure || !Files::Write(path, bytes)) {
        Log::Error("File write error {}", failure ? failure.message() : path.string());
        return;
    }
    // Recorded last, and only after a successful write, so a creative that could not be saved is
    // not marked as the current version.
    SetVersion(config->Version);
}

void AppInfoItem::LoadImage() {
    if (!config || nowState != State::None) return;
    nowState = State::Loading;
    const bool safe = PromotionList::IsSafePackageName(config->PackageName);
    // With version 3 stored and 4 in the config, the file is passed over and the creative
    // downloaded; `Store` then replaces the file and records 4.
    if (safe && std::filesystem::exists(ImagePath()) && GetVersion() == config->Version) {
        // A cache that cannot be read keeps the tile loading until it is dealt another app.
        ReadCache(
            ImagePath(),
            [this](std::string bytes) {
                // The decode hangs on the same `load` as the read before it, so a new `LoadInfo`
                // drops a picture that is still being decoded.
                Texture::DecodePictureLater(
                    std::move(bytes), ImagePath().string(), kShownSide, *load,
                    [this](const Texture::DecodedPicture& decoded) {
                        if (!decoded.error.empty()) {
                            Log::Error("cache load error.\n{}", ForLog(decoded.error));
                            return;
                        }
                        Log::Info("use file from cache");
                        OnLoadImageComplete(Texture::FromPixels(decoded.pixels, ImagePath().string()));
                    });
            },
            [](const std::string& error) { Log::Error("cache load error.\n{}", ForLog(error)); });
        return;
    }
    Log::Info("nowState {}", nowState);
    if (config->Creative.empty()) {
        Log::Error("URL is nothing.");
        return;
    }
    Download(
        [this](const std::string& bytes) {
            // Decoded off the main thread, so that no picture, however hostile, holds up a frame.
            Texture::DecodePictureLater(bytes, config->Creative, kShownSide, *load,
                                        [this, bytes](const Texture::DecodedPicture& decoded) {
                                            if (!decoded.error.empty()) {
                                                Log::Error("File load error.\n{}", ForLog(decoded.error));
                                                // Back to `None`, so that the next `LoadData`, for
                                                // instance from `OnEnable`, can try the download
                                                // again.
                                                nowState = State::None;
                                                return;
                                            }
                                            Log::Info("use file from url");
                                            OnLoadImageComplete(Texture::FromPixels(decoded.pixels, config->Creative));
                                            // Stored only after decoding, so bytes that are not a
                                            // picture do not reach the cache. The file gets the
                                            // downloaded bytes, not the shrunk pixels, and the
                                            // cache path decodes them in the same way.
                                            Store(ImagePath(), bytes);
                                        });
        },
        [this](const std::string& error) {
            Log::Error("File load error.\n{}", ForLog(error));
            nowState = State::None;
        });
}

// Where the cache and web paths meet. `picture` takes the texture over and has to keep it for as
// long as `Icon` points at it.
void AppInfoItem::OnLoadImageComplete(std::unique_ptr<Texture> texture) {
    picture = std::move(texture);
    gAds->SetActive(true);
    if (Des) Des->SetActive(true);
    Name->SetActive(true);
    Icon->SetActive(true);
    Icon->color = kWhite;
    Icon->texture = picture.get();
    nowState = State::Playing;
    onShown.Raise();
}

void AppInfoItem::PlayVideo() {
    Log::Info("PlayVideo");
    if (!videoPlayer || !config || nowState != State::None) {
        Log::Warning("Already loading. | {} | {}", Object().name, config ? ForLog(config->PackageName) : "");
        return;
    }
    nowState = State::Loading;
    const bool safe = PromotionList::IsSafePackageName(config->PackageName);
    if (safe) Log::Info("LoadVideo {}", VideoPath().string());
    if (safe && std::filesystem::exists(VideoPath())) {
        Log::Info("cache exist Version {}", GetVersion());
        // A file of another version falls through to the download below, whose `Store` replaces
        // it.
        if (GetVersion() == config->Version) {
            Log::Info("Use cache file {}", VideoPath().string());
            ReadCache(
                VideoPath(), [this](std::string bytes) { videoPlayer->Prepare(std::move(bytes)); },
                [](const std::string& error) { Log::Error("File load error.\n{}", ForLog(error)); });
            return;
        }
    }
    if (config->Creative.empty()) {
        Log::Error("URL is nothing.");
        return;
    }
    Log::Info("load new file {}", ForLog(config->Creative));
    Download(
        [this](std::string bytes) {
            // Kept once it proves to play.
            unkept = bytes;
            // The player takes these bytes over, which is why `unkept` holds a copy.
            videoPlayer->Prepare(std::move(bytes));
        },
        [](const std::string& error) { Log::Error("File load error.\n{}", ForLog(error)); });
}

void AppInfoItem::OnVideoReady(VideoPlayer& player) {
    Log::Info("OnVideoReady");
    gAds->SetActive(true);
    nowState = State::Playing;
    player.playOnAwake = true;
    player.Play();
    Icon->texture = player.GetTexture();
    if (Des) Des->SetActive(true);
    Name->SetActive(true);
    Icon->SetActive(true);
    Icon->color = kWhite;
    // Only a download leaves bytes here, so a video that came from the cache is not written again.
    // `std::exchange` empties the member as it hands them over, and a later ready event finds
    // nothing to store.
    if (!unkept.empty()) {
        if (PromotionList::IsSafePackageName(config->PackageName)) Log::Info("Save new file {}", VideoPath().string());
        Store(VideoPath(), std::exchange(unkept, {}));
    }
    onShown.Raise();
}

void AppInfoItem::OnOpenButtonClick() {
    if (!config) return;
    const std::string& packageId = Services::Current().settings.packageId;
    // Everything is joined on with `&`, so `Url` has to bring the start of a query itself. A video
    // tile with the default panel type gives an address that ends in
    // &af_adset=EndGame_SceneLevel&af_ad=Video.
    const std::string address = fmt::format("{0}&c={1}&af_adset={2}&af_ad={3}", config->Url, packageId,
                                            ToString(typeMoreGamePanel), ToString(config->Type));
    // `true` admits the store's own scheme, which `Download` does not accept for creatives. A link
    // that fails the test is never passed to the device.
    if (!PromotionList::IsWebAddress(config->Url, true) || !Platform::Current().GetDevice().OpenStoreLink(address)) {
        Log::Error("Could not open {}: the package name must be filled in, with a store or web link", ForLog(address));
    }
}

}  // namespace fennick
