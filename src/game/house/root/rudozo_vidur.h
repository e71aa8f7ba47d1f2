#pragma once

#include <vector>

#include "engine/scene/component.h"

namespace fennick {

class BreakAdController;
class CollectibleSystem;
class CutsceneManager;
class D_Room;
class EnergySystem;
class FennickLevelManager;
class GclickerController;
class GlobalEvents;
class InteractManager;
class Keypad;
class LevelSystem;
class NaughtySystem;
class PetExtraControl;
class RoomManager;
class SoundController;
class Tabvale_Cameraman;
class TaskSystem;
class UiBrain;
class UiLevelUp;

/// The root of the house. It holds every system, brings them up in order, and starts play when the intro ends.
class RudozoVidur : public Component {
public:
    static inline Ref<RudozoVidur> Instance;

    static void Describe(Schema<RudozoVidur>& schema);

    /// Gives the controls to the player, or takes them away and holds the pet still. The last caller wins.
    void ToggleCanvasControl(bool isToggle);
    /// The level bar, the task panel and the cookie counter.
    void ToggleInfoUi(bool isOn);
    void OnStartGame();

    Ref<FennickLevelManager> levelManager;
    Ref<Tabvale_Cameraman> cameraman;
    Ref<LevelSystem> levelSystem;
    Ref<TaskSystem> taskSystem;
    Ref<RoomManager> roomManager;
    Ref<NaughtySystem> naughtySystem;
    Ref<CollectibleSystem> collectibleSystem;
    Ref<UiBrain> uiBrain;
    Ref<SoundController> soundController;
    Ref<CutsceneManager> cutsceneManager;
    Ref<BreakAdController> breakAdController;
    Ref<GlobalEvents> globalEvents;
    Ref<EnergySystem> energySystem;
    Ref<InteractManager> interactManager;
    Ref<UiLevelUp> uiLevelUp;
    Ref<PetExtraControl> player;
    /// Runs the plays on the tap machines.
    Ref<GclickerController> clickerController;
    Ref<Keypad> keypad;

private:
    void OnCreate() override;
    void OnFirstFrame() override;
    void OnFrame() override;

    void ListenToLevelUps();
    void ListenToBeds();
    void ListenToIntros();
    void StartIntro();
    void FinishFirstIntro();
    void OfferDailyHint();

    /// Holds while the remote configuration has no say.
    bool isUnlockAllRoom = false;
    std::vector<Ref<SceneObject>> canvasControls;
    Ref<D_Room> dataLivingRoom;
    /// Seconds since the last check of the knocked-out.
    float currentTimer = 0;
};

}  // namespace fennick
