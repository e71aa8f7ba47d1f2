/*
 * Exercises the shared building blocks of the screens: canvases, the waiting screen, touch
 * buttons, fill animations and the consent popup. Most tests build a small scene from YAML, drive
 * it through the component's own calls or simulated fingers, and let time run before reading the
 * outcome. Callbacks append words to a string, so one comparison checks both their order and their
 * number.
 */
#include "engine/ui/image.h"
#include "game/screens/base/touch_button.h"
#include "game/screens/base/tween_fill_amount.h"
#include "game/screens/base/ui_canvas.h"
#include "game/screens/base/ui_image_fill.h"
#include "game/screens/base/waiting_canvas.h"
#include "game/shell/loading/popup_gdpr.h"
#include "platform/preferences.h"
#include "support/player.h"

namespace fennick {
namespace {

using ScreenBase = PlayTest;

TEST_F(ScreenBase, ACanvasComesToTheFrontAndTellsOfEachChangeOnce) {
    LoadYaml(R"(
- name: Screens
  Canvas: {}
  children:
    - {name: Shop, template: theme/popup, label: Shop, active: false, UICanvasPopup: {btnBG: Dimmer}}
    - {name: Note, active: false, UICanvas: {isDestroyWhenClosed: true, isDisableWhenClosed: false}})");
    const Ref<UICanvas> shop = At<UICanvas>("Screens/Shop"), note = At<UICanvas>("Screens/Note");
    std::string heard;
    shop->ActionOpen.Add(shop, [&] { heard += shop->IsRunning() ? "open " : "early "; });
    shop->ActionClose.Add(shop, [&] { heard += shop->IsRunning() ? "close " : "late "; });

    // Hiding a canvas that is not shown, and showing one that already is, must both stay silent.
    // That is why the log ends as just one open and one close.
    shop->Show(false);
    shop->Show(true);
    note->Show(true);
    shop->Show(true);
    // Note was shown after Shop and came to the front. Showing Shop again puts it last of the two
    // siblings, at index 1, although no second open is reported.
    EXPECT_EQ(shop->Object().GetSiblingIndex(), 1);
    // A tap in the corner lands outside the panel, on the dimmed background that was given as
    // btnBG.
    player.TapAt({10, 10});
    EXPECT_EQ(heard, "open close ");
    EXPECT_FALSE(shop->IsShow() || shop->Object().IsActive());

    note->OnBackPressed();
    RunFrames();
    EXPECT_FALSE(note);
}

TEST_F(ScreenBase, OnlyTheLastWaitTimesOutAndItDoesSoInAPause) {
    const Ref<WaitingCanvas> waiting = WaitingCanvas::GetInstance();
    std::string timedOut;
    // With the time scale at 0 the timeouts can still run out only if they count real time.
    Time::SetScale(0);
    waiting->Show("One", {waiting, [&] { timedOut += "first "; }}, 1);
    // The second Show replaces the first wait, whose one second passes during the 1.5 seconds
    // below without a callback. The word chosen here also shows that the screen is already hidden
    // when its callback runs.
    waiting->Show("Finding a video...", {waiting, [&] { timedOut += waiting->isShow ? "early " : "second "; }}, 2);
    RunSeconds(1.5f);
    EXPECT_TRUE(player.Sees("Finding a video..."));
    player.CheckLayout();
    Screenshot("screens_waiting");
    RunSeconds(1);
    EXPECT_EQ(timedOut, "second ");

    waiting->Show("Three", {waiting, [&] { timedOut += "third "; }}, 1);
    waiting->Hide();
    RunSeconds(2);
    EXPECT_EQ(timedOut, "second ");
}

TEST_F(ScreenBase, ATouchButtonIsPressedForOneFrameAndHeldByItsLastFinger) {
    // Samples the button once a frame as a game component would, so a press that lasted two frames
    // would be counted twice.
    struct Poller : Component {
        void OnFrame() override {
            presses += Find<TouchButton>()->IsPressed();
            releases += Find<TouchButton>()->IsReleased();
        }
        int presses = 0, releases = 0;
    };
    LoadYaml(R"(
- name: Hud
  Canvas: {}
  children:
    - name: Jump
      Element: {size: 100}
      Image: {}
      TouchButton: {targetImage: ., onClick: [{target: ., call: ButtonCooldown.StartCooldown}]}
      ButtonCooldown: {button: ., duration: 1})");
    const Ref<TouchButton> button = At<TouchButton>("Hud/Jump");
    const Ref<Poller> poller = button->Object().Add<Poller>();

    const auto first = player.Press("Jump");
    // The second finger lands on a button that is already down and must not count as another
    // press.
    const auto second = player.Press("Jump");
    EXPECT_EQ(button->targetImage->color, button->pressedColor);
    EXPECT_TRUE(button->isDisabled);
    player.Lift(first);
    EXPECT_TRUE(button->IsHold());
    // The colour goes back at the first lift, although the other finger still holds the button.
    EXPECT_EQ(button->targetImage->color, button->normalColor);
    player.Lift(second);
    RunSeconds(1.1f);
    EXPECT_EQ(poller->presses, 1);
    EXPECT_EQ(poller->releases, 1);
    EXPECT_FALSE(button->isDisabled);

    player.Press("Jump");
    RunFrames(2);
    // The finger is never lifted here, so switching the button off has to clear the hold and the
    // cooldown by itself.
    button->SetActive(false);
    EXPECT_FALSE(button->IsHold() || button->IsReleased() || button->isDisabled);
}

TEST_F(ScreenBase, FillsReachTheirTargets) {
    LoadYaml(R"(
- name: Hud
  Canvas: {}
  children:
    - {name: Eased, Image: {fillAmount: 0}, UIImageFill: {image: .}}
    - {name: Timed, Image: {}, TweenFillAmount: {}})");
    const Ref<UIImageFill> eased = At<UIImageFill>("Hud/Eased");
    eased->SetValue(0.5f, 1);
    RunSeconds(0.25f);
    // An even pace would be at 0.125 after a quarter of the second; about 0.03 shows that the fill
    // starts slowly.
    EXPECT_NEAR(eased->Find<Image>()->fillAmount, 0.03, 0.01);
    eased->SetValue(1.2f, 0);
    // This later call takes over from the one before it, and a target of 0.995 must end at exactly
    // 1.
    eased->SetValue(0.995f, 0.5f);

    const Ref<TweenFillAmount> timed = At<TweenFillAmount>("Hud/Timed");
    timed->Tween(4);
    RunSeconds(1);
    EXPECT_EQ(eased->Find<Image>()->fillAmount, 1);
    EXPECT_NEAR(timed->Find<Image>()->fillAmount, 0.25, 0.01);
    // Disabling the component in the middle of its tween completes the fill: it jumps from 0.25 to
    // 1.
    timed->SetEnabled(false);
    RunFrames();
    EXPECT_EQ(timed->Find<Image>()->fillAmount, 1);
}

TEST_F(ScreenBase, TheConsentPopupAsksOnceInAnInstallationsLife) {
    const auto spawn = [] { return Spawn(Assets::LoadTemplate("Popup/PopupGDPR"))->Find<PopupGDPR>(); };
    EXPECT_FALSE(spawn()->IsChecked());
    player.CheckLayout();
    Screenshot("screens_gdpr");
    player.Tap("No thanks");
    EXPECT_EQ(Preferences::GetInt("agreeGDPR"), 2);
    EXPECT_FALSE(player.CanTouch("No thanks"));

    // The stored answer survives the restart, so the new popup counts as checked and offers no
    // button.
    Restart();
    EXPECT_TRUE(spawn()->IsChecked());
    EXPECT_FALSE(player.CanTouch("No thanks"));
}

}  // namespace
}  // namespace fennick
