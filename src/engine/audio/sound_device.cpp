/*
 * Owns an OpenAL device and context, for the speakers or for rendering to memory, with the pitch
 * shifter and the clip buffers that live in it. The context is made current before the constructor
 * creates the OpenAL objects and stays so until the destructor has deleted them. A source reaches
 * the shifter through Route, which depends on the shift last given to SetPitchShift.
 */
#include "engine/audio/sound_device.h"

#include <fcntl.h>
#include <unistd.h>

#include "base/log.h"
#include "base/math.h"
#include "engine/audio/audio_clip.h"
#include "engine/audio/open_al.h"

namespace fennick {
namespace {

/// Hides what the system's sound libraries print while they probe for hardware that is not there.
class QuietStandardError {
public:
    // `saved` is initialised before this body runs, so it holds the real standard error. The
    // redirection applies to the whole process until the destructor puts that back.
    QuietStandardError() {
        const int nowhere = open("/dev/null", O_WRONLY);
        dup2(nowhere, STDERR_FILENO);
        close(nowhere);
    }
    ~QuietStandardError() {
        dup2(saved, STDERR_FILENO);
        close(saved);
    }

private:
    int saved = dup(STDERR_FILENO);
};

}  // namespace

struct SoundDevice::Handles {
    Handles(ALCdevice* device, const ALCint* attributes)
        : device(device), context(device ? alcCreateContext(device, attributes) : nullptr) {
        alcMakeContextCurrent(context);
    }
    ~Handles() {
        // A context must not be current when it is destroyed, and a device can be closed only
        // after its contexts are gone.
        alcMakeContextCurrent(nullptr);
        if (context) alcDestroyContext(context);
        if (device) alcCloseDevice(device);
    }

    ALCdevice* device;
    ALCcontext* context;
};

std::unique_ptr<SoundDevice> SoundDevice::OpenSpeakers() {
    std::unique_ptr<Handles> handles;
    {
        // The inner scope gives standard error back before anything is logged.
        const QuietStandardError quiet;
        handles = std::make_unique<Handles>(alcOpenDevice(nullptr), nullptr);
    }
    if (handles->context) return std::unique_ptr<SoundDevice>(new SoundDevice(std::move(handles), false));
    Log::Debug("There is no sound device, so the game plays silently.");
    return nullptr;
}

std::unique_ptr<SoundDevice> SoundDevice::OpenRecorder() {
    // Pairs of name and value, ended by 0. A loopback device has no hardware to take a format
    // from, so the context must be told: stereo floats, as Record expects.
    constexpr ALCint kFormat[] = {ALC_FORMAT_CHANNELS_SOFT,
                                  ALC_STEREO_SOFT,
                                  ALC_FORMAT_TYPE_SOFT,
                                  ALC_FLOAT_SOFT,
                                  ALC_FREQUENCY,
                                  kRecordingRate,
                                  0};
    const QuietStandardError quiet;
    auto handles = std::make_unique<Handles>(alcLoopbackOpenDeviceSOFT(nullptr), kFormat);
    if (!handles->context) throw Error("the sound cannot be mixed to memory");
    return std::unique_ptr<SoundDevice>(new SoundDevice(std::move(handles), true));
}

SoundDevice::SoundDevice(std::unique_ptr<Handles> handles, bool recorder)
    : handles(std::move(handles)), recorder(recorder) {
    // Between a source's reference and maximum distances the gain falls in a straight line, and it
    // stays constant outside them.
    alDistanceModel(AL_LINEAR_DISTANCE_CLAMPED);
    alGenAuxiliaryEffectSlots(1, &shifterSlot);
    // The shifter sums the two sides of the music.
    alAuxiliaryEffectSlotf(shifterSlot, AL_EFFECTSLOT_GAIN, 0.5f);
    alGenEffects(1, &shifter);
    alEffecti(shifter, AL_EFFECT_TYPE, AL_EFFECT_PITCH_SHIFTER);
    // A low-pass filter with gain 0 lets nothing through. Route puts it on the direct path, so
    // that the unshifted sound is not heard beside the shifted one.
    alGenFilters(1, &silencer);
    alFilteri(silencer, AL_FILTER_TYPE, AL_FILTER_LOWPASS);
    alFilterf(silencer, AL_LOWPASS_GAIN, 0);
}

// This body runs before `handles` is destroyed, so the context is still there for these calls.
// OpenAL refuses to delete a buffer that a source still uses, so the sources must be gone by now.
SoundDevice::~SoundDevice() {
    alDeleteAuxiliaryEffectSlots(1, &shifterSlot);
    alDeleteEffects(1, &shifter);
    alDeleteFilters(1, &silencer);
    for (const auto& [clip, buffer] : buffers) alDeleteBuffers(1, &buffer);
}

void SoundDevice::Record(float seconds) {
    if (!recorder) return;
    // A sixtieth of a second is 735 frames, which adds 1470 floats, two for each frame.
    const int frames = RoundToInt(seconds * kRecordingRate);
    const size_t start = recording.size();
    recording.resize(start + 2 * static_cast<size_t>(frames));
    alcRenderSamplesSOFT(handles->device, recording.data() + start, frames);
}

std::vector<float> SoundDevice::TakeRecording() { return std::exchange(recording, {}); }

void SoundDevice::SetPitchShift(float ratio) {
    constexpr int kCentsPerSemitone = 100;
    constexpr int kCentsPerOctave = 1200;
    // A ratio of 1.5 gives 702 cents, set as 7 semitones and 2 cents. The ratio must be above zero
    // for the logarithm, and from 0.5 to 2 it stays within the 12 semitones either way that the
    // effect accepts.
    const int cents = RoundToInt(kCentsPerOctave * std::log2(ratio));
    if (std::exchange(shiftCents, cents) == cents) return;
    const int semitones = RoundToInt(static_cast<double>(cents) / kCentsPerSemitone);
    // A slot copies an effect's values when the effect is attached, so the tuning is set first and
    // the effect attached again after it.
    alEffecti(shifter, AL_PITCH_SHIFTER_COARSE_TUNE, semitones);
    alEffecti(shifter, AL_PITCH_SHIFTER_FINE_TUNE, cents - semitones * kCentsPerSemitone);
    // The shifter costs time even when nothing goes through it.
    alAuxiliaryEffectSloti(shifterSlot, AL_EFFECTSLOT_EFFECT,
                           cents == 0 ? AL_EFFECT_NULL : static_cast<ALint>(shifter));
}

void SoundDevice::Route(unsigned source, bool throughShifter) const {
    // At zero cents the slot is empty, so the sound goes straight out. A source keeps its route
    // until the next call, so it must be routed again when the shift leaves or returns to zero.
    const bool shifted = throughShifter && shiftCents != 0;
    const ALint slot = shifted ? static_cast<ALint>(shifterSlot) : AL_EFFECTSLOT_NULL;
    alSourcei(source, AL_DIRECT_FILTER, shifted ? static_cast<ALint>(silencer) : AL_FILTER_NULL);
    alSource3i(source, AL_AUXILIARY_SEND_FILTER, slot, 0, AL_FILTER_NULL);
}

unsigned SoundDevice::GetBuffer(const AudioClip& clip) {
    unsigned& buffer = buffers[&clip];
    // OpenAL never names a buffer 0, so 0 means not decoded yet. If the reader throws, the entry
    // stays 0 and the next call tries again.
    if (!buffer) {
        OggReader reader(clip.GetFile());
        alGenBuffers(1, &buffer);
        FillBuffer(buffer, reader, reader.Read(reader.GetFrameCount()));
    }
    return buffer;
}

}  // namespace fennick
