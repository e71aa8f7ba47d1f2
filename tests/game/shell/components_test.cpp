#include "engine/animation/animator.h"
#include "engine/ui/text.h"
#include "game/shell/components/link_handler.h"
#include "game/shell/components/swipe_manager.h"
#include "game/shell/events/event_broker.h"
#include "platform/device.h"
#include "support/player.h"

namespace fennick {

namespace {

using SmallComponents = PlayTest;

TEST_F(SmallComponents, TheHubOutlastsScenesAndClearsOnlyALevelsChannels) {
    EXPECT_FALSE(EventBroker::HaveInstance());
    const SceneRequest level = Scenes::Load("ui_gallery", LoadMode::Single);
    RunFrames();
    const Ref<EventBroker> hub = EventBroker::GetInstance();
    std::string heard;
    hub->OnCombat.Add(hub, [&] { heard += "combat"; });
    hub->OnEnterIngameState.Add(hub, [&] { heard += "play"; });
    Scenes::Unload(level);
    RunFrames();
    EventBroker::GetInstance()->RemoveAllListeners();
    hub->EmitCombatEvent(nullptr, nullptr);
    hub->EmitEnterIngameState();
    EXPECT_EQ(heard, "play");
}

TEST_F(SmallComponents, ABillboardFacesTheCameraDuringPlay) {
    LoadYaml("[{name: Eye, at: [5, 0, 0], Camera: {}}, {name: Sign, LookAtCamera: {}}]");
    RunFrames();
    const Ref<SceneObject> sign = ObjectAt("Sign");
    EXPECT_NEAR(sign->GetForward().x, 1, 0.001f);
    EventBroker::GetInstance()->EmitExitIngameState();
    EXPECT_FALSE(sign->IsActive());
    EventBroker::GetInstance()->EmitEnterIngameState();
    EXPECT_TRUE(sign->IsActive());
}

TEST_F(SmallComponents, SwipesNeedDistanceAndSpeed) {
    LoadYaml("- {name: Pad, SwipeManager: {timeThreshold: 1}}");
    const Ref<SwipeManager> pad = At<SwipeManager>("Pad");
    std::string heard;
    pad->OnSwipeLeft.Add(pad, [&] { heard += "L"; });
    pad->OnSwipeRight.Add(pad, [&] { heard += "R"; });
    pad->OnSwipeUp.Add(pad, [&] { heard += "U"; });
    pad->OnSwipeDown.Add(pad, [&] { heard += "D"; });
    const auto swipe = [&](Vec2 by, float seconds) {
        const TestPlayer::Finger finger = player.PressAt({300, 300});
        player.Move(finger, by, seconds);
        player.Lift(finger);
        return std::exchange(heard, "");
    };
    EXPECT_EQ(swipe({60, 0}, 0.1f), "R");
    EXPECT_EQ(swipe({60, 60}, 0.1f), "RU");
    EXPECT_EQ(swipe({-60, -60}, 0.1f), "LD");
    EXPECT_EQ(swipe({40, 0}, 0.1f), "");
    EXPECT_EQ(swipe({60, 0}, 1.2f), "");
}

TEST_F(SmallComponents, AWebLinkOpensAndAnyOtherIsAnnounced) {
    LoadYaml(
        "- {name: Page, Canvas: {}, children: [{name: Words, Text: {}, LinkHandlerForTextWithURLClickability: {}}]}");
    const Ref<Text> words = At<Text>("Page/Words");
    std::string opened, announced;
    platform->GetDevice().onLinkOpened.Add(words, [&](const std::string& address) { opened += address; });
    LinkHandlerForTextWithURLClickability::ClickedOnLink.Add(words,
                                                             [&](const std::string& text) { announced += text; });
    for (const char* text : {"<link=https://example.com>Terms</link>", "<link=help>Rules</link>", "Plain"}) {
        words->text = text;
        RunFrames();
        player.TapAt({640, 360});
    }
    EXPECT_EQ(opened, "https://example.com");
    EXPECT_EQ(announced, "Rules");
}

TEST_F(SmallComponents, AStateDrawsAValueUnlessItHasTheStopValue) {
    LoadYaml(R"(
- name: Cat
  model: characters/cat
  Animator:
    controller:
      AnimatorController:
        ints: [Pick]
        states:
          Jump:
            behaviours:
              - AutoRandomValue:
                  {valueParameter: Pick, minValue: 3, maxValue: 3, stopValue: 9, percentCompleteBeforeCallTrigger: 0.5})");
    const Ref<Animator> animator = At<Animator>("Cat");
    RunSeconds(0.3f);
    EXPECT_EQ(animator->GetInt("Pick"), 0);
    RunSeconds(0.2f);
    EXPECT_EQ(animator->GetInt("Pick"), 3);
    animator->SetInt("Pick", 9);
    animator->Play("Jump", 0);
    RunSeconds(1);
    EXPECT_EQ(animator->GetInt("Pick"), 9);
}

}  // namespace

}  // namespace fennick
