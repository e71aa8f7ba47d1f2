#pragma once

#define AL_ALEXT_PROTOTYPES
#include <AL/al.h>
#include <AL/alc.h>
#include <AL/alext.h>
#include <AL/efx.h>

#include <span>

#include "engine/audio/ogg_reader.h"

namespace fennick {

/// Fills a buffer with samples that came from `reader`.
inline void FillBuffer(ALuint buffer, const OggReader& reader, std::span<const std::int16_t> samples) {
    const ALenum format = reader.GetChannelCount() == 1 ? AL_FORMAT_MONO16 : AL_FORMAT_STEREO16;
    alBufferData(buffer, format, samples.data(), static_cast<ALsizei>(samples.size_bytes()), reader.GetSampleRate());
}

}  // namespace fennick
