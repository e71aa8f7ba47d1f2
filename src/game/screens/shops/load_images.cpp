/*
 * Lets the player wear a picture of their own: it asks for a file, checks and shrinks it, keeps a
 * PNG copy in the data folder and shows it on the panel. A pick travels from OnClickBtnLoadImages
 * through OnPicked and ReadPicture to SaveTexture, which writes the file before it changes the
 * records. Init takes the other way in and reads the kept copy back when the panel is enabled.
 * Both ways end in ShowInUse, which needs a loaded picture whenever it is told that one is in use.
 */
#include "game/screens/shops/load_images.h"

#include <system_error>

#include "base/error.h"
#include "base/log.h"
#include "base/text.h"
#include "engine/render/texture.h"
#include "engine/scene/schema.h"
#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "game/shell/records/player_data_manager.h"
#include "game/shell/sound/sound_manager.h"
#include "platform/device.h"
#include "platform/files.h"
#include "platform/platform.h"
#include "platform/window.h"

namespace fennick {
namespace {

constexpr char kSavedIcon[] = "/SavedIcon.png";

PlayerDataManager& Save() { return *PlayerDataManager::Instance; }

/// The picture as pixels, or the reason that it cannot be used.
std::variant<Pixels, std::string> ReadPicture(const std::filesystem::path& file) {
    // The error_code overloads report a missing or unreadable file here instead of throwing. The
    // size means nothing until the failure has been ruled out, so that test comes first.
    std::error_code failure;
    const std::uintmax_t bytes = std::filesystem::file_size(file, failure);
    if (failure || !std::filesystem::is_regular_file(file, failure)) return std::string("That file cannot be read.");
    // Tested before the read, so an oversized file is never brought into memory. The limit is 12
    // << 20, or 12,582,912 bytes, and a file of exactly that size still passes.
    if (bytes > LoadImages::kLargestFileBytes) return std::string("That picture is too large.");
    const std::optional<std::string> content = Files::Read(file);
    if (!content) return std::string("That file cannot be read.");
    // A file that does not decode is an ordinary answer here: the details go to the log and the
    // player gets a short reason.
    try {
        return Texture::DecodePicture(*content, file.filename().string(), LoadImages::kLargestSide);
    } catch (const Error& error) {
        Log::Warning("Refused the picture {}: {}", ForLog(file.string()), ForLog(error.what()));
        return std::string("Only a PNG or JPEG picture will do.");
    }
}

}  // namespace

CONTENT_TYPE(LoadImages);
CONTENT_TYPE(SaveSystem);

void LoadImages::Describe(Schema<LoadImages>& schema) {
    schema.Required("m_button", &LoadImages::m_button);
    schema.Required("m_image", &LoadImages::m_image);
    schema.Required("btnRemove", &LoadImages::btnRemove);
    schema.Required("btnUpload", &LoadImages::btnUpload);
    schema.Required("iconVideo", &LoadImages::iconVideo);
    // The hint is the one widget that may be absent, and Hint tests for it. The required ones are
    // used without a test.
    schema.Field("txtHint", &LoadImages::txtHint);
    schema.Field("OnEquip", &LoadImages::OnEquip);
    schema.Operation("Init", &LoadImages::Init);
}

std::filesystem::path LoadImages::GetSavedPath() {
    // The leading slash is cut off because joining a path that begins with a root would discard
    // the data folder in front of it.
    return Platform::Current().GetDataFolder() / std::string_view(kSavedIcon).substr(1);
}

void LoadImages::OnFirstFrame() {
    m_button->onClick.Add(this, &LoadImages::OnClickBtnLoadImages);
    btnUpload->onClick.Add(this, &LoadImages::OnClickBtnLoadImages);
    btnRemove->onClick.Add(this, &LoadImages::OnClickBtnRemove);
}

void LoadImages::OnEnable() { Init(); }

void LoadImages::Init() {
    Hint("");
    bool inUse = Save().GetUsingCustomImage();
    // An empty picture means that nothing has been loaded yet, so enabling the panel again does
    // not decode the file a second time.
    if (inUse && !picture) {
        // The kept file is ours, but it may have been damaged or removed since.
        std::variant<Pixels, std::string> kept = ReadPicture(GetSavedPath());
        if (const Pixels* pixels = std::get_if<Pixels>(&kept)) {
            picture = Texture::Blank(pixels->size);
            picture->SetPixels({0, 0}, pixels->size, pixels->rgba);
        } else {
            Log::Warning("The player's picture is gone, so the monster wears none");
            // The record is cleared as well as the local flag, so the next Init does not try the
            // same bad file again.
            Save().UnsetUsingCustomImage();
            inUse = false;
        }
    }
    ShowInUse(inUse);
}

void LoadImages::OnClickBtnLoadImages() {
    SoundManager::GetInstance()->PlaySoundButton();
    // The file arrives through OnPicked. The returned value only tells how the player is being
    // asked, and so whether the drop hint is needed.
    const PictureAsking asking = Platform::Current().GetDevice().PickPicture(
        this, [this](const std::optional<std::filesystem::path>& file) { OnPicked(file); });
    Hint(asking == PictureAsking::Drop ? "Drop a PNG or JPEG picture onto the game." : "");
}

void LoadImages::OnPicked(const std::optional<std::filesystem::path>& file) {
    Hint("");
    // No file means that nothing was chosen, so the look in use stays.
    if (!file) return;
    std::variant<Pixels, std::string> read = ReadPicture(*file);
    if (const std::string* reason = std::get_if<std::string>(&read)) {
        Hint(*reason);
        return;
    }
    SaveTexture(std::get<Pixels>(read), *file);
}

void LoadImages::OnClickBtnRemove() {
    SoundManager::GetInstance()->PlaySoundButton();
    Save().SetEquipNextbot(-1);
    Save().UnsetUsingCustomImage();
    ShowInUse(false);
}

void LoadImages::SaveTexture(const Pixels& texture, const std::filesystem::path& path) {
    // The shrunk copy is kept, not the file itself: it is small, always a PNG, and nothing else is written.
    if (!FramePixels{texture.size, texture.rgba}.SavePng(GetSavedPath())) {
        Hint("The picture could not be kept.");
        return;
    }
    Log::Info("The monster wears the picture {}", ForLog(path.filename().string()));
    // This assignment destroys the texture shown before, so ShowInUse below must point the image
    // at the new one.
    picture = Texture::Blank(texture.size);
    picture->SetPixels({0, 0}, texture.size, texture.rgba);
    // The monster wears one look at most, and the picture is it now.
    Save().SetEquipNextbot(-1);
    Save().SetUsingCustomImage();
    ShowInUse(true);
    // Raised last, when the file, the records and the panel already agree.
    OnEquip.Raise();
}

void LoadImages::ShowInUse(bool inUse) {
    btnRemove->SetActive(inUse);
    m_image->Object().SetActive(inUse);
    if (inUse) {
        m_image->texture = picture.get();
        m_image->fit = ImageFit::Contain;
    }
    iconVideo->SetActive(!inUse);
    btnUpload->SetActive(!inUse);
}

void LoadImages::Hint(std::string text) {
    if (!txtHint) return;
    txtHint->text = std::move(text);
    // Reads the widget's text because the parameter has been moved from. An empty hint hides its
    // object.
    txtHint->Object().SetActive(!txtHint->text.empty());
}

}  // namespace fennick
