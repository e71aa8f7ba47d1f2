#pragma once

#include <vector>

#include "engine/scene/component.h"

namespace fennick {

class Animator;
class CameraBrain;
class CameraConfig;
class CameraController;
class Character;
class GameIntroCtrl;
class HintProvider;
class PetExtraControl;
class PetMinigameUI;
class SignalReceiver;
class TimelineInteractable;

/// Puts the player in charge of the pet, and lends the pet and the camera to the house's timelines.
class FennickLevelManager : public Component {
public:
    static inline Ref<FennickLevelManager> Instance;

    static void Describe(Schema<FennickLevelManager>& schema);

    void Initialize();
    /// Shows the start menu over the idle of one of the intros; see `GameIntroCtrl`.
    void StartBed(int index);
    void InitilizeBedActions(const Callback& OnSleep, const Callback& OnWakeUp);
    /// While it is on, the pet is seen from outside, and neither it nor the camera moves by itself.
    void SetTimelineState(bool state, bool keepRotation);

    Ref<Character> GetPlayer() const;

    Ref<PetExtraControl> petCtrl;
    Ref<CameraController> cameraCtrl;
    Ref<fennick::CameraConfig> CameraConfig;
    Ref<HintProvider> hintProvider;
    std::vector<Ref<TimelineInteractable>> arrBeds;
    Ref<TimelineInteractable> startingBed;
    Ref<GameIntroCtrl> gameIntroCtrl;
    /// The minigames' screen.
    Ref<PetMinigameUI> petMinigameUI;

    // What the timelines' tracks are bound to.
    Ref<CameraBrain> cameraBrain;
    Ref<Animator> petBodyAnimator;
    Ref<Animator> petAnimAnimator;
    Ref<Animator> camBodyAnimator;
    Ref<SignalReceiver> signalReceiver;

private:
    void OnCreate() override { Instance = this; }
};

}  // namespace fennick
