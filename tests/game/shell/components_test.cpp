/*
 * Each test builds a small scene, mostly from YAML, lets frames or seconds pass, and then reads
 * the state the components left on their objects. Input comes from the simulated player, from
 * events emitted on the EventBroker, or from direct calls on the component. Listeners append to
 * strings, so one comparison covers which events fired, in what order and how often. Objects are
 * looked up by their path in the loaded scene.
 */
#include "engine/animation/animator.h"
#include "engine/render/mesh_renderer.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "game/shell/components/cooldown_sprite.h"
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
    // The hub itself is passed along with both listeners, not an object of the level that is about
    // to be unloaded.
    hub->OnCombat.Add(hub, [&] { heard += "combat"; });
    hub->OnEnterIngameState.Add(hub, [&] { heard += "play"; });
    Scenes::Unload(level);
    RunFrames();
    EventBroker::GetInstance()->RemoveAllListeners();
    // Emitted through the reference taken before the unload, so the hub has to have outlived the
    // scene. Both events fire, but only the in-game listener survived RemoveAllListeners.
    hub->EmitCombatEvent(nullptr, nullptr);
    hub->EmitEnterIngameState();
    EXPECT_EQ(heard, "play");
}

TEST_F(SmallComponents, ABillboardFacesTheCameraDuringPlay) {
    LoadYaml("[{name: Eye, at: [5, 0, 0], Camera: {}}, {name: Sign, LookAtCamera: {}}]");
    RunFrames();
    const Ref<SceneObject> sign = ObjectAt("Sign");
    // The camera is at x = 5 and the sign at the origin, so facing it means a forward of (1, 0,
    // 0).
    EXPECT_NEAR(sign->GetForward().x, 1, 0.001f);
    EventBroker::GetInstance()->EmitExitIngameState();
    EXPECT_FALSE(sign->IsActive());
    // The sign is inactive at this point and must still hear the event, so its subscription cannot
    // end when it is deactivated.
    EventBroker::GetInstance()->EmitEnterIngameState();
    EXPECT_TRUE(sign->IsActive());
}

TEST_F(SmallComponents, AHeldRotationIgnoresTheParentAndATintIsAPastelUnlessGiven) {
    LoadYaml(R"(
- name: Arm
  children: [{name: Flag, QuaternionIdentity: {quaternion: [0, 45, 0]}, TestCompression: {}}]
- {name: Random, model: props/book, MaterialModifier: {}}
- {name: Given, model: props/book, MaterialModifier: {isRandom: false, mainColor: "#336699"}})");
    // The parent turns after loading. A flag that merely kept its local rotation would turn with
    // the arm, whereas this one has to stay at 45 degrees around y in the world.
    ObjectAt("Arm")->SetEuler({30, 90, 0});
    RunFrames();
    EXPECT_NEAR(ObjectAt("Arm/Flag")->GetEuler().y, 45, 0.01f);
    EXPECT_NEAR(ObjectAt("Arm/Flag")->GetEuler().x, 0, 0.01f);

    const auto colorOf = [&](const std::string& path) { return At<MeshRenderer>(path)->GetSurface().color; };
    const Color pastel = colorOf("Random");
    const float brightest = std::max({pastel.r, pastel.g, pastel.b});
    const float darkest = std::min({pastel.r, pastel.g, pastel.b});
    // The hue is left to chance, but brightness and saturation are fixed. With a brightest channel
    // of 0.87 and a saturation of 0.25, the darkest is about 0.87 * 0.75 = 0.65.
    EXPECT_NEAR(brightest, 0.87f, 0.01f);
    EXPECT_NEAR((brightest - darkest) / brightest, 0.25f, 0.01f);
    EXPECT_EQ(Vec3(colorOf("Given").ToVec4()), Vec3(Color::Parse("#336699")->ToVec4()));
}

TEST_F(SmallComponents, AWorldBarFillsWithinItsBoundsAndFacesTheCamera) {
    LoadYaml(R"(
- {name: Eye, at: [0, 0, 5], Camera: {}}
- name: Bar
  at: [3, 0, 0]
  CooldownSprite: {cooldownBar: Fill, background: .}
  Image: {}
  children: [{name: Fill, Image: {fill: Right}}])");
    CooldownSprite& bar = *At<CooldownSprite>("Bar");
    // Values outside 0 to 1 are clamped: 1.5 fills the bar completely and -2 empties it.
    for (const auto& [value, fill] : {std::pair{0.4f, 0.4f}, {1.5f, 1.f}, {-2.f, 0.f}}) {
        bar.SetValue(value);
        EXPECT_FLOAT_EQ(At<Image>("Bar/Fill")->fillAmount, fill) << value;
    }
    RunFrames();
    // From the bar at (3, 0, 0) to the camera at (0, 0, 5) the direction is (-3, 0, 5). A dot
    // product above 0.999 allows an error of about 2.5 degrees.
    EXPECT_GT(glm::dot(ObjectAt("Bar")->GetForward(), normalize(Vec3(-3, 0, 5))), 0.999f);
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
        // Hands back what this swipe raised and empties the string, so that no swipe sees the
        // events of the one before.
        return std::exchange(heard, "");
    };
    EXPECT_EQ(swipe({60, 0}, 0.1f), "R");
    // The axes are judged separately, so a diagonal raises two events, the horizontal one first.
    EXPECT_EQ(swipe({60, 60}, 0.1f), "RU");
    EXPECT_EQ(swipe({-60, -60}, 0.1f), "LD");
    // 40 is too short while 60 is enough, so the distance threshold lies between them. The next
    // swipe is long enough but takes 1.2 seconds, over the timeThreshold of 1.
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
    // The same spot is tapped for a web address, another kind of link and plain text. The second
    // announces its visible words, "Rules", and not its id, "help". The third must add nothing to
    // either string.
    for (const char* text : {"<link=https://example.com>Terms</link>", "<link=help>Rules</link>", "Plain"}) {
        words->text = text;
        RunFrames();
        player.TapAt({640, 360});
    }
    EXPECT_EQ(opened, "https://example.com");
    EXPECT_EQ(announced, "Rules");
}

TEST_F(SmallComponents, AStateDrawsAValueUnlessItHasTheStopValue) {
    // Equal minimum and maximum make the random draw predictable: it can only give 3. The draw
    // waits until half of the state has played, which falls between the checks at 0.3 and 0.5
    // seconds.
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
    // 9 is the stopValue, so replaying the state past its halfway point must leave the parameter
    // alone instead of drawing 3 again.
    animator->SetInt("Pick", 9);
    animator->Play("Jump", 0);
    RunSeconds(1);
    EXPECT_EQ(animator->GetInt("Pick"), 9);
}

}  // namespace

}  // namespace fennick
