#pragma once

#include <filesystem>
#include <memory>
#include <optional>

#include "engine/scene/component.h"

namespace fennick {

class Button;
class Image;
class Text;
class Texture;
struct Pixels;

/// The player's own picture for the monster's look: chosen from the machine, kept in the save folder, and taken off.
class LoadImages : public Component {
public:
    static void Describe(Schema<LoadImages>& schema);

    /// No file is read larger than this.
    static constexpr std::uintmax_t kLargestFileBytes = 12 << 20;
    /// The kept picture is shrunk to this across, which is all that a look needs.
    static constexpr int kLargestSide = 256;

    /// Shows the picture in use, or the way to choose one. It runs whenever the panel is shown.
    void Init();
    /// Asks the player for a PNG or JPEG picture.
    void OnClickBtnLoadImages();
    void OnClickBtnRemove();
    /// Keeps the picture that came from `path` in the save folder, in use, and shows it whole.
    void SaveTexture(const Pixels& texture, const std::filesystem::path& path);
    /// Where the picture in use is kept.
    static std::filesystem::path GetSavedPath();

    Ref<Button> m_button;
    Ref<Image> m_image;
    Ref<Button> btnRemove;
    Ref<Button> btnUpload;
    Ref<SceneObject> iconVideo;
    /// Says how to give a picture when no dialog can open, and why a file was refused.
    Ref<Text> txtHint;
    Event<> OnEquip;

private:
    void OnFirstFrame() override;
    void OnEnable() override;
    void OnPicked(const std::optional<std::filesystem::path>& file);
    void ShowInUse(bool inUse);
    void Hint(std::string text);

    std::unique_ptr<Texture> picture;
};

/// Marks the object that keeps the player's own files.
class SaveSystem : public Component {
public:
    static void Describe(Schema<SaveSystem>&) {}
};

}  // namespace fennick
