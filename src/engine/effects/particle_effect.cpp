/*
 * Simulates small pictures and paints them as cards. Begin only marks an effect as emitting and
 * records its burst; OnAfterFrame then moves the old particles, drops the expired ones, emits new
 * ones and finally raises onStopped. Particles live in world space, or in the object's own space
 * when attached or on screen, and Emit, OnAfterFrame and PaintParticles must agree on which, so
 * that the object's scale counts once. The public operations go through the effects of the whole
 * subtree.
 */
#include "engine/effects/particle_effect.h"

#include <random>

#include "base/per_run.h"
#include "engine/effects/shapes.h"
#include "engine/render/texture.h"
#include "engine/scene/schema.h"

namespace fennick {
namespace {

// Apart from the game's random source, so that changing an effect never changes how a seed plays.
PerRun<std::minstd_rand> generator;

// A range with equal ends gives a constant, but still takes a number from the generator.
float Draw(Vec2 range) {
    return Lerp(range.x, range.y, static_cast<float>((*generator)()) / static_cast<float>(std::minstd_rand::max()));
}

// Drawing the height evenly, and not the angle, spreads the directions evenly over the sphere's
// cap; even angles would crowd at the axis. A half angle of 90 gives heights from 0 to 1, a half
// sphere, and 180 gives -1 to 1, the full one.
Vec3 DrawInCone(Vec3 axis, float halfAngle) {
    const float height = Draw({std::cos(glm::radians(halfAngle)), 1});
    const float around = Draw({0, 2 * kPi});
    // Rounding can push the difference just below 0, whose root would be NaN.
    const float ring = std::sqrt(std::max(1 - height * height, 0.f));
    return FromToRotation(kUp, axis) * Vec3(ring * std::cos(around), height, ring * std::sin(around));
}

}  // namespace

CONTENT_TYPE(ParticleEffect);

void ParticleEffect::Describe(Schema<ParticleEffect>& schema) {
    schema.Extends<FlatRenderer>();
    schema.Field("image", &ParticleEffect::image);
    schema.Field("colors", &ParticleEffect::colors);
    schema.Field("additive", &ParticleEffect::additive);
    schema.Field("facing", &ParticleEffect::facing);
    schema.Field("playOnEnable", &ParticleEffect::playOnEnable);
    schema.Field("loop", &ParticleEffect::loop);
    schema.Field("realTime", &ParticleEffect::realTime);
    schema.Field("attached", &ParticleEffect::attached);
    schema.Field("seconds", &ParticleEffect::seconds);
    schema.Field("burst", &ParticleEffect::burst);
    schema.Field("perSecond", &ParticleEffect::perSecond);
    schema.Field("radius", &ParticleEffect::radius);
    schema.Field("box", &ParticleEffect::box);
    schema.Field("direction", &ParticleEffect::direction);
    schema.Field("spreadDegrees", &ParticleEffect::spreadDegrees);
    schema.Field("life", &ParticleEffect::life);
    schema.Field("speed", &ParticleEffect::speed);
    schema.Field("size", &ParticleEffect::size);
    schema.Field("startAngle", &ParticleEffect::startAngle);
    schema.Field("spin", &ParticleEffect::spin);
    schema.Field("gravity", &ParticleEffect::gravity);
    schema.Field("drag", &ParticleEffect::drag);
    schema.Field("sizeOverLife", &ParticleEffect::sizeOverLife);
    schema.Field("alphaOverLife", &ParticleEffect::alphaOverLife);
    schema.Field("simulationSpeed", &ParticleEffect::simulationSpeed);
    schema.Field("onStopped", &ParticleEffect::onStopped);
    schema.Operation("Play", &ParticleEffect::Play);
    schema.Operation("Stop", &ParticleEffect::Stop);
    schema.Operation("Restart", &ParticleEffect::Restart);
    schema.AfterLoad([](const ParticleEffect& effect) {
        // Emit picks a colour by a remainder of the list's size, which must not be 0.
        if (effect.colors.empty()) throw Error("an effect needs at least one colour");
    });
}

void ParticleEffect::Play() {
    for (const auto& effect : Object().FindAllInChildren<ParticleEffect>()) effect->Begin();
}

void ParticleEffect::Stop() {
    // awaitingStop stays set, so onStopped still follows once the last particles are gone.
    for (const auto& effect : Object().FindAllInChildren<ParticleEffect>()) effect->emitting = false;
}

void ParticleEffect::Clear() {
    for (const auto& effect : Object().FindAllInChildren<ParticleEffect>()) effect->particles.clear();
}

void ParticleEffect::Restart() {
    // Must come before Play, because Begin ignores an effect that is still emitting. No frame
    // passes in between, so the run cut short raises no onStopped.
    Stop();
    Clear();
    Play();
}

bool ParticleEffect::IsPlaying() const {
    return std::ranges::any_of(Object().FindAllInChildren<ParticleEffect>(),
                               [](const auto& effect) { return effect->emitting || !effect->particles.empty(); });
}

void ParticleEffect::OnEnable() {
    FlatRenderer::OnEnable();
    if (playOnEnable) Begin();
}

void ParticleEffect::OnDisable() {
    FlatRenderer::OnDisable();
    particles.clear();
    // Clearing awaitingStop means that disabling an effect ends it without raising onStopped.
    emitting = awaitingStop = false;
}

// The burst waits for the end of the frame's hooks, by when whoever spawned the effect has placed it.
void ParticleEffect::Begin() {
    // Particles left from an earlier run are kept and live on beside the new ones.
    if (emitting || !Object().IsActive()) return;
    emitting = awaitingStop = true;
    emittedSeconds = 0;
    owedParticles = static_cast<float>(burst);
}

void ParticleEffect::OnAfterFrame() {
    if (!awaitingStop) return;
    const float delta = (realTime ? Time::GetRealDelta() : Time::GetDelta()) * simulationSpeed;
    // Gravity is in the object's units. In the object's own space the matrix scales the motion
    // when painting; particles in the world need the scale here.
    const float scale = attached || onScreen ? 1 : Object().GetWorldScale().y;
    for (Particle& particle : particles) {
        particle.age += delta;
        // The exponential makes drag independent of the frame rate: two half steps slow a particle
        // by the same factor as one whole step.
        particle.velocity = (particle.velocity + kDown * gravity * scale * delta) * std::exp(-drag * delta);
        particle.position += particle.velocity * delta;
        particle.angle += particle.spin * delta;
    }
    // Comes before Emit, so that new particles are painted at age 0 before they can expire.
    std::erase_if(particles, [](const Particle& particle) { return particle.age >= particle.lifeSeconds; });

    if (emitting) {
        // The fraction is carried over: 50 per second over 0.03 seconds owes 1.5, so one is
        // emitted and 0.5 waits for the next frame.
        owedParticles += perSecond * delta;
        Emit(FloorToInt(owedParticles));
        owedParticles = Repeat(owedParticles, 1);
        emittedSeconds += delta;
        // The overshoot is kept: at 2.1 of 2 seconds the next round starts at 0.1. Its burst is
        // emitted in the next frame. A loop of 0 seconds has no rounds, and so bursts only once.
        if (loop && seconds > 0 && emittedSeconds >= seconds) {
            emittedSeconds -= seconds;
            owedParticles += static_cast<float>(burst);
        }
        // Without a loop, 0 seconds end the emission after this first frame, with the burst
        // already out.
        emitting = loop || emittedSeconds < seconds;
    }
    // IsPlaying also asks the effects below, so a parent waits for them; the cheap tests come
    // first to spare that walk.
    if (!emitting && particles.empty() && !IsPlaying()) {
        // Cleared before the event, so that a listener may play the effect again without having
        // its new run undone.
        awaitingStop = false;
        onStopped.Raise();
    }
}

void ParticleEffect::Emit(int count) {
    // The object's pose is applied once, at birth, for particles that stay behind.
    const Mat4 toSpace = attached || onScreen ? Mat4(1) : Object().GetDrawMatrix();
    for (int i = 0; i < count; ++i) {
        // On a screen the heading only turns about the forward axis, which keeps it in the
        // picture's plane.
        const Vec3 heading = onScreen
                                 ? AngleAxis(Draw({-spreadDegrees, spreadDegrees}), kForward) * Normalized(direction)
                                 : DrawInCone(direction, spreadDegrees);
        const Vec3 inBox{Draw({-0.5f, 0.5f}), Draw({-0.5f, 0.5f}), Draw({-0.5f, 0.5f})};
        // The last component, 1 or 0, decides whether the matrix's translation applies: to places,
        // but not to velocities.
        particles.push_back({.position = toSpace * Vec4(inBox * box + heading * radius, 1),
                             .velocity = toSpace * Vec4(heading * Draw(speed), 0),
                             .color = colors[(*generator)() % colors.size()],
                             .size = Draw(size) * length(toSpace[1]),
                             .angle = Draw(startAngle),
                             .spin = Draw(spin),
                             .lifeSeconds = Draw(life)});
    }
}

void ParticleEffect::Paint(FlatMesh& mesh, const Viewpoint& view) {
    if (!onScreen) PaintParticles(mesh, view, 1);
}

void ParticleEffect::PaintOnScreen(FlatMesh& mesh, float alpha) {
    PaintParticles(mesh, {}, alpha);
    // The canvas goes on painting into the same mesh, which an additive effect would leave in
    // additive blending.
    mesh.SetBlend(FlatBlend::Alpha);
}

void ParticleEffect::PaintParticles(FlatMesh& mesh, const Viewpoint& view, float alpha) const {
    if (particles.empty()) return;
    // The counterpart to Emit: the pose applies at each paint, so attached particles follow the
    // object.
    const Mat4 toWorld = attached || onScreen ? Object().GetDrawMatrix() : Mat4(1);
    const Quat plane = facing == ParticleFacing::Ground ? Euler(90, 0, 0) : view.rotation;
    mesh.SetBlend(additive ? FlatBlend::Additive : FlatBlend::Alpha);
    for (const Particle& particle : particles) {
        float angle = particle.angle;
        if (facing == ParticleFacing::Motion) {
            // The velocity as seen in the picture's plane. Flying straight up gives angle 0, and a
            // seen direction of (1, 0) gives -90. This replaces the particle's own angle and spin.
            const Vec3 seen = glm::conjugate(plane) * Vec3(toWorld * Vec4(particle.velocity, 0));
            angle = glm::degrees(std::atan2(-seen.x, seen.y));
        }
        const Quat rotation = plane * AngleAxis(angle, kForward);
        const float t = InverseLerp(0, particle.lifeSeconds, particle.age);
        // Halved because PaintCard measures from the centre: size 0.5 at ramp and scale 1 reaches
        // 0.25.
        const float reach = particle.size * sizeOverLife.At(t) * length(toWorld[1]) / 2;
        PaintCard(mesh, image.Get(), toWorld * Vec4(particle.position, 1), rotation * kRight * reach,
                  rotation * kUp * reach, particle.color.WithAlpha(particle.color.a * alphaOverLife.At(t) * alpha));
    }
}

}  // namespace fennick
