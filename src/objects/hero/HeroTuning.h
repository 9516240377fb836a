#pragma once

#include "frame/Constants.h"

/// How the game feels. Lengths are game points and times seconds; the hero's mass is 1, so a force is points a second
/// squared. Every level is laid out around these numbers: change one, and some gap can no longer be crossed.
namespace kivo {

// Walking and falling

/// Push of the stick at full tilt.
inline constexpr float HERO_STICK_FORCE_GROUND = 1050;
inline constexpr float HERO_STICK_FORCE_AIR = 70;
/// Steering against the motion in the air brakes this much harder.
inline constexpr float HERO_COUNTER_STEER_FACTOR = 4;
/// Share of the velocity lost per second.
inline constexpr float HERO_FRICTION_COEF_GROUND = 10;
inline constexpr float HERO_FRICTION_COEF_AIR = 0.5f;
inline constexpr float HERO_SPEED_MAX = 525;
inline constexpr float HERO_SPEED_MAX_ON_GROUND = 105;
/// Any slower and the hero stops, even at the top of a jump.
inline constexpr float HERO_SPEED_MIN = 0.7f;
/// A line whose normal points up at least this much is a floor (slopes up to 53 degrees); any other is a wall.
inline constexpr float HERO_GROUND_NORMAL_Y_MIN = 0.6f;

// Jumping

/// The upward speed of every jump and bounce.
inline constexpr float HERO_JUMP_FORCE = 182;
/// The speed along a swipe, of which the jump keeps the horizontal part.
inline constexpr float HERO_DIRECTED_JUMP_FORCE = 136.5f;
/// Degrees from vertical within which a swipe is a plain jump.
inline constexpr float HERO_PLAIN_JUMP_DEVIATION = 5;

/// Swipes up to so many degrees from vertical get this share of the directed speed.
struct JumpBand {
    float deviation;
    float share;
};
inline constexpr JumpBand HERO_JUMP_BANDS[] = {{10, 0.8f}, {30, 1.0f}, {60, 0.9f}};
inline constexpr float HERO_FLAT_JUMP_SHARE = 0.85f;

// Getting hurt

inline constexpr int HERO_LIVES = 3;
inline constexpr float HERO_KNOCK_BACK_SPEED = HERO_JUMP_FORCE * 1.125f;
/// A hit counts as coming from this much lower, so that it throws the hero upwards.
inline constexpr float HERO_KNOCK_BACK_LIFT = 0.5f;
/// The chasing boss throws the hero well clear of itself.
inline constexpr float HERO_KNOCK_BACK_BOSS_RUN = 5;
inline constexpr float HERO_KNOCK_BACK_BOSS_RUN_IN_CANNON = 1.5f;
inline constexpr float HERO_INVULNERABLE_TIME = 1.5f;
/// With this much of it left, water hurts again, and with that much the hero starts to blink.
inline constexpr float HERO_WATER_HURTS_AGAIN_TIME = 0.9f;
inline constexpr float HERO_BLINK_TIME = 1;
inline constexpr float HERO_RESPAWN_DELAY = 5;

// Enemies

/// The walker's dangerous head is a circle this far ahead of its body, a third of the size.
inline constexpr float WALKER_HEAD_OFFSET = 13;
inline constexpr float WALKER_BODY_TO_HEAD_RATIO = 3;
/// The spider's legs reach beyond its body.
inline constexpr float ENEMY_SPIDER_RECT_WIDTH_COLLISION_KIVO = 25;
inline constexpr float ENEMY_SPIDER_RECT_HEIGHT_COLLISION_KIVO = 11;
/// A stomp must come from this many of the enemy's radii above its centre.
inline constexpr float STOMP_HEIGHT = 0.75f;

// Breakable walls: the factors on the hero's speed as it bursts through one or bounces off

inline constexpr float WALL_BURST_FACTOR = 0.5f;
inline constexpr float WALL_BOUNCE_FACTOR = -0.8f;
inline constexpr float WALL_BOUNCE_FROM_BELOW_FACTOR = -0.3f;

// How near the hero must come

inline constexpr float FIREFLY_RADIUS = 30;
inline constexpr float CHECKPOINT_REACH = 45;
inline constexpr float FLOWER_REACH = 45;
inline constexpr float LEVEL_EXIT_RADIUS = 28;
/// To catch an enemy's shot.
inline constexpr float HERO_DEFLECT_RADIUS = 70;

// Magnets

/// Repulsion stops growing this many minimum radii from the centre.
inline constexpr float MAGNET_REPULSION_NEAREST = 0.5f;
/// Radians a second: the hero orbits at the maximum, and idle rings turn at the minimum.
inline constexpr float MAGNET_SPEED_MIN = 1.2566371f;
inline constexpr float MAGNET_SPEED_MAX = 5.0265479f;
inline constexpr float MAGNET_SPEED_DECCELERATE_TIME = 7;
/// Factors on a magnet's tangent force: leaving along the orbit, and an aimed launch.
inline constexpr float FIXCOEFF_MAGNETRELEASE = 4;
inline constexpr float FIXCOEFF_MAGNETRELEASE_LAUNCH = 4;
/// A magnet that switches off warns by blinking, then shrinks, and only then drops the hero.
inline constexpr float BLINK_TOTAL_TIME = 1;
inline constexpr float BLINK_STEP_TIME = 0.1f;
inline constexpr float MAGNET_SHRINK_TIME = 0.5f;
inline constexpr float MAGNET_SHRINK_SCALE_MIN = 0.05f;
inline constexpr float MAGNET_GROW_TIME = 0.5f;

// Rails and slides

/// Over this distance before a bend of more than 90 degrees, a rail brakes to a crawl.
inline constexpr float RAIL_BRAKING_DISTANCE = 3 * LEVELSCALEFACTOR;
inline constexpr float RAIL_BEND_SPEED = 0.2f;
/// A slide catches a hero that goes its way faster than the first, starts it at the second and drops it below the last.
inline constexpr float SLIDE_CATCH_SPEED = 35 * LEVELSCALEFACTOR;
inline constexpr float SLIDE_START_SPEED = 100 * LEVELSCALEFACTOR;
inline constexpr float SLIDE_SPEED_MAX = 120 * LEVELSCALEFACTOR;
inline constexpr float SLIDE_SPEED_MIN = 10 * LEVELSCALEFACTOR;

// The trail of light: how often a light is dropped, and how fast it shrinks and fades

inline constexpr float HERO_LTRAIL_TIMER = 0.03f;
inline constexpr float HERO_LTRAIL_MAXRADIUS = 131.25f;
inline constexpr float HERO_LTRAIL_MIN_RADIUS = 17.5f;
inline constexpr float HERO_LTRAIL_DEC_RADIUS = 140;
inline constexpr float HERO_LTRAIL_MIN_ALPHA = 0;
inline constexpr float HERO_LTRAIL_DEC_ALPHA = 2.5f;
/// A hit puts the trail out this much faster.
inline constexpr float HERO_LTRAIL_HURT_HASTE = 5;

} // namespace kivo
