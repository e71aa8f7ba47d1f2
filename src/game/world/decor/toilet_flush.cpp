#include "game/world/decor/toilet_flush.h"

#include "base/random.h"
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
        co_await Seconds(Random::Range(kShortestWaitSeconds, kLongestWaitSeconds + 1));
        audioSource->Play();
    }
}

}  // namespace fennick
