#pragma once

#include "base/enum.h"
#include "engine/ui/graphic.h"

namespace fennick {

class Texture;

/// `Contain` and `Cover` keep the picture's shape: all of it inside the rectangle, or all of the rectangle under it.
NAMED_ENUM(ImageFit, Stretch, Contain, Cover);
/// The way in which a picture grows with its fill amount. A turn starts at the top.
NAMED_ENUM(ImageFill, Right, Left, Up, Down, Clockwise, Anticlockwise);

/// A picture, or a plain colour. One that has borders in settings/ui.yaml stretches between them only.
class Image : public Graphic {
public:
    static void Describe(Schema<Image>& schema);

    /// Gives the element the size that the picture was drawn for.
    void SizeToTexture();
    bool IsSliced() const { return FindBorders() != nullptr; }

    Ref<Texture> texture;
    Color color;
    ImageFit fit = ImageFit::Stretch;
    ImageFill fill = ImageFill::Right;
    float fillAmount = 1;

private:
    void Paint(Painter& painter) override;
    void PaintSliced(const Painter& painter, const Rect& area, const Insets& borders) const;
    void PaintTurn(const Painter& painter, const Rect& area, const Rect& uv) const;
    const Insets* FindBorders() const;
};

}  // namespace fennick
