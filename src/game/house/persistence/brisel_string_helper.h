/*
 * Holds the text by which the house's code reaches animator parameters, tags, saved preferences,
 * ad placements and one config switch. Each name is spelled out once here, so a caller that uses
 * the constant cannot drift from the others.
 */
#pragma once

#include "engine/animation/animator_key.h"

/// The names that several of the house's systems share.
namespace fennick::BriselStringHelper {

// Being `inline`, each key is one object for the whole program, however many sources include the
// header.
inline const AnimatorKey ANIM_PARAM_ISDAMAGE{"isDamage"};
inline const AnimatorKey ANIM_PARAM_ISMOVING{"isMoving"};
inline const AnimatorKey ANIM_PARAM_ISIDLE{"isIdle"};
inline const AnimatorKey ANIM_PARAM_ISACCIDENT{"isAccident"};
inline const AnimatorKey ANIM_PRAM_ACCIDENT_FACTOR{"accidentFactor"};
inline const AnimatorKey ANIM_PARAM_ISATTACK{"isAttack"};
inline const AnimatorKey ANIM_PARAM_ISDANCE{"isDance"};
inline const AnimatorKey ANIM_PARAM_DANCEFACTOR{"danceFactor"};
inline const AnimatorKey ANIM_PARAM_DANCEOFFSET{"danceOffset"};
inline const AnimatorKey ANIM_PARAM_EFFECTFACTOR{"effectFactor"};
inline const AnimatorKey ANIM_PARAM_ISEFFECT{"isEffect"};
inline const AnimatorKey ANIM_PARAM_ISEMOJI{"isEmoji"};
inline const AnimatorKey ANIM_PARAM_EMOJIFACTOR{"emojiFactor"};

inline constexpr char TAG_HUMAN[] = "Human";
inline constexpr char TAG_PLAYER[] = "Player";
inline constexpr char TAG_BABY[] = "Baby";

// Preference keys, and parts of them.
inline constexpr char TIME_REFRESH_FOOD_STALL[] = "Time_refresh_food_stall_";
// The saved value is found by this text, so changing it leaves what players have already stored
// under the old key.
inline constexpr char CURRENT_BATTERY_ENERGY[] = "CURRENT_BATTERY_ENERGY_";
inline constexpr char DIG_UPGRADE_LEVEL[] = "DIG_UPGRADE_LEVEL_";
// FinishFirstIntro passes this to SetFirstTime as it stands, with no room name in front.
inline constexpr char FIRST_TIME_ROOM_INITIALIZE[] = "_ROOM_INITIALIZE";

// Ad placements.
inline constexpr char INTER_TEA_BREAK[] = "inter_tea_break";
inline constexpr char INTER_POP_UP[] = "inter_pop_up";
inline constexpr char VIDEO_REWARD_PRANK[] = "vr_prank";
inline constexpr char VIDEO_REWARD_DOUBLE_REWARD[] = "vr_db_rewards";
inline constexpr char VIDEO_REWARD_FULL_REVIVE[] = "vr_full_revive";
/// The cosmetic type's name follows.
inline constexpr char VIDEO_REWARD_BUY_COSMETIC[] = "vr_buy_";
inline constexpr char VIDEO_REWARD_HINT[] = "vr_hint";
inline constexpr char VIDEO_REWARD_JETPACK[] = "vr_jetpack";

// Read once at scene start, with the scene's own `isUnlockAllRoom` passed beside it.
inline constexpr char REMOTE_CONFIG_UNLOCK_ALL_ROOM[] = "config_unlock_all_room";

}  // namespace fennick::BriselStringHelper
