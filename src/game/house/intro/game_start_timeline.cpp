/*
 * Chains timelines so that the end of one starts the next: each step hands its controller an end
 * action that calls the following step. The plain chain is idle, cutscene, then OnFinishCutscene.
 * GameIntroTimeline overrides EnterCutscene to put three more timelines between idle and cutscene,
 * the middle one ended by the greet button, and then rejoins the base chain.
 */
#include "game/house/intro/game_start_timeline.h"

#include "engine/scene/schema.h"
#include "engine/ui/button.h"
#include "game/house/intro/timeline_controller.h"
#include "game/house/mode/ui_loading_with_anim.h"
#include "game/house/sound/sound_controller.h"

namespace fennick {

CONTENT_TYPE(GameStartTimeline);
CONTENT_TYPE(GameIntroTimeline);

void GameStartTimeline::Describe(Schema<GameStartTimeline>& schema) {
    schema.Required("menuIdleTimeline", &GameStartTimeline::menuIdleTimeline);
    schema.Required("enterGameTimeline", &GameStartTimeline::enterGameTimeline);
    schema.Field("OnFinishCutscene", &GameStartTimeline::OnFinishCutscene);
}

void GameStartTimeline::StartIdle() {
    // EnterCutscene is virtual, so the same idle leads a GameIntroTimeline into its longer story.
    menuIdleTimeline->PlayTimelineAsset(nullptr, {this, [this] { EnterCutscene(); }});
}

void GameStartTimeline::EnterGame() { menuIdleTimeline->ForceEndTimeline(); }

void GameStartTimeline::EnterCutscene() {
    enterGameTimeline->PlayTimelineAsset(nullptr, {this, [this] { FinishCutscene(); }});
}

void GameStartTimeline::FinishCutscene() { OnFinishCutscene.Raise(); }

void GameIntroTimeline::Describe(Schema<GameIntroTimeline>& schema) {
    schema.Extends<GameStartTimeline>();
    schema.Required("introEnterTimeline", &GameIntroTimeline::introEnterTimeline);
    schema.Required("introWaitTimeline", &GameIntroTimeline::introWaitTimeline);
    schema.Required("introEndTimeline", &GameIntroTimeline::introEndTimeline);
    schema.Required("introElements", &GameIntroTimeline::introElements);
    schema.Required("waitCanvas", &GameIntroTimeline::waitCanvas);
    schema.Required("greetBtn", &GameIntroTimeline::greetBtn);
}

void GameIntroTimeline::StartIdle() {
    introElements->SetActive(true);
    GameStartTimeline::StartIdle();
}

void GameIntroTimeline::EnterCutscene() {
    waitCanvas->SetActive(false);
    introEnterTimeline->PlayTimelineAsset(nullptr, {this, [this] { StartWaitSlap(); }});
}

void GameIntroTimeline::StartWaitSlap() {
    // Added only once the entry has played, so a tap during it doesn't reach FinishIntro.
    greetBtn->onClick.Add(this, &GameIntroTimeline::FinishIntro);
    waitCanvas->SetActive(true);
    // Started without an end action: should it run out by itself, the story still waits for the
    // button.
    introWaitTimeline->StartTimeline();
}

void GameIntroTimeline::FinishIntro() {
    SoundController::Instance->PlaySoundButton();
    waitCanvas->SetActive(false);
    // The listener stays on the button, so this is what keeps a second tap from starting the
    // ending again.
    greetBtn->interactable = false;
    // Must come before the next play: ending a timeline takes the pet and camera out from under
    // its controller, which would pull them away from an ending already under way.
    introWaitTimeline->ForceEndTimeline();
    introEndTimeline->PlayTimelineAsset(nullptr, {this, [this] { StartEnterGameCutscene(); }});
}

void GameIntroTimeline::StartEnterGameCutscene() {
    UiLoadingWithAnim::Instance->Disappear();
    introElements->SetActive(false);
    // Named with its class on purpose; a plain call would reach the override and begin the story
    // again.
    GameStartTimeline::EnterCutscene();
}

}  // namespace fennick
