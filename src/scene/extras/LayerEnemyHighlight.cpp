/*
 * Adds a render texture of the window's size, cut to whole pixels, and schedules updates.
 */
#include "scene/extras/LayerEnemyHighlight.h"

#include "engine/Director.h"
#include "engine/nodes/RenderTexture.h"

namespace kivo {

bool LayerEnemyHighlight::init()
{
    addChild(RenderTexture::create(static_cast<int>(winSize().width), static_cast<int>(winSize().height)), 1);
    scheduleUpdate();
    return true;
}

} // namespace kivo
