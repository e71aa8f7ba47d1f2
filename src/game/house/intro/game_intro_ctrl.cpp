/*
 * Picks one of three start timelines by index, sets it idling while the start menu shows, and on
 * the play button ends that idle so that the timeline moves on. StartNormalIntro has to run before
 * Play, because Play uses the timeline chosen there.
 */
#include "game/house/intro/game_intro_ctrl.h"

#include "engine/scene/schema.h"
#include "game/house/intro/game_start_timeline.h"
#include "game/house/root/ui_start_menu.h"
#include "game/house/screens/ui_brain.h"
#include "game/house/sound/sound_controller.h"

namespace fennick {

CONTENT_TYPE(GameIntroCtrl);

void GameIntroCtrl::Describe(Schema<GameIntroCtrl>& schema) {
    schema.Required("introStartTimeline", &GameIntroCtrl::introStartTimeline);
    schema.Required("startTimelineKidRoom", &GameIntroCtrl::startTimelineKidRoom);
    schema.Required("startTimelineLivingRoom", &GameIntroCtrl::startTimelineLivingRoom);
}

void GameIntroCtrl::Initialize() {
    UiBrain::Instance->uiStartMenu->AddListenerButtonPlay({this, [this] { Play(); }});
}

void GameIntroCtrl::StartNormalIntro(int index) {
    UiBrain::Instance->uiStartMenu->Toggle(true);
    switch (index) {
        case kFirstRunIntro: currentGameStartTimeline = introStartTimeline; break;
        case kLivingRoomIntro: currentGameStartTimeline = startTimelineLivingRoom; break;
        // Every index but 0 and 2 lands here, so 1 and an unknown 7 both give the kid room.
        default: currentGameStartTimeline = startTimelineKidRoom;
    }
    currentGameStartTimeline->StartIdle();
}

void GameIntroCtrl::Play() {
    SoundController::Instance->PlaySoundButton();
    // Ending the idle runs the action that StartIdle left with it, and that action starts the
    // cutscene.
    currentGameStartTimeline->EnterGame();
    UiBrain::Instance->uiStartMenu->Toggle(false);
}

}  // namespace fennick
