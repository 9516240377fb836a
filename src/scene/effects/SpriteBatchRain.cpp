/*
 * Covers the window with faint, stretched drops that share one batch. Each drop first falls
 * straight down from its place in a jittered grid, then moves to the top and repeats a slanted
 * fall for good. The size, fall time and drift are worked out before the first drop starts,
 * because the later falls read them.
 */
#include "scene/effects/SpriteBatchRain.h"

#include "engine/Director.h"
#include "engine/actions/Actions.h"
#include "engine/core/Random.h"
#include "engine/nodes/Sprite.h"
#include "engine/nodes/SpriteBatch.h"
#include "frame/DeviceManager.h"
#include "frame/ResourceUtil.h"

#include <algorithm>

namespace kivo {
namespace {

constexpr char DROP_IMAGE[] = "Content/Texture/FX/pluie.png";
constexpr float FALL_SPEED = 430; // points a second
constexpr std::uint8_t DROP_OPACITY = 64;

// The grid follows from the picture's size; a tiny picture must not mean a million drops.
constexpr float MAX_COLUMNS = 256;
constexpr float MAX_ROWS = 32;

Sprite* newDrop(Texture* texture)
{
    Sprite* drop = Sprite::createWithTexture(texture);
    drop->setAnchorPoint({0, 0});
    drop->setScaleXY(0.5f, 3);
    drop->setOpacity(DROP_OPACITY);
    drop->setBlendFunc(BLEND_ADD_BY_ALPHA);
    return drop;
}

float chance()
{
    return Random::shared().unit();
}

} // namespace

SpriteBatchRain* SpriteBatchRain::initWithDefaultValues()
{
    const LowerPixelFormat lowered;
    SpriteBatch* batch = SpriteBatch::create(ResourceUtil::getFile(DROP_IMAGE));
    if (!batch->getTexture())
        return this;
    addChild(batch);

    const Size window = winSize();
    // A spare drop is measured because the size must include the stretch: a picture of 8 by 20
    // counts as 4 by 60.
    m_dropSize = newDrop(batch->getTexture())->boundingBox().size;
    m_screenFallTime = window.height / FALL_SPEED;
    m_drift = m_screenFallTime * m_dropSize.width;

    const float columns = std::min(std::ceil(window.width / m_dropSize.width) + 1, MAX_COLUMNS);
    const float rows = std::clamp(std::ceil(window.height / m_dropSize.height), 1.0f, MAX_ROWS);
    // Both loops include their upper bound, so 16 rows give 17 starting heights.
    for (float row = 0; row <= rows; ++row) {
        for (float column = 0; column <= columns + 1; ++column) {
            Sprite* drop = newDrop(batch->getTexture());
            batch->addChild(drop);
            startFirstFall(*drop, {column * (window.width / columns) - 2 * m_dropSize.width,
                                   row * (window.height / rows) + (chance() - 0.5f) * window.height});
        }
    }
    return this;
}

void SpriteBatchRain::startFirstFall(Sprite& drop, Point from)
{
    // A drop of the top row can start above the window, which makes the difference negative; the
    // clamp rules out a negative duration.
    const float seconds = std::max((winSize().height - from.y) / FALL_SPEED + chance(), 0.0f);
    drop.setPosition(from);
    drop.runAction(act::sequence({
        act::moveTo(seconds, {from.x, -m_dropSize.height}),
        act::call([this, &drop] { doActualAction(drop); }),
    }));
}

void SpriteBatchRain::doActualAction(Sprite& drop)
{
    drop.stopAllActions();
    drop.setPositionY(winSize().height);
    // The target and the random extra are fixed when the sequence is built, so a drop keeps its
    // own line and pace in every round.
    drop.runAction(act::repeatForever(act::sequence({
        act::moveTo(m_screenFallTime + chance(), {drop.getPosition().x + m_drift, -m_dropSize.height}),
        act::call([this, &drop] { onRainFinish(drop); }),
    })));
}

void SpriteBatchRain::onRainFinish(Sprite& drop) const
{
    // Without taking the drift back, the next round would start at its target x and fall straight
    // down.
    drop.setPosition({drop.getPosition().x - m_drift, winSize().height});
}

} // namespace kivo
