/*
 * Records the mixer while the game runs, then reduces the interleaved stereo samples to a level
 * for each side and a frequency from the upward zero crossings.
 */
#include "support/hearing.h"

#include "engine/audio/audio_system.h"
#include "support/game_test.h"

namespace fennick {

Heard Listen(GameTest& game, float realSeconds) {
    AudioSystem& audio = SystemOf<AudioSystem>();
    audio.StartRecording();
    // Drops whatever was recorded earlier, so that only this run is measured.
    audio.TakeRecording();
    game.RunSeconds(realSeconds);
    const std::vector<float> samples = audio.TakeRecording();

    Vec2 squares;
    int rises = 0;
    // Starting as positive keeps a first positive sample from counting as a rise.
    bool wasPositive = true;
    for (size_t i = 0; i < samples.size(); i += 2) {
        const Vec2 frame{samples[i], samples[i + 1]};
        squares += frame * frame;
        const bool positive = frame.x + frame.y > 0;
        rises += positive && !wasPositive;
        wasPositive = positive;
    }
    const Vec2 levels = glm::sqrt(squares / std::max(static_cast<float>(samples.size()) / 2, 1.f));
    return {levels.x, levels.y, static_cast<float>(rises) / realSeconds};
}

}  // namespace fennick
