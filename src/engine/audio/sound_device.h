#pragma once

#include <memory>
#include <unordered_map>
#include <vector>

namespace fennick {

class AudioClip;

/// The mixer and where it plays: the speakers, or memory. There is one at a time, and it outlives its channels.
class SoundDevice {
public:
    static constexpr int kRecordingRate = 44100;

    /// Null on a machine without sound.
    static std::unique_ptr<SoundDevice> OpenSpeakers();
    static std::unique_ptr<SoundDevice> OpenRecorder();
    ~SoundDevice();

    bool IsRecorder() const { return recorder; }
    /// Mixes this much more. The speakers take what they need by themselves.
    void Record(float seconds);
    std::vector<float> TakeRecording();

    void SetPitchShift(float ratio);
    /// Sends a source's sound through the pitch shifter, or straight out.
    void Route(unsigned source, bool throughShifter) const;
    /// The whole clip, decoded once.
    unsigned GetBuffer(const AudioClip& clip);

private:
    struct Handles;

    SoundDevice(std::unique_ptr<Handles> handles, bool recorder);

    std::unique_ptr<Handles> handles;
    bool recorder;
    std::vector<float> recording;
    std::unordered_map<const AudioClip*, unsigned> buffers;
    unsigned shifter = 0;
    unsigned shifterSlot = 0;
    unsigned silencer = 0;
    int shiftCents = 0;
};

}  // namespace fennick
