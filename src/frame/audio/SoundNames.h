/*
 * Holds file name stems as character arrays fixed at compile time; nothing here runs. Being
 * inline, an array is one object across the whole program, however many sources include it. The
 * prefix sorts them: SFX_ for the effects and BGM_ for the music. It is the string that has to
 * match the resource, letter case included, so a constant may be renamed together with its uses
 * while its text must stay as it is.
 */
#pragma once

/// The resource names of the sounds and the music, without their ".mp3".
namespace kivo {

inline constexpr char SFX_ACCEPT[] = "accept";
inline constexpr char SFX_BACK[] = "back";
inline constexpr char SFX_CHANGE[] = "change";
inline constexpr char SFX_WRONG[] = "wrong";

// The strings write canon with a single n where the constants have two; the string is the spelling
// that counts.
inline constexpr char SFX_CANNON_SNAPPED[] = "canon_controlled";
inline constexpr char SFX_CANNON_UNSNAP[] = "canon_release_control";
inline constexpr char SFX_CANNON_SNAP[] = "canon_take_control";
inline constexpr char SFX_FIREFLY_GET[] = "catch_bonus";
inline constexpr char SFX_FIREFLY_DEPOSIT[] = "give_bonus";
inline constexpr char SFX_FLOWER_LIGHT_UP[] = "light";
inline constexpr char SFX_KIVO_DEATH[] = "death";
inline constexpr char SFX_KIVO_DROWN[] = "death_water";
inline constexpr char SFX_KIVO_HURT[] = "hurt";
inline constexpr char SFX_KIVO_JUMP[] = "jump";
inline constexpr char SFX_KIVO_WALK[] = "walk";
inline constexpr char SFX_KIVO_LAND[] = "touch_ground";
inline constexpr char SFX_KIVO_HIT_WALL[] = "touch_wall";
inline constexpr char SFX_MAGNET_SNAPPED[] = "magnet_controlled";
inline constexpr char SFX_MAGNET_UNSNAP[] = "magnet_release_control";
inline constexpr char SFX_MAGNET_SNAP[] = "magnet_take_control";
inline constexpr char SFX_POLARIZED[] = "polarised";
inline constexpr char SFX_LEVEL_END[] = "level_ended";
inline constexpr char SFX_UNKNOWN_LIFE[] = "life";

inline constexpr char SFX_BOSS4_GROWL[] = "l04_boss";
inline constexpr char SFX_BOSS9_ANTICIP[] = "l09_anticip";
inline constexpr char SFX_BOSS9_ATTACK[] = "l09_attack";
inline constexpr char SFX_BOSS9_BLOCK_MOVE[] = "l09_block_move";
inline constexpr char SFX_BOSS9_BLOCK[] = "l09_block";
inline constexpr char SFX_BOSS9_BONUS[] = "l09_bonus";
// The numbers run one apart: ECLAIR_0 has no suffix in its string, ECLAIR_1 ends in _0 and
// ECLAIR_2 in _1.
inline constexpr char SFX_BOSS9_ECLAIR_0[] = "l09_eclair";
inline constexpr char SFX_BOSS9_ECLAIR_1[] = "l09_eclair_0";
inline constexpr char SFX_BOSS9_ECLAIR_2[] = "l09_eclair_1";
inline constexpr char SFX_BOSS9_END[] = "l09_end";
inline constexpr char SFX_BOSS9_IMPACT[] = "l09_impact";
inline constexpr char SFX_BOSS9_MUR_EXPLOSION[] = "l09_mur_explosion";
inline constexpr char SFX_BOSS9_OPEN[] = "l09_open";
inline constexpr char SFX_BOSS10_EXPLOSION[] = "l10_explosion";
inline constexpr char SFX_BOSS10_IMPACT[] = "l10_impact";

inline constexpr char BGM_MUSIC[] = "music";
inline constexpr char BGM_CREDITS[] = "Kivo_Credits_Music";
inline constexpr char BGM_LOOP[] = "music_loop";
// Differs from the string of BGM_L9 just by the trailing 02, so the two are easily mixed up.
inline constexpr char BGM_BOSS[] = "15_kivo_boss02";
inline constexpr char BGM_L1[] = "Kivo_lvl1";
inline constexpr char BGM_L5[] = "Kivo_lvl5";
inline constexpr char BGM_L8[] = "Kivo_lvl8";
inline constexpr char BGM_L9[] = "15_kivo_boss";
inline constexpr char BGM_L10A[] = "Kivo_lvl10";
inline constexpr char BGM_L10B[] = "fin_kivov2";

} // namespace kivo
