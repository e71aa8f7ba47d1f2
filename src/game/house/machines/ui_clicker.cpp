/*
 * Draws the play screen and turns touches into taps. A press on the input area goes two ways:
 * Bounce animates the prompt, and the listener added by GclickerController counts the tap. The
 * controller also fills in the texts, shows the screen and sends the bar's fraction on each frame
 * of a play, while the exit button calls back into its Exit. The prompt is moved either by the
 * endless pulse or by a squeeze, which hands back to the pulse when it ends.
 */
#include "game/house/machines/ui_clicker.h"

#include "engine/scene/schema.h"
#include "engine/tween/tweens.h"
#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "game/house/machines/clicker_input_handler.h"
#include "game/house/machines/d_gclicker.h"
#include "game/house/machines/gclicker_controller.h"
#include "game/house/machines/item_stat_increase.h"
#include "game/house/sound/sound_controller.h"

namespace fennick {

CONTENT_TYPE(UiClicker);

void UiClicker::Describe(Schema<UiClicker>& schema) {
    schema.Extends<UICanvas>();
    schema.Required("inputHandler", &UiClicker::inputHandler);
    schema.Required("btnExit", &UiClicker::btnExit);
    schema.Required("txtTitle", &UiClicker::txtTitle);
    schema.Required("objTap", &UiClicker::objTap);
    schema.Required("txtTap", &UiClicker::txtTap);
    schema.Required("imgProgress", &UiClicker::imgProgress);
    schema.Field("baseTxtScale", &UiClicker::baseTxtScale);
    schema.Field("itemStatIncrease", &UiClicker::itemStatIncrease);
}

void UiClicker::OnFirstFrame() {
    objTap->SetLocalScale(Vec3(baseTxtScale));
    constexpr float kPulseScale = 1.1f;
    constexpr float kPulseSeconds = 0.25f;
    // The pulse swings between the scale set above and 1.1, a quarter of a second each way.
    loop = Tweens::Scale(objTap, kPulseScale, kPulseSeconds)
               .SetEase(Ease::Linear)
               .SetLoops(kLoopForever, LoopMode::Yoyo)
               .Reusable();
    StartPulse();
    btnExit->onClick.Add(this, [] {
        SoundController::Instance->PlaySoundButton();
        // Leaving early passes false, so no well-done sound is played. Exit ignores the press when
        // no play is running.
        GclickerController::Instance->Exit(false);
    });
    inputHandler->onPointerDown.Add(this, &UiClicker::Bounce);
}

void UiClicker::Show(bool isShown, bool isHideMain) {
    UICanvas::Show(isShown, isHideMain);
    SetActive(isShown);
}

void UiClicker::StartPulse() {
    loop.Rewind();
    loop.Play();
}

// Each tap squeezes the prompt from a little above its size, and the pulse waits until the last squeeze is over.
void UiClicker::Bounce() {
    constexpr float kSqueezeFrom = 1.1f;
    constexpr float kSqueeze = 0.75f;
    constexpr float kSqueezeSeconds = 0.1f;
    constexpr float kReleaseSeconds = 0.15f;
    loop.Pause();
    // The old chain must go first, or two chains would scale the prompt at once and the older one
    // would restart the pulse in the middle of the new squeeze.
    currentTween.Kill();
    objTap->SetLocalScale(Vec3(kSqueezeFrom));
    // With a base scale of 1 the prompt jumps to 1.1, shrinks to 0.75 in 0.1 seconds and is back
    // at 1 after another 0.15.
    currentTween = Tweens::Chain(this)
                       .Then(Tweens::Scale(objTap, baseTxtScale * kSqueeze, kSqueezeSeconds).SetEase(Ease::OutBack))
                       .Then(Tweens::Scale(objTap, baseTxtScale, kReleaseSeconds).SetEase(Ease::Linear))
                       .ThenCall([this] { StartPulse(); });
}

void UiClicker::DisplayInfo(const InfoClicker& info) {
    txtTitle->text = info.title;
    txtTap->text = info.tapDes;
}

void UiClicker::AddClickListener(Callback action) {
    // Bound to the press and not the release, so a tap counts at first touch and holding the
    // finger down adds nothing.
    inputHandler->onPointerDown.Add(this, [action = std::move(action)] { action(); });
}

// Takes a fraction and not the 0 to 100 of the controller, which divides first: a progress of 20
// arrives as 0.2.
void UiClicker::UpdateProgress(float progress) { imgProgress->fillAmount = progress; }

}  // namespace fennick
