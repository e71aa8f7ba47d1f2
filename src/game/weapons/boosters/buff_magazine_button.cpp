#include "game/weapons/boosters/buff_magazine_button.h"

#include "engine/scene/schema.h"

namespace fennick {
namespace {

constexpr float kHintIntervalSeconds = 45;
constexpr float kFirstHintSeconds = 30;

}  // namespace

CONTENT_TYPE(BuffMagazineButton);

void BuffMagazineButton::Describe(Schema<BuffMagazineButton>& schema) {
    schema.Required("suggestHand", &BuffMagazineButton::suggestHand);
    schema.Operation("Apply", &BuffMagazineButton::Apply);
}

void BuffMagazineButton::OnEnable() {
    current_time = kHintIntervalSeconds - kFirstHintSeconds;
    suggestHand->SetActive(false);
}

void BuffMagazineButton::OnFrame() {
    if (!firstUse.showSuggestion) return;
    current_time += Time::GetDelta();
    if (current_time <= kHintIntervalSeconds) return;
    current_time -= kHintIntervalSeconds;
    suggestHand->SetActive(true);
}

}  // namespace fennick
