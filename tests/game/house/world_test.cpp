/*
 * Checks the sounds, effects, door, screen labels, random models, billboard and cutscenes of the
 * house in small scenes written as YAML. Each test loads just the objects it needs, lets game time
 * pass, and reads the outcome from components and scene objects. The sound tests share a fixture
 * that keeps the SoundController, which must be looked up after its template has loaded. Many
 * waits come in pairs that fall on either side of a limit, so changing one duration usually means
 * changing its partner.
 */
#include <set>

#include "engine/audio/audio_source.h"
#include "engine/ui/element.h"
#include "game/house/intro/cutscene.h"
#include "game/house/persistence/brisel_data_manager.h"
#include "game/house/sound/sound_controller.h"
#include "game/house/sound/sound_player.h"
#include "game/house/sound/visual_effect_system.h"
#include "game/house/world/door_interactable.h"
#include "game/house/world/world_overlay_manager.h"
#include "support/game_test.h"

namespace fennick {
namespace {

class HouseSound : public GameTest {
protected:
    void SetUp() override {
        LoadYaml(R"(
- {name: Sound, template: house/sound}
- {name: Radio, AudioSource: {}, SoundPlayer: {isLoop: true, clipPool: [house/tv_loop]}})");
        RunFrames();
        hub = SoundController::Instance;
    }

    bool Plays(const std::string& path) { return At<AudioSource>(path)->IsPlaying(); }

    Ref<SoundController> hub;
};

TEST_F(HouseSound, MusicFadesOutWhenSwitchedOffAndAQuickChangeOfMindKeepsIt) {
    hub->PlayBGM();
    RunSeconds(1.1f);
    hub->StopBGM();
    RunSeconds(0.5f);
    // Comes half a second into the fade-out, before it has finished. The old fade must be
    // cancelled, or it would silence the music within the next 1.1 seconds.
    hub->PlayBGM();
    RunSeconds(1.1f);
    EXPECT_TRUE(Plays("Sound/Music"));
    EXPECT_EQ(hub->bgMusic->volume, 1);

    BriselDataManager::SetMusicSetting(false);
    hub->RefreshSetting();
    // Still playing after 0.5 s and silent after 1.1 s: the setting fades the music instead of
    // cutting it.
    RunSeconds(0.5f);
    EXPECT_TRUE(Plays("Sound/Music"));
    RunSeconds(0.6f);
    // With music switched off, even a direct request must not start it again.
    hub->PlayBGM();
    EXPECT_FALSE(Plays("Sound/Music"));
}

TEST_F(HouseSound, WithEffectsOffARequestStopsItsSource) {
    const Ref<SoundPlayer> radio = At<SoundPlayer>("Radio");
    // The pool holds one clip, at index 0, so index 1 is out of range and plays nothing.
    radio->PlaySoundIndex(1);
    EXPECT_FALSE(Plays("Radio"));
    radio->PlaySound();
    hub->PlayCatIdle();
    EXPECT_TRUE(Plays("Radio") && Plays("Sound/Purr"));

    BriselDataManager::SetSfxSetting(false);
    hub->RefreshSetting();
    // Asking again with effects off must leave both sources silent, even the radio, whose loop
    // would otherwise go on.
    radio->PlaySound();
    hub->PlayCatIdle();
    EXPECT_FALSE(Plays("Radio") || Plays("Sound/Purr"));
}

using HouseWorld = GameTest;

TEST_F(HouseWorld, AnEffectGoesByItself) {
    LoadYaml("[{VisualEffectSystem: {data: house/effects#table}}]");
    const Ref<SceneObject> effect = VisualEffectSystem::Instance->SpawnFxHit({1, 2, 3});
    // The effect lives about 2 s: the reference still holds at 1.9 s and is empty at 2.1 s,
    // because the object is destroyed and not just hidden.
    RunSeconds(1.9f);
    ASSERT_TRUE(effect);
    RunSeconds(0.2f);
    EXPECT_FALSE(effect);
}

TEST_F(HouseWorld, AnOpenDoorShutsByItselfButNotInView) {
    LoadYaml(R"(
- {name: Eye, at: [0, 1, -8], Camera: {}}
- {name: Door, model: props/book, BoxCollider: {}, DoorInteractable: {tweenTarget: ., targetRenderer: .}})");
    const Ref<DoorInteractable> door = At<DoorInteractable>("Door");
    door->Interact();
    RunSeconds(1.4f);
    EXPECT_NEAR(door->Object().GetLocalEuler().z, 110, 0.1);
    EXPECT_FALSE(door->isInteractable);
    // Long enough for the door to want to shut, but the eye at z -8 still looks at it, so it stays
    // open and can be used again.
    RunSeconds(25);
    EXPECT_TRUE(door->isOpen && door->isInteractable);

    // Half a turn takes the door out of view. The waiting time is already over, so it shuts within
    // a quarter of a second.
    ObjectAt("Eye")->TurnBy({0, 180, 0});
    RunSeconds(0.25f);
    EXPECT_FALSE(door->isOpen);
}

TEST_F(HouseWorld, ALabelStaysOnTheScreenOnlyIfAskedTo) {
    LoadYaml(R"(
- {name: Eye, Camera: {}}
- {name: Overlay, Canvas: {}, WorldOverlayManager: {container: .}, children: [{name: Label, Element: {size: [100, 40]}}]})");
    const auto place = [&](Vec3 point, bool useLimit) {
        return Vec2(WorldOverlayManager::Instance->GetRelativePosition(point, At<Element>("Overlay/Label"), useLimit));
    };
    EXPECT_LT(length(place({0, 0, 5}, true)), 0.1f);
    // The numbers fit a canvas of 1280 by 720 with its origin in the middle. Sideways the limit is
    // 640 less half the label's width, 640 - 50 = 590. The label stands on its point, so the top
    // limit is 360 - 40 = 320 while the bottom one is the full -360.
    EXPECT_EQ(place({50, 50, 5}, true), Vec2(590, 320));
    EXPECT_EQ(place({-50, -50, 5}, true), Vec2(-590, -360));
    EXPECT_GT(place({50, 0, 5}, false).x, 640);
    // The point is behind the camera, slightly to the right. With the limit on, the label goes to
    // the right edge; without it, the label is parked far above the screen.
    EXPECT_EQ(place({1, 0, -5}, true).x, 590);
    EXPECT_EQ(place({1, 0, -5}, false), Vec2(0, 10000));
}

TEST_F(HouseWorld, AFollowerCarriesItsLabelOverItAndTakesItAway) {
    LoadYaml(R"(
- {name: Eye, Camera: {}}
- {name: Overlay, Canvas: {}, WorldOverlayManager: {container: .}, children: [{name: Label, active: false, Element: {size: [100, 40]}}]}
- {name: Ball, at: [50, 50, 5], WorldSpaceOverlayElement: {element: /Overlay/Label}})");
    RunFrames();
    const Ref<SceneObject> label = ObjectAt("Overlay/Label");
    EXPECT_TRUE(label->IsActive());
    // The same clamped corner as for a point at [50, 50, 5] in the label test, so the follower
    // uses the limit.
    EXPECT_EQ(Vec2(label->GetLocalPosition()), Vec2(590, 320));
    // Hiding the follower hides its label, and destroying it destroys the label too, though the
    // label belongs to another parent.
    ObjectAt("Ball")->SetActive(false);
    EXPECT_FALSE(label->IsActive());
    ObjectAt("Ball")->Destroy();
    RunFrames();
    EXPECT_FALSE(label);
}

TEST_F(HouseWorld, AVariantIsShownAtRandomAndTheIgnoredChildStays) {
    LoadYaml(R"(
- name: Bin
  RandomModel: {ignoreTransform: [Lid]}
  children: [{name: Red}, {name: Blue}, {name: Green}, {name: Lid}]
- name: Pile
  RandomModel: {simultaneousActive: true}
  children: [{name: A}, {name: B}, {name: C}, {name: D}, {name: E}, {name: F}, {name: G}, {name: H}])");
    const Ref<SceneObject> bin = ObjectAt("Bin");
    std::set<std::string> seen;
    for (int turn = 0; turn < 30; ++turn) {
        // Switching the object off and on makes it choose again.
        bin->SetActive(false);
        bin->SetActive(true);
        const auto shown = std::ranges::count_if(bin->GetChildren(), [&](const Ref<SceneObject>& child) {
            if (child->IsActiveSelf() && child->name != "Lid") seen.insert(child->name);
            return child->IsActiveSelf() && child->name != "Lid";
        });
        EXPECT_EQ(shown, 1);
        EXPECT_TRUE(ObjectAt("Bin/Lid")->IsActiveSelf());
    }
    // If the choice is even, the chance that some colour never shows in 30 turns is about 3 ×
    // (2/3)^30, or 1.6 in 100,000.
    EXPECT_EQ(seen.size(), 3U);
    const auto pileShown = std::ranges::count_if(ObjectAt("Pile")->GetChildren(),
                                                 [](const Ref<SceneObject>& child) { return child->IsActiveSelf(); });
    EXPECT_GT(pileShown, 0);
    EXPECT_LT(pileShown, 8);
}

TEST_F(HouseWorld, AFlatBillboardTurnsUprightToTheCamera) {
    LoadYaml("[{name: Eye, at: [5, 4, 0], Camera: {}}, {name: Sign, turn: 90, LookAtCameraHorizontal: {}}]");
    RunSeconds(1.5f);
    const Vec3 forward = ObjectAt("Sign")->GetForward();
    // The camera stands towards +x and 4 units up. The sign's forward axis points away from it, to
    // -x, and ignores the height, so the sign does not tilt.
    EXPECT_NEAR(forward.x, -1, 0.01f);
    EXPECT_NEAR(forward.y, 0, 0.001f);
    EXPECT_NEAR(ObjectAt("Sign")->GetUp().y, 1, 0.001f);
}

TEST_F(HouseWorld, ACutscenesListenersHearOnlyOneShowing) {
    LoadYaml("[{name: Film, Cutscene: {director: .}, TimelinePlayer: {timeline: timelines/pouffe#hop_off}}]");
    const Ref<Cutscene> film = At<Cutscene>("Film");
    std::string calls;
    film->OnStart.Add(film, [&] { calls += 's'; });
    film->OnEnd.Add(film, [&] { calls += 'e'; });
    film->Play();
    RunSeconds(2);
    // The film is still running after 2 s, so only the start has been heard; it ends within the
    // next 2 s.
    EXPECT_EQ(calls, "s");
    RunSeconds(2);
    film->Play();
    RunSeconds(4);
    // The second showing adds nothing: listeners are dropped after one showing, otherwise this
    // would read "sese".
    EXPECT_EQ(calls, "se");
}

}  // namespace
}  // namespace fennick
