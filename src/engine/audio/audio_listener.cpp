/*
 * Keeps the listening objects in the order in which they were enabled, so that AudioSystem, which
 * reads the last one, hears from the newest.
 */
#include "engine/audio/audio_listener.h"

#include "engine/audio/audio_system.h"
#include "engine/scene/schema.h"

namespace fennick {

CONTENT_TYPE(AudioListener);

void AudioListener::Describe(Schema<AudioListener>& schema) { schema.Order(kEngineOrder); }

void AudioListener::OnEnable() { SystemOf<AudioSystem>().listeners.push_back(&Object()); }

void AudioListener::OnDisable() { std::erase(SystemOf<AudioSystem>().listeners, &Object()); }

}  // namespace fennick
