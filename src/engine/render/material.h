#pragma once

#include "base/color.h"
#include "base/enum.h"
#include "engine/scene/assets.h"

namespace fennick {

class Texture;

NAMED_ENUM(Blend, Opaque, Alpha, Additive);

/// The numbers of a surface that can be set or tweened by name. Each is from 0 to 1.
NAMED_ENUM(SurfaceFloat, Opacity, Glow, Flash);

/// How one slot of a renderer is drawn.
struct Surface {
    /// Multiplies the vertex colours and the texture.
    Color color;
    Ref<Texture> texture;
    Vec2 uvScale{1};
    Vec2 uvOffset;
    Blend blend = Blend::Opaque;
    bool twoSided = false;
    /// Multiplies the colour's alpha.
    float opacity = 1;
    /// At 1 the surface shows its own colour, whatever the light.
    float glow = 0;
    /// How far the surface is washed over with `flashColor`, as for a hit or a frost.
    float flash = 0;
    Color flashColor;

    /// An opaque surface that has been faded is blended too.
    bool IsBlended() const { return blend != Blend::Opaque || color.a * opacity < 1; }
    static float Surface::*MemberFor(SurfaceFloat which);
};

/// A surface that renderers share. It does not change once loaded; a renderer overrides what it wants different.
class Material : public DataAsset, public Surface {
public:
    static void Describe(Schema<Material>& schema);
};

Vec4 ToLinear(Color color);
Color FromLinear(Vec4 linear);

}  // namespace fennick
