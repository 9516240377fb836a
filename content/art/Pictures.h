#pragma once

#include "builder/Recipes.h"
#include "paint/Canvas.h"

namespace kivo::content {

// The parts of addArt.
void addEffects(Recipes& recipes);
void addBossEffects(Recipes& recipes);
void addTowerStonework(Recipes& recipes);
void addHints(Recipes& recipes);
void addFont(Recipes& recipes);

// Pictures that go into the atlas.
Canvas auraGlow();
Canvas smallGlow();
Canvas haloRing();
Canvas depositButton();
Canvas fireflyBadge();
Canvas lifeOrb();
Canvas lostLifeOrb();

} // namespace kivo::content
