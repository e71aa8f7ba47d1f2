/*
 * Holds the sky's gradient and chooses the lighting in force. A `Lighting` is on the render
 * system's roster while it is enabled, and `Current` picks from there.
 */
#include "engine/render/lighting.h"

#include "base/per_run.h"
#include "engine/render/render_system.h"
#include "engine/scene/schema.h"

namespace fennick {

void Sky::Describe(Schema<Sky>& schema) {
    schema.Field("zenith", &Sky::zenith);
    schema.Field("horizon", &Sky::horizon);
    schema.Field("nadir", &Sky::nadir);
}

CONTENT_TYPE(Sky);

Color Sky::GetColorTowards(Vec3 direction) const {
    // The haze keeps close to the horizon, so that a low eye still sees blue through a window.
    const float haze = 1 - std::abs(direction.y);
    // At the horizon the haze is 1, so both halves meet in the same colour. At a y of 0.5 it is
    // 0.5, and its cube leaves only an eighth of the horizon's colour.
    return Lerp(direction.y > 0 ? zenith : nadir, horizon, haze * haze * haze);
}

void Lighting::Describe(Schema<Lighting>& schema) {
    schema.Order(kEngineOrder);
    schema.Field("sky", &Lighting::sky);
    schema.Field("skyLight", &Lighting::skyLight);
    schema.Field("groundLight", &Lighting::groundLight);
    schema.Field("sunLight", &Lighting::sunLight);
    schema.Field("towardsSun", &Lighting::towardsSun);
}

CONTENT_TYPE(Lighting);

Lighting& Lighting::Current() {
    static PerRun<Lighting> daylight;
    const Roster<Lighting>& running = SystemOf<RenderSystem>().lightings;
    // An empty roster has no last entry to step back to, so it is tested first and the default
    // light is given.
    return running.begin() == running.end() ? *daylight : **std::prev(running.end());
}

void Lighting::OnEnable() { SystemOf<RenderSystem>().lightings.Add(this); }

void Lighting::OnDisable() { SystemOf<RenderSystem>().lightings.Remove(this); }

}  // namespace fennick
