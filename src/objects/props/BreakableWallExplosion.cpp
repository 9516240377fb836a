/*
 * Throws a wall's bricks outwards from a circle and clears them away. The burst creates the bricks
 * as its children and changes their velocity each frame, while each brick moves itself, counts its
 * own time, fades and leaves its parent. The burst's child list is therefore the count of bricks
 * still flying, and an empty one ends the burst.
 */
#include "objects/props/BreakableWallExplosion.h"

#include "frame/util/Utilities.h"
#include "objects/props/SheetSprite.h"

#include <array>

namespace kivo {

namespace {

constexpr SheetLayout DEBRIS_SHEET{"Content_Level9_Texture_Background_debris.png", 3, 3, 85, 85, 9};
constexpr float BRICK_FADE_TIME = 0.5f;

/// Bricks start in these quarters in turn; every fifth starts where the one before did.
constexpr int SPREAD = 1500;
// Adding 0 to 1500 to both coordinates of a corner stays within one quarter: {0, -1500} gives x
// from 0 to 1500 and y from -1500 to 0, the lower right.
constexpr std::array<Point, 4> QUARTER_CORNERS{{{0, 0}, {0, -SPREAD}, {-SPREAD, -SPREAD}, {-SPREAD, 0}}};

float drawFrom(BreakableWallExplosion::Range<int> range)
{
    return static_cast<float>(Utilities::randomIntWithMin(range.min, range.max));
}

float drawFrom(BreakableWallExplosion::Range<float> range)
{
    return Utilities::randomFloatWithMin(range.min, range.max);
}

} // namespace

Brick* Brick::create(Texture* texture, const Rect& rect)
{
    Brick* brick = make<Brick>(&Brick::initWithTextureRect, texture, rect);
    brick->scheduleUpdate();
    return brick;
}

void Brick::update(float dt)
{
    setPosition(getPosition() + m_currentVelocity * dt);
    m_currentDuration += dt;
    // The flag keeps later frames from starting another fade. The brick goes on moving while it
    // fades, so one with a duration of 0.8 is gone after about 1.3 seconds.
    if (m_isFading || m_currentDuration < m_duration)
        return;
    m_isFading = true;
    runAction(act::sequence({act::fadeTo(BRICK_FADE_TIME, 0), act::call([this] { removeMe(); })}));
}

void Brick::removeMe()
{
    m_isRemoved = true;
    removeFromParent();
}

BreakableWallExplosion* BreakableWallExplosion::explosionWithBrickCount(const Recipe& recipe)
{
    return make<BreakableWallExplosion>(&BreakableWallExplosion::initWithBrickCount, recipe);
}

bool BreakableWallExplosion::initWithBrickCount(const Recipe& recipe)
{
    m_recipe = recipe;
    // This sprite is not added to the scene; it just supplies the texture and the animation that
    // the bricks share.
    const SheetSprite* debris = SheetSprite::create(DEBRIS_SHEET);
    const Range<int> spread{0, SPREAD};

    Point direction;
    for (int number = 0; number < recipe.brickCount; ++number) {
        // The remainder runs from 0 to 4, and 4 has no corner, so that brick reuses the direction
        // of the one before. Of 20 bricks, 16 draw a new direction.
        const std::size_t quarter = number % (QUARTER_CORNERS.size() + 1);
        if (quarter < QUARTER_CORNERS.size())
            direction = QUARTER_CORNERS[quarter] + Point{drawFrom(spread), drawFrom(spread)};

        Brick* brick = Brick::create(debris->getTexture(), {{}, {64, 64}});
        brick->setPosition(direction.normalized() * static_cast<float>(recipe.radius));
        brick->setCurrentVelocity({drawFrom(recipe.velocityX), drawFrom(recipe.velocityY)});
        brick->setDuration(drawFrom(recipe.lifetime));
        brick->runAction(act::animate(debris->getAnimation(), drawFrom(recipe.breakTime)));
        brick->setArrayReferenceToOwner(this);
        addChild(brick);
    }
    scheduleUpdate();
    return true;
}

void BreakableWallExplosion::update(float /*dt*/)
{
    for (Node* child : getChildren()) {
        // The cast is unchecked, so nothing but bricks may be added to a burst.
        auto* brick = static_cast<Brick*>(child);
        // The step is per frame: with a gravity of -50, a brick thrown up at 500 stops rising
        // after ten frames.
        brick->setCurrentVelocity(brick->getCurrentVelocity() + m_recipe.gravity);
    }
    if (getChildren().empty())
        removeFromParent();
}

} // namespace kivo
