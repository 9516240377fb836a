#pragma once

namespace kivo {

class BossLevel9;
class GameLayer;
class GiantFlower;
class ParticleEmitter;

/// What the adjustments added that the level scene has to drive. All of it is in the scene's tree already.
struct LevelAdditions {
    ParticleEmitter* snowEffect = nullptr;
    ParticleEmitter* snowFog = nullptr;
    BossLevel9* levelNineBoss = nullptr;
    GiantFlower* giantFlower = nullptr;
};

/// Gives a freshly built level what its file cannot express: weather, bosses, extra magnets and checkpoints, and
/// corrections to single objects. Call it once, after the camera is set up and the sky drawn.
/// A step whose object the level lacks is logged and skipped; a number outside 1 to 10 changes nothing.
LevelAdditions adjustLevel(GameLayer& scene, int level);

} // namespace kivo
