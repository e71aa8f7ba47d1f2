#pragma once

#include <vector>

#include "base/enum.h"
#include "engine/effects/ramp.h"
#include "engine/render/flat_renderer.h"

namespace fennick {

/// `Motion` points the top of the picture the way the particle flies; `Ground` lays it flat.
NAMED_ENUM(ParticleFacing, Camera, Motion, Ground);

/// Emits and moves small pictures. Its operations also reach the effects below it. A `Vec2` here is a range to draw
/// from, and lengths grow with the object's scale. Under a `ScreenParticles` it plays over a screen, in layout units.
class ParticleEffect : public FlatRenderer {
public:
    static void Describe(Schema<ParticleEffect>& schema);

    /// Starts emitting from the beginning, unless it is emitting already.
    void Play();
    /// Stops emitting; the particles live out their time.
    void Stop();
    void Clear();
    void Restart();
    /// Emitting, or with particles left.
    bool IsPlaying() const;
    int GetParticleCount() const { return static_cast<int>(particles.size()); }

    void Paint(FlatMesh& mesh, const Viewpoint& view) override;
    /// For `ScreenParticles`: takes the effect out of the world, and paints it in a canvas.
    void PaintOnScreen(FlatMesh& mesh, float alpha);
    void MoveToScreen() { onScreen = true; }

    float simulationSpeed = 1;
    /// Raised when the last particle of this effect and of those below it has gone.
    Event<> onStopped;

private:
    struct Particle {
        Vec3 position;
        Vec3 velocity;
        Color color;
        float size, angle, spin, lifeSeconds;
        float age = 0;
    };

    void OnEnable() override;
    void OnDisable() override;
    void OnAfterFrame() override;

    void Begin();
    void Emit(int count);
    void PaintParticles(FlatMesh& mesh, const Viewpoint& view, float alpha) const;

    Ref<Texture> image;
    std::vector<Color> colors{kWhite};
    bool additive = false;
    ParticleFacing facing = ParticleFacing::Camera;

    bool playOnEnable = true;
    bool loop = false;
    bool realTime = false;
    /// Particles move with the object, in place of staying behind.
    bool attached = false;
    float seconds = 0;
    int burst = 0;
    float perSecond = 0;

    /// Particles start this far along their direction, anywhere in a box of this size.
    float radius = 0;
    Vec3 box;
    Vec3 direction = kUp;
    float spreadDegrees = 180;
    Vec2 life{1};
    Vec2 speed{1};
    Vec2 size{0.5f};
    Vec2 startAngle{0, 360};
    Vec2 spin;
    float gravity = 0;
    float drag = 0;
    Ramp sizeOverLife;
    Ramp alphaOverLife{{1, 1, 0}};

    std::vector<Particle> particles;
    bool onScreen = false;
    bool emitting = false;
    bool awaitingStop = false;
    float emittedSeconds = 0;
    float owedParticles = 0;
};

}  // namespace fennick
