/*
 * Starts an endless sequence on the first frame that waits, plays the sound and waits again. The
 * wait comes first, so nothing is heard at the start.
 */
#include "game/world/decor/toilet_flush.h"

#include <algorithm>

#include "engine/animation/cosmetic_random.h"
#include "engine/audio/audio_source.h"
#include "engine/scene/schema.h"

namespace fennick {

CONTENT_TYPE(ToiletFlush);

void ToiletFlush::Describe(Schema<ToiletFlush>& schema) { schema.Required("audioSource", &ToiletFlush::audioSource); }

void ToiletFlush::OnFirstFrame() { Run(FlushForever()); }

Sequence ToiletFlush::FlushForever() {
    constexpr int kShortestWaitSeconds = 40;
    constexpr int kLongestWaitSeconds = 59;
    while (true) {
        // Only heard, so it leaves the game's own random source alone.
        const float draw = DrawCosmetic(kShortestWaitSeconds, kLongestWaitSeconds + 1);
        // The cast drops the fraction, so 59.7 waits 59 seconds. The cap holds a draw of exactly
        // 60 to 59 as well.
        co_await Seconds(std::min(kLongestWaitSeconds, static_cast<int>(draw)));
        audioSource->Play();
    }
}

}  // namespace fennick
