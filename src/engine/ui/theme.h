#pragma once

#include <map>
#include <string>

#include "engine/scene/system.h"
#include "engine/ui/anchor.h"

namespace fennick {

/// What content/settings/ui.yaml says of all screens.
class Theme : public System {
public:
    Theme();

    /// The nine-slice borders of the image at this address, in its own pixels; null when it has none.
    const Insets* FindBorders(const std::string& address) const;

    std::string fontFile;
    /// How much thicker than the font's own the strokes are, as a fraction of the font size.
    float fontWeight;
    float unitsPerImagePixel;

private:
    std::map<std::string, Insets> borders;
};

}  // namespace fennick
