#pragma once

#include <vector>

#include "base/enum.h"
#include "engine/scene/component.h"
#include "game/household/objects/type_accident.h"

namespace fennick {

class Face;
class ParticleEffect;

/// Each value is the index of a blend shape of the face.
NAMED_ENUM(HumanEmotion, ANGRY, SAD, SURPRISED, SCARED, DAMAGE, HAPPY, SLEEP, LAUGH, SICK, CRAZY, DEFAULT);

/// What shows on a family member: the emotion on the face, and the flames or sparks of an accident.
class HumanRelated : public Component {
public:
    static void Describe(Schema<HumanRelated>& schema);

    void TurnOnAccidentEffect(TypeAccident typeAccident);
    void TurnOffAccidentEffect();
    void ToggleEmotion(HumanEmotion emotion) { currentEmotion = emotion; }
    /// `value` is from 0 to 100.
    void SetBlendShape(int index, float value);

    HumanEmotion currentEmotion = HumanEmotion::DEFAULT;
    Event<> onFire;
    Event<> onElectric;
    Event<> onAccidentDone;

private:
    void OnFirstFrame() override;
    void OnFrame() override;

    Ref<Face> faceMesh;
    bool isEmotional = true;
    // In hundredths of the full expression, each second.
    float decreaseEmoteSpd = -2;
    float increaseEmoteSpd = 2;
    std::vector<HumanEmotion> arrEmotions;
    /// In the order of `TypeAccident`.
    std::vector<Ref<ParticleEffect>> arrAccidentEffects;
    Ref<ParticleEffect> currentAccidentEffect;
    std::vector<float> arrEmotionValue;
};

}  // namespace fennick
