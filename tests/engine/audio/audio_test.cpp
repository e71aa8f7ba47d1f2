/*
 * Plays test tones through sources and through Audio, and judges them by whether they are still
 * playing and by what a listening helper measures: level per side, silence and frequency. The
 * fixture builds a source from YAML fields and measures only after the mixer has settled.
 * Measuring takes running time, so short clips move on while they are heard, and the tests count
 * on that.
 */
#include <fstream>

#include "engine/audio/audio_source.h"
#include "engine/content/content_files.h"
#include "engine/scene/time.h"
#include "platform/services/local/stand_ins.h"
#include "support/game_test.h"
#include "support/hearing.h"

namespace fennick {
namespace {

using testing::HasSubstr;
using testing::ThrowsMessage;

// The pitch that test/long_tone has at rate 1; other rates multiply it.
constexpr float kToneHertz = 440;

class Sound : public GameTest {
public:
    // The fields are pasted into a YAML flow mapping, so they are written as "name: value" pairs
    // with commas between.
    Ref<AudioSource> MakeSource(const std::string& fields) {
        return LoadYaml("- {name: Speaker, AudioSource: {" + fields + "}}").FindObject("Speaker")->Find<AudioSource>();
    }

    /// The mixer eases into a change, so that is let pass first.
    Heard Hear() {
        Listen(*this, 0.1f);
        return Listen(*this, 0.3f);
    }
};

TEST_F(Sound, EveryClipLoadsAndABrokenOneIsNamed) {
    for (const std::string& address : ContentFiles::List("sounds", ".ogg")) {
        EXPECT_NO_THROW(Assets::Load<AudioClip>(address)) << address;
    }
    EXPECT_NEAR(Assets::Load<AudioClip>("test/tone")->GetLength(), 0.5f, 0.001f);

    std::filesystem::create_directory(options.dataFolder / "sounds");
    // The unnamed stream closes at the end of this statement, so the text is in the file before
    // the folder is added and the clip loaded.
    std::ofstream(options.dataFolder / "sounds/broken.ogg") << "not a sound";
    ContentFiles::AddFolder(options.dataFolder);
    EXPECT_THAT([] { Assets::Load<AudioClip>("broken"); }, ThrowsMessage<Error>(HasSubstr("broken.ogg")));
}

TEST_F(Sound, PlayingFollowsRealTimeAndTheRateWithoutADevice) {
    // At half rate the 0.5 second clip lasts 1 second. It plays for 0.6, is paused for 2, and is
    // at 0.9 after the next 0.3 and past its end after another 0.2. Counting the pause would end
    // it too early.
    const Ref<AudioSource> source = MakeSource("clip: test/tone, playbackRate: 0.5, playOnEnable: true");
    // Game time stands still from here on, yet the clip must go on.
    Time::SetScale(0);
    RunSeconds(0.6f);
    source->Pause();
    EXPECT_FALSE(source->IsPlaying());
    RunSeconds(2);
    source->Play();
    RunSeconds(0.3f);
    EXPECT_TRUE(source->IsPlaying());
    RunSeconds(0.2f);
    EXPECT_FALSE(source->IsPlaying());

    source->loop = true;
    source->Play();
    RunSeconds(3);
    EXPECT_TRUE(source->IsPlaying());
    // On an inactive source Play has no effect, even with loop set.
    source->SetActive(false);
    source->Play();
    EXPECT_FALSE(source->IsPlaying());
}

TEST_F(Sound, OneShotsOverlapWhilePlayRestartsAndStopEndsAll) {
    const Ref<AudioSource> source = MakeSource("clip: test/tone");
    source->Play();
    source->Play();
    // Hear takes 0.4 of the clip's 0.5 seconds, so the tone lasts through the measurement. Were
    // the two plays to overlap, this reference would be twice as loud and the ratio below would
    // come to half.
    const float single = Hear().GetLevel();
    source->Stop();
    source->PlayOneShot(source->clip);
    source->PlayOneShot(source->clip, 0.5f);
    source->PlayOneShot(nullptr);
    // One shot at full volume and one at half add up to 1.5, and the null clip adds nothing.
    EXPECT_NEAR(Hear().GetLevel() / single, 1.5f, 0.05f);
    source->Stop();
    EXPECT_TRUE(Listen(*this, 0.05f).IsSilent());
}

TEST_F(Sound, VolumeMuteAndTheBusSwitchesActOnWhatIsPlaying) {
    const Ref<AudioSource> music = MakeSource("clip: test/tone, loop: true, playOnEnable: true, bus: Music");
    const float full = Hear().GetLevel();
    music->volume = 0.25f;
    Audio::SetMuted(AudioBus::Effects, true);
    // Audio::Play uses the Effects bus here, so while that is muted the level stays at the music's
    // own quarter.
    Audio::Play(music->clip);
    EXPECT_NEAR(Hear().GetLevel() / full, 0.25f, 0.02f);
    music->mute = true;
    EXPECT_TRUE(Hear().IsSilent());

    music->mute = false;
    Audio::SetMuted(AudioBus::Music, true);
    EXPECT_TRUE(Hear().IsSilent());
    Audio::SetMuted(AudioBus::Effects, false);
    // The earlier shot has long run out. With Music muted, this new one alone makes up the full
    // level.
    Audio::Play(music->clip);
    EXPECT_NEAR(Hear().GetLevel() / full, 1, 0.02f);
}

TEST_F(Sound, APositionalSoundComesFromItsSideAndFadesWithDistance) {
    const Ref<AudioSource> source = MakeSource("clip: test/tone, loop: true, playOnEnable: true, positional: true");
    source->Object().SetPosition({500, 0, 0});
    EXPECT_FALSE(Hear().IsSilent()) << "with no listener it plays flat";
    // Turned by 90, the ears have -z on their right and +z on their left. The source, 500 away, is
    // now out of hearing.
    LoadYaml("- {name: Ears, turn: 90, AudioListener: {}}");
    EXPECT_TRUE(Hear().IsSilent());

    source->Object().SetPosition({0, 0, -6});
    const Heard near = Hear();
    EXPECT_GT(near.right, 2 * near.left);
    // Without this stop the looping source would still sound on the right and spoil the
    // comparison.
    source->Stop();
    Audio::PlayAt(source->clip, {0, 0, 40});
    const Heard far = Hear();
    EXPECT_GT(far.left, 2 * far.right);
    // Going from 6 to 40 units away halves the louder side.
    EXPECT_NEAR(far.left / near.right, 0.5f, 0.1f);
}

TEST_F(Sound, StreamedMusicLoopsAndKeepsItsPitchWhenShiftedAgainstItsRate) {
    const Ref<AudioSource> music = MakeSource("clip: test/long_tone, loop: true, playOnEnable: true, bus: Music");
    const Heard plain = Hear();
    EXPECT_NEAR(plain.frequency, kToneHertz, 10);
    // The average over eight seconds must match the short one, so a silent gap where the clip
    // starts over would show as a lower level.
    EXPECT_NEAR(Listen(*this, 8).GetLevel() / plain.GetLevel(), 1, 0.02f);

    music->playbackRate = 1.5f;
    EXPECT_NEAR(Hear().frequency, 1.5f * kToneHertz, 10);
    // The rate raises 440 to 660 hertz and the shift by 1 / 1.5 brings it back to 440, while the
    // music still runs at 1.5 times its speed.
    Audio::SetMusicPitchShift(1 / 1.5f);
    const Heard shifted = Hear();
    EXPECT_NEAR(shifted.frequency, kToneHertz, 10);
    EXPECT_NEAR(shifted.GetLevel() / plain.GetLevel(), 1, 0.35f);
}

TEST_F(Sound, WaitsWhileMinimisedOrUnderAnAd) {
    const Ref<AudioSource> source = MakeSource("clip: test/tone, playOnEnable: true");
    Listen(*this, 0.1f);
    platform->Inject(MinimiseEvent{});
    // Four times the clip's length: had the clip run on while minimised, nothing would be left to
    // hear.
    RunSeconds(2);
    platform->Inject(RestoreEvent{});
    EXPECT_FALSE(Listen(*this, 0.1f).IsSilent());

    LocalAdMediation& ads = platform->GetStandIns().ads;
    ads.Initialize();
    ads.Load(AdKind::Interstitial, "unit");
    RunFrames(2);
    ads.Show(AdKind::Interstitial, "");
    ASSERT_TRUE(RunUntil([&] { return platform->IsSuspended(); }));
    EXPECT_TRUE(Hear().IsSilent());
    ASSERT_TRUE(RunUntil([&] { return !platform->IsSuspended(); }));
    // The listening outside the breaks adds up to about 0.3 of 0.5 seconds, so the clip must still
    // have some left.
    EXPECT_FALSE(Listen(*this, 0.1f).IsSilent());
    EXPECT_TRUE(source->IsPlaying());
}

}  // namespace
}  // namespace fennick
