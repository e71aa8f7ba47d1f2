/*
 * Plays a timeline and tells listeners when it starts and ends. Play starts the director and then
 * a job that looks each frame whether it is still playing, and calls End once it is not.
 */
#include "game/house/intro/cutscene.h"

#include "engine/animation/timeline_player.h"
#include "engine/scene/schema.h"

namespace fennick {

CONTENT_TYPE(Cutscene);
CONTENT_TYPE(CutsceneManager);

void Cutscene::Describe(Schema<Cutscene>& schema) {
    schema.Required("director", &Cutscene::director);
    schema.Field("isTeleAfterCutscene", &Cutscene::isTeleAfterCutscene);
    schema.Field("posAfterCutscene", &Cutscene::posAfterCutscene);
}

void Cutscene::Play() {
    director->Play();
    // The listeners are moved out before they are called, so one added during the call waits for
    // the next Play.
    std::exchange(OnStart, {}).Raise();
    // Without this, playing again before the end would leave two jobs, each calling End.
    endWatch.Stop();
    endWatch = Run(WaitForEnd());
}

Sequence Cutscene::WaitForEnd() {
    while (director->IsPlaying()) co_await NextFrame();
    End();
}

void Cutscene::End() {
    Log::Error("End cutscene {}", Object().name);
    std::exchange(OnEnd, {}).Raise();
}

void CutsceneManager::Describe(Schema<CutsceneManager>& schema) {
    schema.Field("dictCutscenes", &CutsceneManager::dictCutscenes);
}

}  // namespace fennick
