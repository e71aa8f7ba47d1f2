/*
 * Counts the time of each voice by the platform's clock and makes the mixer match it. An Audio
 * phase first advances the voices and removes the finished ones, then gives a channel to those
 * without one, and last renders the recording. The voices hold the truth, so the mixer can be
 * absent or replaced midway: new channels start from each voice's `seconds`.
 */
#include "engine/audio/audio_system.h"

#include "platform/clock.h"
#include "platform/platform.h"

namespace fennick {
namespace {

// Only a voice that is not a one-shot is asked for its source, so such a voice must have one.
bool Loops(const Voice& voice) { return !voice.oneShot && voice.source->loop; }

float RateOf(const Voice& voice) { return voice.source ? std::max(voice.source->playbackRate, 0.f) : 1; }

bool IsWaiting(const Voice& voice) {
    const Platform& platform = Platform::Current();
    return voice.paused || platform.IsMinimised() || (platform.IsSuspended() && !voice.overAd);
}

}  // namespace

AudioSystem::AudioSystem() {
    Platform& platform = Platform::Current();
    if (!platform.GetOptions().windowless) Open(Mixer::OpenSpeakers());
    // No frame runs while the game is minimised.
    platform.onPause.Add(this, [this] { UpdateDevice(); });
}

// The voices are declared before the bank and the mixer and would be destroyed after them, so
// their channels have to go here.
AudioSystem::~AudioSystem() { voices.clear(); }

void AudioSystem::Open(std::unique_ptr<Mixer> opened) {
    // Channels use the bank and the mixer, and the bank uses the mixer, so they are released in
    // that order.
    for (Voice& voice : voices) voice.channel.reset();
    bank.reset();
    mixer = std::move(opened);
    if (mixer) bank = std::make_unique<SoundBank>(*mixer);
}

void AudioSystem::Start(Voice voice) {
    voice.overAd = Platform::Current().IsSuspended() && !Platform::Current().IsMinimised();
    if (voice.clip) voices.push_back(std::move(voice));
}

void AudioSystem::OnPhase(Phase phase) {
    if (phase != Phase::Audio) return;
    const float seconds = Platform::Current().GetClock().GetDelta();
    Advance(seconds);
    UpdateDevice();
    if (mixer) mixer->Record(seconds);
}

void AudioSystem::Advance(float seconds) {
    for (Voice& voice : voices) {
        // The first frame that does not wait only sets `begun`. With frames of 0.02 seconds and a
        // rate of 1, a voice stands at 0 after the first and at 0.02 after the second.
        if (IsWaiting(voice) || !std::exchange(voice.begun, true)) continue;
        voice.seconds += seconds * RateOf(voice);
        // A loop of 3 seconds that reaches 3.1 goes on from 0.1, so the removal below does not
        // take it.
        if (Loops(voice)) voice.seconds = std::fmod(voice.seconds, voice.clip->GetLength());
    }
    std::erase_if(voices, [](const Voice& voice) { return voice.seconds >= voice.clip->GetLength(); });
}

void AudioSystem::UpdateDevice() {
    if (!mixer) return;
    mixer->SetMusicPitchShift(musicPitchShift);
    for (Voice& voice : voices) {
        if (!voice.channel) voice.channel = std::make_unique<SoundChannel>(*mixer, *bank, *voice.clip, voice.seconds);
        voice.channel->Update(GetSettings(voice));
    }
}

VoiceSettings AudioSystem::GetSettings(const Voice& voice) {
    VoiceSettings settings{.gain = voice.volume,
                           .rate = RateOf(voice),
                           .loop = Loops(voice),
                           .paused = IsWaiting(voice),
                           .nearDistance = AudioSource::kDefaultNearDistance,
                           .farDistance = AudioSource::kDefaultFarDistance};
    AudioBus bus = AudioBus::Effects;
    std::optional<Vec3> point = voice.point;
    if (const AudioSource* source = voice.source.Get()) {
        bus = source->bus;
        // A one-shot started at 0.5 from a source at 0.8 plays at 0.4.
        settings.gain *= source->mute ? 0 : source->volume;
        settings.nearDistance = source->nearDistance;
        settings.farDistance = source->farDistance;
        if (source->positional) point = source->GetPosition();
    }
    if (mutedBuses[bus]) settings.gain = 0;
    settings.music = bus == AudioBus::Music;
    if (point && !listeners.empty()) {
        const SceneObject& listener = *listeners.back();
        settings.offset = listener.DirectionToLocal(*point - listener.GetPosition());
    }
    return settings;
}

void AudioSystem::StartRecording() {
    if (mixer && mixer->IsRecorder()) return;
    // Closes the old mixer first; the next call alone would open the recorder while the old one
    // was still there.
    Open(nullptr);
    Open(Mixer::OpenRecorder());
}

std::vector<float> AudioSystem::TakeRecording() { return mixer ? mixer->TakeRecording() : std::vector<float>(); }

}  // namespace fennick
