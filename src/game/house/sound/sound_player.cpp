/*
 * Plays a clip from its own pool, by index or at random, and lets typeSound decide the route.
 * PlaySound ends in PlaySoundIndex, which hands the clip to the SoundController, so the hub's
 * switches for music and effects apply. The hub must exist before a valid index is played.
 */
#include "game/house/sound/sound_player.h"

#include "base/random.h"
#include "engine/audio/audio_source.h"
#include "engine/scene/schema.h"
#include "game/house/sound/sound_controller.h"

namespace fennick {

CONTENT_TYPE(SoundPlayer);

void SoundPlayer::Describe(Schema<SoundPlayer>& schema) {
    schema.Field("typeSound", &SoundPlayer::typeSound);
    schema.Field("audioSource", &SoundPlayer::audioSource);
    schema.Field("isLoop", &SoundPlayer::isLoop);
    schema.Field("clipPool", &SoundPlayer::clipPool);
    schema.Operation("PlaySound", &SoundPlayer::PlaySound);
    schema.Operation("PlaySoundIndex", &SoundPlayer::PlaySoundIndex);
    schema.Operation("StopSound", &SoundPlayer::StopSound);
    // The search comes before the check, so an SFX player without an assigned source passes if one
    // is found. The other two kinds play through the hub's sources and may lack their own.
    schema.AfterLoad([](SoundPlayer& player) {
        if (!player.audioSource) player.audioSource = player.Find<AudioSource>();
        if (!player.audioSource && player.typeSound == TypeSound::SFX)
            throw Error("an SFX player needs an AudioSource");
    });
}

void SoundPlayer::PlaySound() {
    if (!clipPool.empty()) PlaySoundIndex(Random::Index(clipPool.size()));
}

void SoundPlayer::PlaySoundIndex(int index) {
    // std::ssize is signed, so -1 is compared as -1 and not as a huge unsigned number.
    if (index < 0 || index >= std::ssize(clipPool)) return;
    SoundController& hub = *SoundController::Instance;
    switch (typeSound) {
        case TypeSound::BGM: return hub.PlayBGM(clipPool[index]);
        // This is the one route that uses isLoop: PlayBGM always loops, and PlayGlobalFx leaves
        // PlayClip's default of false.
        case TypeSound::SFX: return hub.PlayClip(clipPool[index], audioSource, isLoop);
        case TypeSound::UI_SFX: return hub.PlayGlobalFx(clipPool[index]);
    }
}

void SoundPlayer::StopSound() {
    switch (typeSound) {
        case TypeSound::BGM: return SoundController::Instance->StopBGM();
        case TypeSound::SFX: return audioSource->Stop();
        case TypeSound::UI_SFX: return SoundController::Instance->StopGlobalFx();
    }
}

}  // namespace fennick
