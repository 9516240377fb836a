/*
 * Draws a magnet as three sprites that turn at different rates and take their colour from the
 * polarity. build comes first; until then the list is empty and the setters have nothing to loop
 * over. Because the sprites sit in the layer's batches, the owner has to pass on every move and
 * change of scale. The size that restoreScale and grow return to is one value shared by all
 * magnets.
 */
#include "objects/polarity/MagnetRings.h"

#include "engine/actions/Actions.h"
#include "engine/nodes/SpriteBatch.h"
#include "engine/render/SpriteFrameCache.h"
#include "frame/ResourceUtil.h"
#include "objects/RunningLevel.h"
#include "objects/Turning.h"
#include "objects/hero/HeroTuning.h"
#include "scene/GameObjHolders.h"

namespace kivo {

namespace {

/// How much wider than the orbit the rings are, in orbit radii.
constexpr float FIXSIZE_MAGNET_SPRITE = 0.5f;
constexpr Size RING_CELL{128, 128};
constexpr Color3 NEGATIVE_COLOR{255, 0, 0};

struct RingStyle {
    const char* frame;
    int batchTag;
    /// Of the magnet's own turning.
    float turnShare;
    Color3 positiveColor;
};

// The order counts, as tint and turn find a ring's style by its index. When the magnet turns 1
// radian, the rings turn 1, 0.4 and 0.2.
constexpr std::array<RingStyle, 3> RING_STYLES{{
    {MAGNET1_FILENAME, MAGNET_SPRITEBATCH1_KEY, 1, {100, 200, 255}},
    {MAGNET2_FILENAME, MAGNET_SPRITEBATCH2_KEY, 0.4f, {184, 229, 244}},
    {MAGNET3_FILENAME, MAGNET_SPRITEBATCH3_KEY, 0.2f, {100, 200, 255}},
}};

constexpr int TAG_RING_GROW = 2001;

/// Every magnet that is switched back on gets the ring size of the first one built since the launch.
float& restoredScale()
{
    struct FirstRing {
        float scale = 0;
    };
    return sharedInstanceOf<FirstRing>().scale;
}

Sprite* createRing(const RingStyle& style)
{
    const Node* layer = running::registry().spriteLayerWithKey(GAME_MAGNET_LAYER_KEY);
    auto* batch = dynamic_cast<SpriteBatch*>(layer ? layer->getChildByTag(style.batchTag) : nullptr);
    const SpriteFrame* frame = SpriteFrameCache::shared().spriteFrameByName(ResourceUtil::getFile(style.frame));
    // An empty sprite stands in when the layer, batch or frame is missing, so there are still
    // three rings and the indexes still match the styles.
    if (!batch || !frame)
        return Sprite::create();

    Sprite* ring = Sprite::createWithTexture(batch->getTexture(), {frame->getRect().origin, RING_CELL});
    batch->addChild(ring);
    return ring;
}

} // namespace

// The batches hold the rings as children, so dropping the references alone would leave them on
// screen.
MagnetRings::~MagnetRings()
{
    for (Sprite* ring : m_rings)
        ring->removeFromParent();
}

void MagnetRings::build(Point position, float orbitRadius)
{
    for (const RingStyle& style : RING_STYLES)
        m_rings.emplace_back(createRing(style));

    // An orbit radius of 100 gives 2.5 * 100 / 128, about 1.95, which makes the ring cell 250
    // wide: the orbit's diameter and half a radius more.
    const float scale = (2 + FIXSIZE_MAGNET_SPRITE) * orbitRadius / RING_CELL.width;
    setScale(scale);
    setPosition(position);
    if (restoredScale() == 0)
        restoredScale() = scale;
}

void MagnetRings::setPosition(Point position)
{
    for (Sprite* ring : m_rings)
        ring->setPosition(position);
}

void MagnetRings::setScale(float scale)
{
    for (Sprite* ring : m_rings)
        ring->setScale(scale);
}

void MagnetRings::setVisible(bool visible)
{
    for (Sprite* ring : m_rings)
        ring->setVisible(visible);
}

void MagnetRings::tint(float polarity)
{
    const Color3 otherwise = polarity < 0 ? NEGATIVE_COLOR : COLOR_WHITE;
    for (std::size_t index = 0; index < m_rings.size(); ++index)
        m_rings[index]->setColor(polarity > 0 ? RING_STYLES[index].positiveColor : otherwise);
}

void MagnetRings::turn(float radians)
{
    for (std::size_t index = 0; index < m_rings.size(); ++index)
        turnBy(*m_rings[index], RING_STYLES[index].turnShare * radians);
}

void MagnetRings::restoreScale()
{
    setScale(restoredScale());
}

void MagnetRings::grow()
{
    for (Sprite* ring : m_rings)
        ring->runAction(act::tagged(TAG_RING_GROW, act::scaleTo(MAGNET_GROW_TIME, restoredScale())));
}

void MagnetRings::shrink()
{
    for (Sprite* ring : m_rings) {
        // A growth still under way would go on setting the scale against the shrinking.
        ring->stopActionByTag(TAG_RING_GROW);
        ring->runAction(act::scaleTo(MAGNET_SHRINK_TIME, MAGNET_SHRINK_SCALE_MIN));
    }
}

} // namespace kivo
