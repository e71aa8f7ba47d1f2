// Temporary: the functions of include/AL/efx.h, which do nothing, so that the game's sound links against the browser
// build's OpenAL until its Web Audio mixer is built. Objects get the number 1; no loopback device opens.
#include "include/AL/efx.h"

#include <algorithm>

extern "C" {

void alGenEffects(ALsizei count, ALuint* effects) { std::fill_n(effects, count, 1u); }
void alDeleteEffects(ALsizei, const ALuint*) {}
void alEffecti(ALuint, ALenum, ALint) {}
void alGenFilters(ALsizei count, ALuint* filters) { std::fill_n(filters, count, 1u); }
void alDeleteFilters(ALsizei, const ALuint*) {}
void alFilteri(ALuint, ALenum, ALint) {}
void alFilterf(ALuint, ALenum, ALfloat) {}
void alGenAuxiliaryEffectSlots(ALsizei count, ALuint* slots) { std::fill_n(slots, count, 1u); }
void alDeleteAuxiliaryEffectSlots(ALsizei, const ALuint*) {}
void alAuxiliaryEffectSloti(ALuint, ALenum, ALint) {}
void alAuxiliaryEffectSlotf(ALuint, ALenum, ALfloat) {}
ALCdevice* alcLoopbackOpenDeviceSOFT(const ALCchar*) { return nullptr; }
void alcRenderSamplesSOFT(ALCdevice*, ALCvoid*, ALCsizei) {}
}
