/*
 * Reads the settings shared by all screens once, when it is constructed, and then only looks up
 * borders.
 */
#include "engine/ui/theme.h"

#include "engine/content/content_files.h"
#include "engine/scene/values.h"

namespace fennick {

Theme::Theme() {
    const ContentNode& settings = ContentFiles::ReadYaml("settings/ui.yaml");
    // A new setting needs its key here as well as a line below.
    settings.AllowOnly({"font", "fontWeight", "unitsPerImagePixel", "borders"});
    fontFile = settings["font"].AsText();
    fontWeight = settings["fontWeight"].AsFloat();
    unitsPerImagePixel = settings["unitsPerImagePixel"].AsFloat();
    borders = ReadValue<std::map<std::string, Insets>>(settings["borders"]);
}

const Insets* Theme::FindBorders(const std::string& address) const {
    const auto found = borders.find(address);
    // The pointer stays good as long as the theme lives, since the map does not change after
    // construction.
    return found == borders.end() ? nullptr : &found->second;
}

}  // namespace fennick
