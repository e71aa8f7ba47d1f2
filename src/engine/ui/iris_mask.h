#pragma once

#include "engine/ui/graphic.h"

namespace fennick {

class Image;

/// Covers its element around an image with a hole in it, in that image's colour. Scaling the image opens and closes it.
class IrisMask : public Graphic {
public:
    static void Describe(Schema<IrisMask>& schema);

private:
    void Paint(Painter& painter) override;

    /// A child.
    Ref<Image> hole;
};

}  // namespace fennick
