#pragma once

#include "base/color.h"
#include "engine/scene/assets.h"
#include "engine/scene/component.h"

namespace fennick {

/// The gradient behind the world.
class Sky : public DataAsset {
public:
    static void Describe(Schema<Sky>& schema);

    Color zenith{0.36f, 0.68f, 0.98f};
    Color horizon{0.82f, 0.94f, 1};
    Color nadir{0.62f, 0.80f, 0.72f};

    /// `direction` has unit length.
    Color GetColorTowards(Vec3 direction) const;
};

/// A scene's sky, ambient light and sun. The defaults are the light that the models were painted under, and hold in a
/// scene without one too.
class Lighting : public Component {
public:
    static void Describe(Schema<Lighting>& schema);
    /// Of several, the one that was switched on last. Never empty.
    static Lighting& Current();

    /// Empty for a clear day.
    Ref<Sky> sky;
    /// What falls on a surface that faces up, and on one that faces down.
    Color skyLight{0.875f, 0.875f, 0.896f};
    Color groundLight{0.773f, 0.729f, 0.708f};
    Color sunLight{0.694f, 0.665f, 0.601f};
    Vec3 towardsSun{0.45f, 0.7f, 0.55f};

private:
    void OnEnable() override;
    void OnDisable() override;
};

}  // namespace fennick
