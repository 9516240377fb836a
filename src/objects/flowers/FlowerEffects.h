#pragma once

#include "engine/nodes/Sprite.h"

#include <span>

/// What the flowers, the giant flower and the bursting boss of level 9 have in common to look at. All of it goes into
/// the lights layer.
namespace kivo::flower_effects {

inline constexpr int Z_ORDER = 100;
/// Seconds that the deposit button takes to come or go.
inline constexpr float BUTTON_FADE_TIME = 1;
inline constexpr float FLOWER_YELLOW_BUTTON_SIZE = 26;

/// The sparks, the swirl and the ring of a flower that lights up.
struct Fireworks {
    int sparks = 40;
    float sparkLife = 0;
    float swirlScale = 2;
    float swirlDuration = 0.6f;
    float haloScale = 6;
    float haloGrowTime = 1;
    float haloFadeTime = 1.1f;
};

void burstBlue(Point position, const Fireworks& fireworks = {});
void burstGreen(Point position, const Fireworks& fireworks = {});
void spreadHalo(Sprite& halo, const Fireworks& fireworks);
/// Both bursts, the sound and the halo, one after another, timed by actions of the flower.
void celebrate(Node& flower, Sprite* halo, const Fireworks& fireworks);

/// Makes a sprite the halo for `celebrate`.
Sprite* prepareHalo(Sprite* sprite, Point position);
/// Copies of `model` of size 0, tagged in order; they grow as the flower fills. Gives their parent.
Node* addGlows(const Sprite& model, Point position, std::span<const Point> offsets);
/// Makes a sprite a deposit button that is faded out.
Sprite* addButton(Sprite* sprite);

} // namespace kivo::flower_effects
