/*
 * Fades the face between emotions and plays the effect of an accident. In each frame the entry of
 * arrEmotions that equals currentEmotion rises and the others fall, so an emotion that is not
 * listed lets the whole face relax.
 */
#include "game/household/family/human_related.h"

#include "engine/animation/face.h"
#include "engine/effects/particle_effect.h"
#include "engine/scene/schema.h"
#include "engine/scene/time.h"

namespace fennick {

namespace {

constexpr float kFullWeight = 100;

}  // namespace

CONTENT_TYPE(HumanRelated);

void HumanRelated::Describe(Schema<HumanRelated>& schema) {
    schema.Required("faceMesh", &HumanRelated::faceMesh);
    schema.Field("isEmotional", &HumanRelated::isEmotional);
    schema.Field("decreaseEmoteSpd", &HumanRelated::decreaseEmoteSpd);
    schema.Field("increaseEmoteSpd", &HumanRelated::increaseEmoteSpd);
    schema.Field("arrEmotions", &HumanRelated::arrEmotions);
    schema.Field("arrAccidentEffects", &HumanRelated::arrAccidentEffects);
    schema.Field("onFire", &HumanRelated::onFire);
    schema.Field("onElectric", &HumanRelated::onElectric);
    schema.Field("onAccidentDone", &HumanRelated::onAccidentDone);
    schema.Operation("ToggleEmotion", &HumanRelated::ToggleEmotion);
}

// OnFrame reads both lists by the same index, so they must stay equally long.
void HumanRelated::OnFirstFrame() { arrEmotionValue.assign(arrEmotions.size(), 0); }

void HumanRelated::OnFrame() {
    if (!isEmotional) return;
    for (size_t i = 0; i < arrEmotions.size(); ++i) {
        const float speed = arrEmotions[i] == currentEmotion ? increaseEmoteSpd : decreaseEmoteSpd;
        // The default falling speed is negative, so one sum serves both ways: in half a second a
        // value of 10 becomes 11 at speed 2, and 9 at -2.
        arrEmotionValue[i] = std::clamp(arrEmotionValue[i] + Time::GetDelta() * speed, 0.f, kFullWeight);
        SetBlendShape(static_cast<int>(arrEmotions[i]), arrEmotionValue[i]);
    }
}

void HumanRelated::SetBlendShape(int index, float value) { faceMesh->SetShape(index, value / kFullWeight); }

void HumanRelated::TurnOnAccidentEffect(TypeAccident typeAccident) {
    // The pointer is about to be overwritten, after which the old effect could no longer be
    // stopped from here.
    if (currentAccidentEffect) currentAccidentEffect->Stop();
    currentAccidentEffect = arrAccidentEffects.at(static_cast<size_t>(typeAccident));
    currentAccidentEffect->SetActive(true);
    currentAccidentEffect->Play();
    (typeAccident == TypeAccident::ELECTROCUTED ? onElectric : onFire).Raise();
}

void HumanRelated::TurnOffAccidentEffect() {
    // This is raised even if no effect was ever turned on.
    onAccidentDone.Raise();
    if (currentAccidentEffect) currentAccidentEffect->Stop();
}

}  // namespace fennick
