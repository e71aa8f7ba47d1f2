#pragma once

#include <vector>

#include "engine/scene/component.h"
#include "game/house/machines/d_gclicker.h"
#include "game/house/machines/model_switcher.h"
#include "game/house/world/tabvale_cameraman.h"

namespace fennick {

class Collider;
class ColligerEvent;
class ParticleEffect;
class PetExtraControl;

/// A machine that the pet plays by tapping: its zone and button, the walk on and off, and how it shows the play's
/// speed.
class GclickerObject : public Component {
public:
    static void Describe(Schema<GclickerObject>& schema);

    const D_Gclicker& Data() const { return *data; }
    float SpdCap() const { return spdCap; }
    float baseAnimSpd() const { return data->baseAnimSpd; }
    float bonusAnimSpd() const { return data->bonusAnimSpd; }
    float baseFxSimSpd() const { return data->baseFxSimSpd; }
    float bonusFxSimSpd() const { return data->bonusFxSimSpd; }

    /// Stops the chases and the energy drain, and takes the pet on to the machine; the play starts when it is there.
    virtual void EnterMachine();
    /// Takes the pet off the machine, and back into its own body.
    virtual void ExitMachine(bool isWaitForWellDone);
    /// The clicker model's clip and the particles follow the play speed.
    virtual void UpdateSpeed();
    void ToggleActiveEffectObject(bool isOn);
    void Click();
    void DecreaseSpd(float deltaSeconds);

    fennick::InfoClicker InfoClicker;
    float CurrentSpd = 0;
    Event<> OnComplete;
    Event<> OnStart;
    /// Each tap: for the machine's sound.
    Event<> OnClick;

protected:
    void OnFirstFrame() override;

    PetExtraControl& GetPlayer();
    ModelSwitcher& Switcher();
    /// Whether this is the pet's own collider.
    bool IsPet(const Collider& other);
    void OfferToPlay();

    virtual void StayTrigger(const Ref<Collider>& other);
    virtual void EnterTrigger(const Ref<Collider>& other) = 0;
    virtual void ExitTrigger(const Ref<Collider>& other);

    virtual Sequence EnterSequence() = 0;
    virtual Sequence ExitSequence(bool isWaitForWellDone) = 0;
    /// The pet appears on its seat at the machine, playing this clip in this view. `onSeat` runs as it appears.
    Sequence SitDown(TypeClickerAnim anim, Tabvale_TypeCamera camera, std::function<void()> onSeat);
    /// How long the pet stays on the machine after a finished play before `WalkOff` lets it go.
    static constexpr float kStayAfterPlaySeconds = 1.5f;
    /// Turns to the step-off point, walks there and becomes itself again. `beforeTurn` runs after the wait.
    Sequence WalkOff(float waitSeconds, std::function<void()> beforeTurn);
    void StartPlay();

    Ref<D_Gclicker> data;
    Ref<ColligerEvent> colligerEvent;
    Ref<SceneObject> trainingPos;
    Ref<SceneObject> exitPos;
    Ref<SceneObject> fxBlink;
    Ref<SceneObject> objFxWhenOn;
    std::vector<Ref<ParticleEffect>> particles;
    /// How far above `trainingPos` the clicker model stands.
    float yOffset = 0.2f;
    Ref<PetExtraControl> player;
    float spdCap = 100;
    JobHandle routine;
};

}  // namespace fennick
