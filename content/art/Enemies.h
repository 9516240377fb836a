#pragma once

#include "art/Sheets.h"

namespace kivo::content {

/// Everything about an enemy that moves.
struct EnemyPose {
    double cycle = 0;  ///< Through its walk or its breathing; repeats at 1.
    double squash = 0; ///< Above 0 flat, below 0 tall.
    double flash = 0;  ///< 1 is white with the hit.
    double charge = 0; ///< The shooter's: 1 is about to spit.
};

using Enemy = std::function<void(Canvas&, const EnemyPose&)>;

/// From an enemy's origin down to the ground.
inline constexpr double enemyFootDrop = 30;

// All face right and fit into 128 x 96 units.

/// A squat, shaggy lump with a smooth back to jump on.
void drawWalker(Canvas& canvas, const EnemyPose& pose);
/// A flat shell on stilts, whose markings tell how many hits it has left.
void drawSpider(Canvas& canvas, const EnemyPose& pose, Color markings);
/// A rooted ball of thorns with one eye and a snout.
void drawShooter(Canvas& canvas, const EnemyPose& pose);

/// Flattened by a hit, and springing back.
EnemyPose hurtPose(double t);
/// The shooter swells and spits.
EnemyPose spittingPose(double t);
/// The gloom boils off and leaves a light where the friendly creature will stand.
void drawEnemyFreed(Canvas& canvas, double t, const Enemy& enemy);

/// The beast of the chase, 600 units long, galloping to the right on ground 138 units below the origin.
void drawBeast(Canvas& canvas, double t);

} // namespace kivo::content
