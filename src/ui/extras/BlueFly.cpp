/*
 * Shows a small animated sprite that flaps and circles around a fixed point. The node itself holds
 * the position, while both endless actions run on the sprite inside it. initAnimations() must come
 * before the stretching, which needs the sprite and its content size.
 */
#include "ui/extras/BlueFly.h"

#include "engine/actions/Actions.h"
#include "engine/core/Random.h"
#include "engine/nodes/SpriteBatch.h"
#include "frame/Constants.h"
#include "frame/DeviceManager.h"
#include "frame/ResourceUtil.h"
#include "ui/Layout.h"

namespace kivo {
namespace {

constexpr Size FRAME_SIZE{64, 64};
constexpr Point FRAME_CORNERS[] = {{0, 0}, {0, 64}, {64, 0}, {64, 64}};
constexpr float FRAME_SECONDS = 0.05f;

/// Half of each round; the other half takes the same steps the other way.
constexpr Point HALF_ROUNDS[][3] = {
    {{1, 1}, {1, 0}, {1, -1}},    {{-1, 1}, {-1, 0}, {-1, -1}}, {{1, 1}, {0, 1}, {-1, 1}},
    {{1, -1}, {0, -1}, {-1, -1}}, {{1, 0}, {1, 1}, {0, 1}},
};
constexpr float STEP_SECONDS = 0.3f;

} // namespace

bool BlueFly::initDefaultFireflyWithPosition(Point position)
{
    setPosition(position);
    initAnimations();
    ui::stretch(*m_sprite, Size{FIREFLY_HARDCODED_WIDTH, FIREFLY_HARDCODED_HEIGHT} * LEVELSCALEFACTOR);
    return true;
}

void BlueFly::initAnimations()
{
    const LowerPixelFormat lowerFormat;
    SpriteBatch* batch = SpriteBatch::create(ResourceUtil::getFile("MainMenu/blueFly.png"));
    addChild(batch);

    Animation wings{.delay = FRAME_SECONDS};
    // The frames are cut from the batch's own texture, because a batch draws its children with
    // that one texture.
    for (const Point corner : FRAME_CORNERS)
        wings.frames.emplace_back(SpriteFrame::createWithTexture(batch->getTexture(), {corner, FRAME_SIZE}));

    m_sprite = Sprite::createWithSpriteFrame(wings.frames.front());
    m_sprite->runAction(act::repeatForever(act::animate(wings)));
    // Runs beside the wing animation: one changes the frame, the other the position.
    m_sprite->runAction(getRandomizedFlyAroundAction());
    batch->addChild(m_sprite);
}

ActionRef BlueFly::getRandomizedFlyAroundAction()
{
    const auto& halfRound = HALF_ROUNDS[Random::shared().next32() % std::size(HALF_ROUNDS)];
    std::vector<ActionRef> moves;
    // The first round goes (1, 1), (1, 0), (1, -1) to reach (3, 0), then takes the negated steps
    // back to (0, 0): six moves, 1.8 seconds.
    for (const float way : {1.0f, -1.0f}) {
        for (const Point step : halfRound)
            moves.push_back(act::moveBy(STEP_SECONDS, step * way));
    }
    return act::repeatForever(act::sequence(std::move(moves)));
}

} // namespace kivo
