/*
 * Builds a cannon from a node and a turning barrel, and takes the hero through its stay there.
 * setSnapObject hides the hero, pins it to the cannon and puts its arrow on the barrel;
 * unSnappedObj shows it again and returns the launch vector; checkSnappedObjectInside then waits
 * for it to leave. m_snappedObj stays set from the first step to the last, which is what marks the
 * cannon as busy.
 */
#include "objects/polarity/Propulsor.h"

#include "engine/actions/Actions.h"
#include "frame/Constants.h"
#include "frame/DeviceManager.h"
#include "frame/ResourceUtil.h"
#include "leveldata/records/PropulsorDataX.h"
#include "objects/Turning.h"
#include "objects/hero/Hero.h"

namespace kivo {

namespace {

constexpr float BODY_WIDTH_IN_CONTROL_RADII = 4;
constexpr float GLOW_WIDTH = 6 * LEVELSCALEFACTOR;
constexpr Color3 GLOW_COLOR{170, 200, 230};
constexpr float ARROW_FADE_TIME = 0.25f;

Sprite* createPicture(const char* image, float width)
{
    Sprite* sprite = Sprite::create(ResourceUtil::getFile(image));
    sprite->setScale(width / sprite->getContentSize().width);
    return sprite;
}

} // namespace

bool Propulsor::initWithGameData(PropulsorDataX* data)
{
    if (!data || !init())
        return false;
    m_propulsorData = data;
    setPosition(data->getPosition());
    // The halved value is written back to the caller's record, so a record should pass through
    // here once: a second pass would halve it again.
    data->setRadius(HelperFuncs::mmNormalizeAngle(data->getRadius()) * 0.5f);
    buildSelf();
    return true;
}

void Propulsor::buildSelf()
{
    m_barrel = NodePauseResume::create();
    addChild(m_barrel);

    const LowerPixelFormat lowerFormat;
    const float bodyWidth = BODY_WIDTH_IN_CONTROL_RADII * m_propulsorData->getRadiusControl();
    m_barrel->addChild(createPicture("Content/Texture/Object/Canon_Static_0.png", bodyWidth));

    Sprite* glow = createPicture("Content/Texture/FX/fx_canon01.png", GLOW_WIDTH);
    glow->setAnchorPoint({0.5f, 0.25f});
    glow->setColor(GLOW_COLOR);
    glow->setBlendFunc(BLEND_ADD_BY_ALPHA);
    m_barrel->addChild(glow);

    // This reaches into m_barrel, so the barrel has to exist by now.
    setRotation(m_propulsorData->getAngle());
    // With a turn rate of zero no update is scheduled, and the barrel keeps its starting angle.
    if (m_propulsorData->getRadius() != 0)
        scheduleUpdate();
}

// Swaps the record and nothing else. The barrel's angle and the choice whether update runs stay as
// buildSelf left them, and the new record's radius must already be a turn rate.
void Propulsor::setPropulsorData(PropulsorDataX* data)
{
    m_propulsorData = data;
}

void Propulsor::setRotation(float radians)
{
    m_propulsorData->setAngle(radians);
    m_barrel->setRotation(rotationFor(radians));
}

void Propulsor::update(float dt)
{
    turnBy(*m_barrel, m_propulsorData->getRadius() * dt);
}

bool Propulsor::setSnapObject(Hero* hero)
{
    if (m_snappedObj)
        return false;
    m_snappedObj = hero;
    hero->setPosition(getPosition());
    hero->setVisible(false);
    schedule(&Propulsor::updateHeroPos);

    // The arrow's picture points right, and the barrel up.
    m_arrow = hero->getImgArrow();
    m_barrel->addChild(m_arrow);
    // Sprites turn in clockwise degrees, so -90 is a quarter turn counter-clockwise, from right to
    // up.
    m_arrow->setRotation(-90);
    m_arrow->setPosition({});
    m_arrow->setOpacity(0);
    m_arrow->setVisible(true);
    m_arrow->runAction(act::fadeIn(ARROW_FADE_TIME));
    return true;
}

void Propulsor::updateHeroPos()
{
    if (m_snappedObj && !m_snappedObj->isVisible())
        m_snappedObj->setPosition(getPosition());
}

Point Propulsor::unSnappedObj()
{
    Hero* hero = m_snappedObj;
    if (!hero)
        return {};
    hero->setVisible(true);
    hero->setPosition(getPosition());
    hero->setTemporaryDisableMaxSpeed(true);
    hero->setIsReadyToAttact(true);

    unschedule(&Propulsor::updateHeroPos);
    schedule(&Propulsor::checkSnappedObjectInside);
    returnArrow();

    // Converts clockwise degrees from straight up into radians counter-clockwise from the right.
    // With the node itself unturned, a barrel at 0 gives PI / 2, straight up, and one at 90 gives
    // 0, to the right.
    const float angle = PI / 2 - toRadians(getRotation() + spriteRotation());
    return Point::fromAngle(angle) * m_propulsorData->getPropulsion() * FIXCOEFF_PROPULSOR_RELEASE;
}

void Propulsor::returnArrow()
{
    // The local Ref keeps the arrow alive after m_arrow is emptied and the barrel lets go of it,
    // so it can still be hidden.
    if (const Ref<Sprite> arrow = std::exchange(m_arrow, nullptr)) {
        m_barrel->removeChild(arrow, true);
        arrow->setVisible(false);
    }
}

/// Until the fired hero is out of reach the cannon counts as loaded, or it would swallow it again at once.
void Propulsor::checkSnappedObjectInside()
{
    const Hero* hero = m_snappedObj;
    if (hero &&
        getPosition().distanceTo(hero->getPosition()) <= hero->getRadius() + m_propulsorData->getRadiusControl())
        return;
    m_snappedObj = nullptr;
    unschedule(&Propulsor::checkSnappedObjectInside);
}

} // namespace kivo
