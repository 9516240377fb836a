#pragma once

#include "engine/core/Geometry.h"

#include <array>

/// The keys, names and tuning values that several parts of the game share.
namespace kivo {

/// Whether resources are looked up in the host's assets folder.
inline constexpr bool ANDROID_LIVE = true;

/// Levels are numbered from 1.
inline constexpr int NUM_LEVELS = 10;

// Tuning

/// Game points in one level unit.
inline constexpr float LEVELSCALEFACTOR = 7.0f;
inline constexpr int CHECKPOINT_NONE = -1;
/// Fireflies that light a flower, and the giant flower of level 7.
inline constexpr int BONUS_TO_LIGHT = 15;
inline constexpr int BONUS_TO_LIGHT_GIANT_FLOWER = 70;

inline constexpr float FIREFLY_HARDCODED_WIDTH = 5.0f; // level units
inline constexpr float FIREFLY_HARDCODED_HEIGHT = 5.0f;
inline constexpr float LEVELEXIT_HARDCODED_WIDTH = 8.0f;
inline constexpr float LEVELEXIT_HARDCODED_HEIGHT = 8.0f;

inline constexpr float HERO_RADIUS = 1.1f * LEVELSCALEFACTOR;
inline constexpr float HERO_SCALE_IMAGES = 0.70000005f;
inline constexpr float FLOWER_YELLOW_BUTTON_OFFSET = 55.0f; // points, vertical

/// Seconds the camera normally takes to catch up.
inline constexpr float CAMERA_FOLLOWSPEED = 0.3f;
/// Points a second, on the way to an exit or a boss in a cut-scene.
inline constexpr float CAMERA_FOLLOW_SPEED_LEVEL_EXIT = 350.0f;

/// Factors on the hero's speed as it leaves a cannon, or a coil of level 4.
inline constexpr float FIXCOEFF_PROPULSOR_RELEASE = 1.5f;
inline constexpr float FIXCOEFF_COILRELEASE = 1.6f;
inline constexpr float FC_G = 1.0f;

/// Markers among the points of a camera sequence: a pause, and an event.
inline constexpr Point CAMERA_SEQUENCE_FOCUS{-9999, -9999};
inline constexpr Point CAMERA_SEQUENCE_PERFORM_CALLBACK{9999, 9999};

/// Where an enemy's fireflies fly to, in order of release.
inline constexpr std::array<Point, 3> FIREFLY_POINT_SPAWN_FROM_ENEMY{{{21, 1.4f}, {-21, 1.4f}, {0, 14}}};

/// How far, in game points, a band of level 4's scenery may fall behind the camera before it wraps round: half of
/// the band's period.
inline constexpr float PARALLAX_TREES_BEHIND_COMPARE_VALUE = 458.64f;
inline constexpr float PARALLAX_TREES_FRONT_COMPARE_VALUE = 394.17f;
inline constexpr float PARALLAX_HERBS_COMPARE_VALUE = 408.66f;
/// The steps by which the scenery of level 4 wraps round.
inline constexpr Point PARALLAX_TREES_BEHIND_OFFSET_POSITIVE{917.28f, 0};
inline constexpr Point PARALLAX_TREES_BEHIND_OFFSET_NEGATIVE{-917.28f, 0};
inline constexpr Point PARALLAX_TREES_FRONT_OFFSET_POSITIVE{788.34f, 0};
inline constexpr Point PARALLAX_TREES_FRONT_OFFSET_NEGATIVE{-788.34f, 0};
inline constexpr Point PARALLAX_HERBS_OFFSET_POSITIVE{817.32f, 0};
inline constexpr Point PARALLAX_HERBS_OFFSET_NEGATIVE{-817.32f, 0};

// The registry's object lists

inline constexpr char FIREFLIES_KEY[] = "FIREFLIES_KEY";
inline constexpr char FLOWERS_KEY[] = "FLOWERS_KEY";
inline constexpr char CHECKPOINT_KEY[] = "CHECKPOINT_KEY";
inline constexpr char MAGNETS_KEY[] = "MAGNETS_KEY";
inline constexpr char COILS_KEY[] = "COILS_KEY";
inline constexpr char PROPULSORS_KEY[] = "PROPULSORS_KEY";
inline constexpr char POLYGONS_KEY[] = "POLYGONS_KEY";
inline constexpr char ENEMY_KEY[] = "ENEMY_KEY";
inline constexpr char DEPOSITED_FIREFLIES_KEY[] = "DEPOSITED_FIREFLIES_KEY";
inline constexpr char BREAKABLE_WALL_KEY[] = "BREAKABLE_WALL_KEY";
inline constexpr char MECHAOBJECT_KEY[] = "MECHAOBJECT_KEY";
inline constexpr char PNJ_KEY[] = "PNJ_KEY";
inline constexpr char LEVEL_EXIT_KEY[] = "LEVEL_EXIT_KEY";
inline constexpr char MOVE_CONTROLLER_KEY[] = "MOVE_CONTROLLER_KEY";
inline constexpr char GAME_BACKGROUND_KEY[] = "GAME_BACKGROUND_KEY";
inline constexpr char GIANT_FLOWER_KEY[] = "GIANT_FLOWER_KEY";
inline constexpr char PROJECTILIES_POOL_KEY[] = "PROJECTILES_POOL_KEY";
inline constexpr char GAME_WATER_KEY[] = "GAME_WATER_KEY";
inline constexpr char CAVE_COLLISION_LINES[] = "CAVE_COLLISION_LINES";
inline constexpr char CAVE_BACKGROUND[] = "CAVE_BACKGROUND";
inline constexpr char BOSS9_KEY[] = "BOSS9_KEY";
inline constexpr char BOSSRUN_KEY[] = "BOSSRUN_KEY";
inline constexpr char BOSS10_KEY[] = "BOSS10_KEY";
inline constexpr char KEY_LIST_PROJECTILE[] = "KEY_LIST_PROJECTILE";
inline constexpr char KEY_LIST_ATTACKER[] = "KEY_LIST_ATTACKER";

// The registry's layers

inline constexpr char GAME_WALL_LAYER_KEY[] = "GAME_WALL_LAYER_KEY";
inline constexpr char FLOWERS_LAYER_KEY[] = "FLOWERS_LAYER_KEY";
inline constexpr char LEVEL_EXITS_LAYER_KEY[] = "LEVEL_EXITS_LAYER_KEY";
inline constexpr char CHECKPOINTS_LAYER_KEY[] = "CHECKPOINTS_LAYER_KEY";
inline constexpr char FIREFLIES_LAYER_KEY[] = "FIREFLIES_LAYER_KEY";
inline constexpr char ENEMY_LAYER_KEY[] = "ENEMY_LAYER_KEY";
inline constexpr char GAME_HUD_LAYER_KEY[] = "GAME_HUD_LAYER_KEY";
inline constexpr char GAME_MAGNET_LAYER_KEY[] = "GAME_MAGNET_LAYER_KEY";
inline constexpr char GAME_COIL_LAYER_KEY[] = "GAME_COIL_LAYER_KEY";
inline constexpr char GAME_PROPULSOR_LAYER_KEY[] = "GAME_PROPULSOR_LAYER_KEY";
inline constexpr char GAME_MECHAOBJECT_LAYER_KEY[] = "GAME_MECHAOBJECT_LAYER_KEY";

// Named events

inline constexpr char EVENT_KIVO_RESPAWN[] = "EVENT_KIVO_RESPAWN";
inline constexpr char EVENT_LEVEL_4_SEQUENCE[] = "EVENT_LEVEL_4_SEQUENCE";
inline constexpr char EVENT_SEQUENCE_DID_FINISH[] = "EVENT_SEQUENCE_DID_FINISH";

// Stems of the save file's keys. Players' saves hold these texts: never change one.

inline constexpr char SAVE_LEVELS_UNLOCKED[] = "SAVE_LEVELS_UNLOCKED";
inline constexpr char SAVE_FILE_KEY[] = "SAVE_FILE_KEY";
inline constexpr char SAVE_ARRAY_INDEX_ATTACKER_DEAD[] = "SAVE_ARRAY_INDEX_ATTACKER_DEAD";
inline constexpr char SAVE_BOSS_FIREFLIES_INFO[] = "SAVE_BOSS_FIREFLIES_INFO";
inline constexpr char SAVE_FIREFLIES_DEPOSITED_BOSS_9[] = "SAVE_FIREFLIES_DEPOSITED_BOSS_9";
inline constexpr char SAVE_TUTORIAL_INDICES[] = "SAVE_TUTORIAL_INDICES";
inline constexpr char SAVE_HAS_TAKEN_JUMP_TUTORIAL[] = "";
inline constexpr char SAVE_OPTIONS[] = "SAVE_OPTIONS";
inline constexpr char SAVE_ARRAY_INDEX_ENEMY_DEAD[] = "SAVE_ARRAY_INDEX_ENEMY_DEAD";
inline constexpr char SAVE_KIVO_LAST_POSITION[] = "SAVE_KIVO_LAST_POSITION";
inline constexpr char SAVE_CURRENT_CHECKPOINT_INDEX[] = "SAVE_CURRENT_CHECKPOINT_INDEX";
inline constexpr char SAVE_BREAKABLE_WALL_INDEX[] = "SAVE_BREAKABLE_WALL_INDEX";
inline constexpr char SAVE_TIME_BEST[] = "SAVE_TIME_BEST";

// Resource names, for ResourceUtil::getFile

inline constexpr char KIVO_FONT[] = "kivoFont.fnt";
inline constexpr char HERO_LTRAIL_MASK_IMG[] = "Content_Texture_FX_hl_mask.png";
inline constexpr char ENEMY_SPIDER_DEATH_IMAGE[] = "Enemy_Spider_Spider_Enemy_Death_0.png";
inline constexpr char ENEMY_SPIDER_HURT_IMAGE[] = "Enemy_Spider_Spider_Enemy_Hurt_0.png";
inline constexpr char ENEMY_SPIDER_MOVE_BLUE[] = "Enemy_Spider_Spider_Enemy_Move_Blue_0.png";
inline constexpr char ENEMY_SPIDER_MOVE_RED[] = "Enemy_Spider_Spider_Enemy_Move_Red_0.png";
inline constexpr char ENEMY_BASIC_WALK_IMAGE[] = "Enemy_Basic_Basic_Enemy_Walk_0.png";
inline constexpr char ENEMY_BASIC_DEATH_IMAGE[] = "Enemy_Basic_Basic_Enemy_Death_0.png";
inline constexpr char ENEMY_BASIC_HURT_IMAGE[] = "Enemy_Basic_Basic_Enemy_Hurt_0.png";
inline constexpr char ENEMY_PIQUE_LAUNCH_IMAGE[] = "Enemy_Pique_Pique_Enemy_Launch_0.png";
inline constexpr char ENEMY_PIQUE_STATIC_IMAGE[] = "Enemy_Pique_Pique_Enemy_Static_0.png";
inline constexpr char ENEMY_PIQUE_HURT_IMAGE[] = "Enemy_Pique_Pique_Enemy_Hurt_0.png";
inline constexpr char ENEMY_PIQUE_DEATH_IMAGE[] = "Enemy_Pique_Pique_Enemy_Death_0.png";
inline constexpr char LEVELEXIT_INNER_IMAGE_NAME[] = "Content/Texture/Object/sortie01.png";
inline constexpr char LEVELEXIT_OUTER_IMAGE_NAME[] = "Content/Texture/Object/sortie02.png";
inline constexpr char LEVELEXIT_DOT_IMAGE_NAME[] = "Content/Texture/Object/sortie03.png";
inline constexpr char FLOWER_LIGHT_ON_IMAGE_NAME[] = "Content/Texture/Object/flower_light_on.png";
inline constexpr char FLOWER_LIGHT_OFF_IMAGE_NAME[] = "Content/Texture/Object/flower_light_off.png";
inline constexpr char YELLOW_BUTTON_FILE_NAME[] = "Content/Texture/GameHUD/button_y.png";
inline constexpr char MAGNET1_FILENAME[] = "Content/Texture/Object/magnet_scaled_01.png";
inline constexpr char MAGNET2_FILENAME[] = "Content/Texture/Object/magnet_scaled_02.png";
inline constexpr char MAGNET3_FILENAME[] = "Content/Texture/Object/magnet_scaled_03.png";
inline constexpr char PNJ_STATIC_IMAGE[] = "PNJ/PNJ_Static_0.png";
inline constexpr char PNJ_EYES_IMAGE[] = "PNJ/PNJ_Eyes_0.png";
inline constexpr char PNJ_EMPTY_BUBBLE[] = "Content/Level1/Texture/Dialog/textbubble_tutorial.png";

// The names of a firefly's states

inline constexpr char FIREFLY_STAY_STATE[] = "stay";
inline constexpr char FIREFLY_CHASE_STATE[] = "chase";
inline constexpr char FIREFLY_COLLECTED[] = "collected";

} // namespace kivo
