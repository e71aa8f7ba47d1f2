#include <emscripten/em_js.h>

#include "base/error.h"
#include "base/log.h"
#include "platform/mixer.h"

// The browser's Web Audio does the mixing. Each voice is a buffer source into a gain and, for a positional sound, a
// panner; the voices go into two buses, and the music's bus goes straight out or through a pitch shifter made of
// two delay lines. Nothing here needs a secure context or a thread.
//
// Browsers let sound start only after a gesture, so the context may be held until the first touch, key or click.
// Until then each voice keeps its own time, and once the context runs it is heard from where it would be by then:
// music plays on from that point, a short sound that would have ended already is never heard, and none is heard twice.
// A hidden page holds the context; the game's pause holds the voices.

// clang-format off
// Made as the program starts, before the game asks for sound, so that the first gesture can make the context in its
// own handler: some browsers let a context run only if it is made or resumed there.
EM_JS(void, fennick_sound_prepare, (), {
    const sound = {
        context: null,
        buffers: new Map(),
        voices: new Map(),
        nextId: 1,
        // A gesture has come, so the context may run, and run again by itself after the page has been hidden.
        unlocked: false,
        hidden: document.hidden,
        shifter: null,
        cents: 0,
    };
    Module.fennickSound = sound;
    sound.ensure = () => {
        if (sound.context) return true;
        const Context = globalThis.AudioContext || globalThis.webkitAudioContext;
        if (!Context) return false;
        let context;
        try {
            context = new Context({latencyHint: "interactive"});
        } catch (e) {
            return false;
        }
        sound.context = context;
        sound.effects = context.createGain();
        sound.music = context.createGain();
        sound.dry = context.createGain();
        sound.effects.connect(context.destination);
        sound.music.connect(sound.dry).connect(context.destination);
        context.addEventListener("statechange", () => {
            for (const voice of sound.voices.values()) sound.play(voice);
        });
        if (sound.hidden) context.suspend().catch(() => {});
        return true;
    };
    sound.wake = () => {
        const context = sound.context;
        if (!context || sound.hidden || context.state === "running" || context.state === "closed") return;
        context.resume().catch(() => {});
    };
    // Touchstart is not a gesture in every browser, so the end of a touch counts too. It stays listening, as a
    // browser may hold the context again after an interruption.
    sound.unlock = () => {
        sound.unlocked = true;
        sound.ensure();
        sound.wake();
    };
    for (const type of ["pointerdown", "pointerup", "touchend", "mousedown", "keydown", "click"]) {
        window.addEventListener(type, sound.unlock, {capture: true, passive: true});
    }
    document.addEventListener("visibilitychange", () => {
        sound.hidden = document.hidden;
        if (!sound.context) return;
        if (sound.hidden) {
            sound.context.suspend().catch(() => {});
        } else if (sound.unlocked) {
            sound.wake();
        }
    });
    // Where in its clip a voice is now. Its time runs whether or not the context does.
    sound.advance = (voice) => {
        const now = performance.now() / 1000;
        if (voice.when >= 0) voice.at += (now - voice.when) * voice.rate;
        voice.when = voice.paused ? -1 : now;
        const length = voice.buffer.duration;
        if (voice.loop && length > 0) voice.at %= length;
        if (!voice.loop && voice.at >= length) voice.ended = true;
    };
    sound.stop = (voice) => {
        if (!voice.node) return;
        voice.node.onended = null;
        voice.node.stop();
        voice.node.disconnect();
        voice.node = null;
    };
    // Voices start only while the context runs, so that none of them is heard late once it does.
    sound.play = (voice) => {
        if (voice.node || voice.paused || voice.ended || voice.when < 0) return;
        const context = sound.context;
        if (sound.hidden || context.state !== "running") return;
        sound.advance(voice);
        if (voice.ended) return;
        const node = context.createBufferSource();
        node.buffer = voice.buffer;
        node.playbackRate.value = voice.rate;
        node.loop = voice.loop;
        node.onended = () => {
            if (voice.node === node) voice.ended = true;
        };
        node.connect(voice.gain);
        node.start(0, voice.at);
        voice.node = node;
    };

    // Two copies of the music, each read through a delay that sweeps evenly over one period and then jumps back;
    // a sweep that grows the delay lowers the pitch, one that shrinks it raises it. Each copy fades in and out over
    // its period (sin squared), half a period apart from the other, so that the jumps are never heard and the two
    // add up to the whole.
    sound.makeShifter = (context) => {
        const frames = Math.round(0.1 * context.sampleRate);
        const period = frames / context.sampleRate;
        const sweep = context.createBuffer(1, frames, context.sampleRate);
        const fade = context.createBuffer(1, frames, context.sampleRate);
        const sweepData = sweep.getChannelData(0);
        const fadeData = fade.getChannelData(0);
        for (let i = 0; i < frames; i++) {
            sweepData[i] = i / frames;
            fadeData[i] = Math.sin(Math.PI * i / frames) ** 2;
        }
        const input = context.createGain();
        const output = context.createGain();
        const start = context.currentTime;
        const lines = [0, 0.5].map((phase) => {
            const delay = context.createDelay(2 * period);
            const depth = context.createGain();
            const level = context.createGain();
            depth.gain.value = 0;
            level.gain.value = 0;
            const ramp = context.createBufferSource();
            ramp.buffer = sweep;
            ramp.loop = true;
            ramp.connect(depth).connect(delay.delayTime);
            const window = context.createBufferSource();
            window.buffer = fade;
            window.loop = true;
            window.connect(level.gain);
            input.connect(delay).connect(level).connect(output);
            ramp.start(start, phase * period);
            window.start(start, phase * period);
            return {delay, depth};
        });
        return {
            input,
            output,
            set(ratio, smoothing) {
                const growth = (1 - ratio) * period;
                const now = context.currentTime;
                for (const line of lines) {
                    line.depth.gain.setTargetAtTime(growth, now, smoothing);
                    line.delay.delayTime.setTargetAtTime(Math.max(0, -growth), now, smoothing);
                }
            },
        };
    };
});

EM_JS(int, fennick_sound_open, (), { return Module.fennickSound.ensure() ? 1 : 0; });

EM_JS(void, fennick_sound_close, (), {
    const sound = Module.fennickSound;
    if (!sound.context) return;
    sound.context.close().catch(() => {});
    sound.context = null;
    sound.shifter = null;
    sound.cents = 0;
    sound.voices.clear();
    sound.buffers.clear();
});

EM_JS(void, fennick_sound_shift, (int cents), {
    const sound = Module.fennickSound;
    if (sound.cents === cents) return;
    sound.cents = cents;
    const context = sound.context;
    if (!sound.shifter) {
        sound.shifter = sound.makeShifter(context);
        sound.wet = context.createGain();
        sound.wet.gain.value = 0;
        sound.shifter.output.connect(sound.wet).connect(context.destination);
        sound.music.connect(sound.shifter.input);
    }
    // Quick enough to follow the game's steps, slow enough not to click.
    const smoothing = 0.02;
    const now = context.currentTime;
    sound.shifter.set(Math.pow(2, cents / 1200), smoothing);
    sound.dry.gain.setTargetAtTime(cents === 0 ? 1 : 0, now, smoothing / 2);
    sound.wet.gain.setTargetAtTime(cents === 0 ? 0 : 1, now, smoothing / 2);
});

EM_JS(int, fennick_sound_buffer, (int channels, int rate, const short* samples, int frames), {
    const sound = Module.fennickSound;
    let buffer;
    try {
        buffer = sound.context.createBuffer(channels, Math.max(frames, 1), rate);
    } catch (e) {
        return 0;
    }
    const first = samples >> 1;
    for (let channel = 0; channel < channels; channel++) {
        const data = buffer.getChannelData(channel);
        for (let i = 0; i < frames; i++) data[i] = HEAP16[first + i * channels + channel] / 32768;
    }
    const id = sound.nextId++;
    sound.buffers.set(id, buffer);
    return id;
});

EM_JS(void, fennick_sound_free_buffer, (int id), {
    Module.fennickSound.buffers.delete(id);
});

EM_JS(int, fennick_sound_voice, (int bufferId, double startSeconds), {
    const sound = Module.fennickSound;
    const buffer = sound.buffers.get(bufferId);
    if (!buffer) return 0;
    const id = sound.nextId++;
    sound.voices.set(id, {
        buffer,
        gain: sound.context.createGain(),
        panner: null,
        node: null,
        route: "",
        // Where in the clip it is, at which moment of the page's clock, in seconds; none before its first update
        // and while paused.
        at: startSeconds,
        when: -1,
        rate: 1,
        loop: false,
        paused: false,
        ended: false,
    });
    return id;
});

EM_JS(void, fennick_sound_free_voice, (int id), {
    const sound = Module.fennickSound;
    const voice = sound.voices.get(id);
    if (!voice) return;
    sound.stop(voice);
    voice.gain.disconnect();
    if (voice.panner) voice.panner.disconnect();
    sound.voices.delete(id);
});

EM_JS(void, fennick_sound_update, (int id, float gain, float rate, int loop, int paused, int music, int positional,
                                    float x, float y, float z, float nearDistance, float farDistance), {
    const sound = Module.fennickSound;
    const voice = sound.voices.get(id);
    if (!voice) return;
    const context = sound.context;
    sound.advance(voice);
    voice.rate = rate;
    voice.loop = !!loop;
    voice.paused = !!paused;
    voice.when = voice.paused ? -1 : performance.now() / 1000;

    const route = (positional ? "placed " : "flat ") + (music ? "music" : "effects");
    if (voice.route !== route) {
        voice.route = route;
        voice.gain.disconnect();
        const bus = music ? sound.music : sound.effects;
        if (positional) {
            if (!voice.panner) {
                voice.panner = context.createPanner();
                voice.panner.panningModel = "equalpower";
                voice.panner.distanceModel = "linear";
                voice.panner.rolloffFactor = 1;
            }
            voice.panner.disconnect();
            voice.gain.connect(voice.panner).connect(bus);
        } else {
            voice.gain.connect(bus);
        }
    }
    if (voice.gain.gain.value !== gain) voice.gain.gain.value = gain;
    if (positional) {
        // A sound this close spreads towards both ears, so that it does not jump between them as it passes.
        const radius = 2;
        const distance = Math.hypot(x, y, z);
        const spread = distance < radius ? distance / radius : 1;
        const panner = voice.panner;
        panner.refDistance = nearDistance;
        panner.maxDistance = Math.max(farDistance, nearDistance + 0.001);
        // The panner's space is right-handed.
        panner.positionX.value = x * spread;
        panner.positionY.value = y;
        panner.positionZ.value = -z;
    }

    // One that has played out by its own time is not started again; a node that is still under way ends by itself.
    if (voice.paused) {
        sound.stop(voice);
    } else if (!voice.node) {
        sound.play(voice);
    } else {
        if (voice.node.playbackRate.value !== rate) voice.node.playbackRate.value = rate;
        voice.node.loop = voice.loop;
    }
});
// clang-format on

namespace fennick {
namespace {

struct Preparation {
    Preparation() { fennick_sound_prepare(); }
} preparation;

// A stream is read whole when its voice is made: the browser keeps the clip whole in any case, and a buffer
// source follows changes of rate and loops without gaps, which pieces queued one after another would not.
constexpr std::int64_t kStreamPieceFrames = 1 << 16;

}  // namespace

struct Mixer::Device {
    ~Device() { fennick_sound_close(); }

    int cents = 0;
};

std::unique_ptr<Mixer> Mixer::OpenSpeakers() {
    if (!fennick_sound_open()) {
        Log::Debug("This browser has no Web Audio, so the game plays silently.");
        return nullptr;
    }
    return std::unique_ptr<Mixer>(new Mixer(std::make_unique<Device>()));
}

std::unique_ptr<Mixer> Mixer::OpenRecorder() { throw Error("the sound cannot be mixed to memory in a browser"); }

Mixer::Mixer(std::unique_ptr<Device> device) : device(std::move(device)) {}

Mixer::~Mixer() = default;

bool Mixer::IsRecorder() const { return false; }

void Mixer::Record(float) {}

std::vector<float> Mixer::TakeRecording() { return {}; }

void Mixer::SetMusicPitchShift(float ratio) {
    constexpr int kCentsPerOctave = 1200;
    const int cents = RoundToInt(kCentsPerOctave * std::log2(ratio));
    if (std::exchange(device->cents, cents) != cents) fennick_sound_shift(cents);
}

bool Mixer::StreamsClipsOf(double) const { return false; }

struct SoundBuffer::Data {
    int id = 0;
};

SoundBuffer::SoundBuffer(Mixer&, SoundFormat format, std::span<const std::int16_t> samples)
    : data(std::make_unique<Data>()) {
    const auto frames = static_cast<int>(samples.size() / static_cast<size_t>(format.channelCount));
    data->id = fennick_sound_buffer(format.channelCount, format.sampleRate, samples.data(), frames);
}

SoundBuffer::~SoundBuffer() {
    if (data->id) fennick_sound_free_buffer(data->id);
}

struct MixerVoice::Channel {
    /// For a stream, which it holds itself.
    std::unique_ptr<SoundBuffer> ownBuffer;
    /// 0 for a sound that the browser could not take: it then goes unheard.
    int id = 0;
};

MixerVoice::MixerVoice(Mixer&, const SoundBuffer& buffer, double startSeconds) : channel(std::make_unique<Channel>()) {
    if (buffer.GetData().id) channel->id = fennick_sound_voice(buffer.GetData().id, startSeconds);
}

MixerVoice::MixerVoice(Mixer& mixer, std::unique_ptr<SoundStream> stream, double startSeconds)
    : channel(std::make_unique<Channel>()) {
    std::vector<std::int16_t> samples;
    stream->Seek(0);
    for (std::vector<std::int16_t> piece; !(piece = stream->Read(kStreamPieceFrames)).empty();) {
        samples.insert(samples.end(), piece.begin(), piece.end());
    }
    if (samples.empty()) return;
    channel->ownBuffer = std::make_unique<SoundBuffer>(mixer, stream->GetFormat(), samples);
    const int buffer = channel->ownBuffer->GetData().id;
    if (buffer) channel->id = fennick_sound_voice(buffer, startSeconds);
}

MixerVoice::~MixerVoice() {
    if (channel->id) fennick_sound_free_voice(channel->id);
}

void MixerVoice::Update(const VoiceSettings& settings) {
    if (!channel->id) return;
    const Vec3 offset = settings.offset.value_or(kZero);
    fennick_sound_update(channel->id, Clamp01(settings.gain), settings.rate, settings.loop, settings.paused,
                         settings.music, settings.offset.has_value(), offset.x, offset.y, offset.z,
                         settings.nearDistance, settings.farDistance);
}

}  // namespace fennick
