#include "engine/effects/particle_effect.h"
#include "engine/scene/schema.h"
#include "engine/ui/graphic.h"
#include "engine/ui/painter.h"

namespace fennick {
namespace {

/// Shows the particle effects at and below its element on the screen, in the element's place among the graphics.
class ScreenParticles : public Graphic {
    void OnCreate() override {
        Graphic::OnCreate();
        for (const auto& effect : Object().FindAllInChildren<ParticleEffect>(Search::IncludeHidden))
            effect->MoveToScreen();
    }

    void Paint(Painter& painter) override {
        const float alpha = painter.look.tint.a;
        for (const auto& effect : Object().FindAllInChildren<ParticleEffect>())
            effect->PaintOnScreen(painter.mesh, alpha);
    }
};

CONTENT_TYPE(ScreenParticles);

}  // namespace
}  // namespace fennick
