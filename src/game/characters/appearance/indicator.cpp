/*
 * Shows a marker that hides itself in one of two ways. Plain enabling starts a timer checked on
 * each frame, while `ShowFor` drops that timer and leaves the hiding to a sequence.
 */
#include "game/characters/appearance/indicator.h"

#include "engine/animation/flat_animator.h"
#include "engine/render/camera.h"
#include "engine/scene/schema.h"

namespace fennick {
namespace {

constexpr char kAppear[] = "appear";

}  // namespace

void Indicator::Describe(Schema<Indicator>& schema) {
    schema.Field("duration", &Indicator::duration);
    schema.Required("animation", &Indicator::animation);
    schema.Operation("ShowFor", &Indicator::ShowFor);
}

void Indicator::OnEnable() {
    StopSequences();
    animation->timeScale = 1;
    animation->Play(kAppear);
    timeStart = Time::GetGameTime();
}

void Indicator::OnFrame() {
    if (const Ref<Camera> camera = Camera::GetMain()) Object().LookAt(camera->GetPosition());
    if (timeStart && Time::GetGameTime() - *timeStart >= duration) SetActive(false);
}

void Indicator::ShowFor(float /*time*/) {
    // Switching off and on makes `OnEnable` run even for a visible marker. It sets the timer, so
    // the reset has to follow.
    SetActive(false);
    SetActive(true);
    timeStart.reset();
    Run(Repeat());
}

Sequence Indicator::Repeat() {
    constexpr int kPops = 3;
    constexpr float kPopSeconds = 1.167f;
    // `OnEnable` plays the first pop. The third replay is hidden at once, so three are seen in
    // about 3.5 seconds.
    for (int pop = 0; pop < kPops; ++pop) {
        co_await Seconds(kPopSeconds);
        animation->Play(kAppear);
    }
    SetActive(false);
}

CONTENT_TYPE(Indicator);

}  // namespace fennick
