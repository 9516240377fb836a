#pragma once

#include "frame/LayerPauseResume.h"

namespace kivo {

class Sprite;

/// Rain over the whole window: a grid of drops, each falling along its own slanted line again and again.
class SpriteBatchRain final : public LayerPauseResume {
public:
    /// Dry until `initWithDefaultValues` has run.
    static SpriteBatchRain* create() { return make<SpriteBatchRain>(); }

    /// Fills the window with drops; with none if their picture is missing.
    SpriteBatchRain* initWithDefaultValues();

    /// Starts a drop's endless round from the top of the window.
    void doActualAction(Sprite& drop);
    /// Takes a fallen drop back to where it started.
    void onRainFinish(Sprite& drop) const;

private:
    void startFirstFall(Sprite& drop, Point from);

    Size m_dropSize;
    /// Seconds for the window's height, and how far a drop moves sideways meanwhile.
    float m_screenFallTime = 0;
    float m_drift = 0;
};

} // namespace kivo
