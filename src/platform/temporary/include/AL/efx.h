/* Temporary: what the game's sound asks of OpenAL beyond the browser build's own, until its Web Audio mixer is built:
 * the effect and filter objects, the source radius and the loopback device. Their functions do nothing
 * (../../openal_efx_web.cpp). */
#pragma once

#include <AL/al.h>
#include <AL/alc.h>

#define AL_SOURCE_RADIUS 0x1031

#define AL_DIRECT_FILTER 0x20005
#define AL_AUXILIARY_SEND_FILTER 0x20006

#define AL_EFFECT_TYPE 0x8001
#define AL_EFFECT_NULL 0x0000
#define AL_EFFECT_PITCH_SHIFTER 0x0008
#define AL_PITCH_SHIFTER_COARSE_TUNE 0x0001
#define AL_PITCH_SHIFTER_FINE_TUNE 0x0002

#define AL_EFFECTSLOT_EFFECT 0x0001
#define AL_EFFECTSLOT_GAIN 0x0002
#define AL_EFFECTSLOT_NULL 0x0000

#define AL_FILTER_TYPE 0x8001
#define AL_FILTER_NULL 0x0000
#define AL_FILTER_LOWPASS 0x0001
#define AL_LOWPASS_GAIN 0x0001

#define ALC_FORMAT_CHANNELS_SOFT 0x1990
#define ALC_FORMAT_TYPE_SOFT 0x1991
#define ALC_FLOAT_SOFT 0x1406
#define ALC_STEREO_SOFT 0x1501

#ifdef __cplusplus
extern "C" {
#endif

void alGenEffects(ALsizei count, ALuint* effects);
void alDeleteEffects(ALsizei count, const ALuint* effects);
void alEffecti(ALuint effect, ALenum parameter, ALint value);
void alGenFilters(ALsizei count, ALuint* filters);
void alDeleteFilters(ALsizei count, const ALuint* filters);
void alFilteri(ALuint filter, ALenum parameter, ALint value);
void alFilterf(ALuint filter, ALenum parameter, ALfloat value);
void alGenAuxiliaryEffectSlots(ALsizei count, ALuint* slots);
void alDeleteAuxiliaryEffectSlots(ALsizei count, const ALuint* slots);
void alAuxiliaryEffectSloti(ALuint slot, ALenum parameter, ALint value);
void alAuxiliaryEffectSlotf(ALuint slot, ALenum parameter, ALfloat value);
ALCdevice* alcLoopbackOpenDeviceSOFT(const ALCchar* deviceName);
void alcRenderSamplesSOFT(ALCdevice* device, ALCvoid* buffer, ALCsizei samples);

#ifdef __cplusplus
}
#endif
