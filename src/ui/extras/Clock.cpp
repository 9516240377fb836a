/*
 * Puts a tinted clock together from separate pictures, all added through addPart(). The side
 * decides which parts exist but not where the clock stands; that is up to the caller. The cogs
 * turn by endless actions, while the moving hand waits for calls to updateTime().
 */
#include "ui/extras/Clock.h"

#include "engine/actions/Actions.h"
#include "engine/core/Random.h"
#include "ui/Layout.h"

namespace kivo {
namespace {

constexpr Color3 TINT{50, 50, 255};
constexpr float BIG_COG_SCALE = 1.5f;
constexpr float HAND_SCALE = 0.7f;
constexpr float DEGREES_PER_SECOND = 6;

ActionRef swing(float to, float back)
{
    constexpr float SECONDS = 30;
    return act::repeatForever(act::sequence({act::rotateTo(SECONDS, to), act::rotateTo(SECONDS, back)}));
}

} // namespace

bool Clock::initWithPosition(std::string_view side)
{
    addPart("MainMenu/Clock.png", 0);
    // This clock is a bare face, so m_movingHand stays null.
    if (side == "Up")
        return true;

    Node* bigCog = addPart("MainMenu/Cog.png", 0);
    bigCog->setScale(BIG_COG_SCALE);
    bigCog->runAction(swing(180, 0));
    addSmallCog(0.7f);
    // "Down" has one small cog, the other sides with works a second one below the centre.
    if (side != "Down")
        addSmallCog(-0.8f);

    addHand("MainMenu/ClockHand_Static.png", 0.1f, -45, 0);
    // A whole angle from 0 to 359, so that the clocks need not agree.
    const auto anyAngle = static_cast<float>(Random::shared().next32() % 360);
    m_movingHand = addHand("MainMenu/ClockHand_Moveable.png", 0.35f, anyAngle, 1);
    return true;
}

Node* Clock::addPart(const char* picture, int zOrder)
{
    Sprite* part = ui::picture(picture);
    part->setColor(TINT);
    addChild(part, zOrder);
    return part;
}

void Clock::addSmallCog(float heightsAboveCentre)
{
    // The negative order puts the cog behind the face.
    Node* cog = addPart("MainMenu/Cog.png", -1);
    cog->setPositionY(cog->getContentSize().height * heightsAboveCentre);
    cog->runAction(swing(-180, 360));
}

Node* Clock::addHand(const char* picture, float pivot, float degrees, int zOrder)
{
    Node* hand = addPart(picture, zOrder);
    // The hand turns about this point: 0.1 is a tenth of its height up from the lower end.
    hand->setAnchorPoint({0.5f, pivot});
    hand->setRotation(degrees);
    hand->setScale(HAND_SCALE);
    return hand;
}

void Clock::updateTime()
{
    if (!m_movingHand)
        return;
    const float degrees = m_movingHand->getRotation();
    m_movingHand->setRotation(degrees >= 360 ? 0 : degrees + DEGREES_PER_SECOND);
}

} // namespace kivo
