#include "game/household/objects/home_spot.h"

#include "engine/physics/rigid_body.h"
#include "engine/render/mesh_renderer.h"
#include "engine/scene/schema.h"

namespace fennick {
namespace {

constexpr float kCheckSeconds = 3;
constexpr float kAtHomeDistance = 1.5f;
constexpr float kLostHeight = -20;

}  // namespace

CONTENT_TYPE(HomeSpot);

void HomeSpot::Describe(Schema<HomeSpot>& schema) {
    schema.Field("straySeconds", &HomeSpot::straySeconds);
    schema.Operation("ReturnHome", &HomeSpot::ReturnHome);
}

void HomeSpot::OnFirstFrame() {
    homePosition = GetPosition();
    homeRotation = Object().GetRotation();
    CallEvery(this, kCheckSeconds, kCheckSeconds, [this] { CheckForStraying(); });
}

void HomeSpot::ReturnHome() {
    secondsAway = 0;
    // Hiding it stops its body.
    SetActive(false);
    Object().SetPose(homePosition, homeRotation);
    SetActive(true);
}

void HomeSpot::CheckForStraying() {
    const bool isLoose = IsRunning() && !Find<RigidBody>()->IsKinematic();
    if (!isLoose || distance(GetPosition(), homePosition) < kAtHomeDistance) {
        secondsAway = 0;
        return;
    }
    secondsAway += kCheckSeconds;
    // The view takes no account of walls, so in the end it goes back even from within it.
    const float patience = Object().FindInChildren<MeshRenderer>()->IsVisible() ? 2 * straySeconds : straySeconds;
    if (secondsAway >= patience || GetPosition().y < kLostHeight) ReturnHome();
}

}  // namespace fennick
