/*
 * Finds a clip's file and works out its length without decoding the samples.
 */
#include "engine/audio/audio_clip.h"

#include "engine/audio/ogg_reader.h"
#include "engine/content/content_files.h"

namespace fennick {

std::unique_ptr<AudioClip> AudioClip::Load(const std::string& address) {
    auto clip = std::make_unique<AudioClip>();
    clip->file = ContentFiles::Locate("sounds/" + address + ".ogg");
    const OggReader reader(clip->file);
    // 88200 frames at 44100 a second give 2 seconds. The reader throws on an empty file, so the
    // length is above zero.
    clip->length = static_cast<float>(reader.GetFrameCount()) / static_cast<float>(reader.GetSampleRate());
    return clip;
}

}  // namespace fennick
