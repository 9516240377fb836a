/*
 * Shows a wall that can shake or burst. checkForce just judges a velocity; it is left to the
 * caller to pick launchShake or runBreakWallAnimation from the answer, and to call setIsDestroyed,
 * since neither of them changes that flag.
 */
#include "objects/props/BreakableWall.h"

#include "frame/Constants.h"
#include "frame/audio/AudioManager.h"
#include "objects/Pictures.h"
#include "objects/RunningLevel.h"
#include "objects/props/BreakableWallExplosion.h"

namespace kivo {

namespace {

constexpr float BREAKING_SPEED = 26 * LEVELSCALEFACTOR; // points a second, sideways
constexpr float SHAKE_TIME = 1;

constexpr BreakableWallExplosion::Recipe BURST{
    .brickCount = 20,
    .gravity = {0, -50},
    .radius = 150,
    .velocityX = {-800, 800},
    .velocityY = {200, 500},
    .breakTime = {1, 1.5f},
    .lifetime = {0.5f, 1},
};

} // namespace

BreakableWall* BreakableWall::create(const BreakableWallData& data, bool destroyed)
{
    return make<BreakableWall>(&BreakableWall::initWithGameData, data, destroyed);
}

bool BreakableWall::initWithGameData(const BreakableWallData& data, bool destroyed)
{
    m_data = data;
    m_isDestroyed = destroyed;
    setPosition(data.getPosition());
    setContentSize(data.getSize());

    m_sprite = Sprite::create(data.getTextureName());
    scaleToSize(*m_sprite, data.getSize());
    m_sprite->setVisible(!destroyed);
    addChild(m_sprite);
    return true;
}

bool BreakableWall::checkForce(Point velocity) const
{
    // Hits from either side count, vertical speed does not, and a speed exactly at the limit
    // leaves the wall standing.
    return std::abs(velocity.x) > BREAKING_SPEED;
}

void BreakableWall::launchShake()
{
    // Further hits during a shake do not restart its timer.
    if (m_isShaking)
        return;
    m_isShaking = true;
    m_shakeTimer = SHAKE_TIME;
    scheduleUpdate();
}

void BreakableWall::update(float dt)
{
    m_shakeTimer -= dt;
    const float phase = 1 - 2 * m_shakeTimer; // from -1 to 1
    if (phase >= 1) {
        m_isShaking = false;
        unscheduleUpdate();
        return;
    }
    // The last quarter of a second shakes half as hard: phase passes 0.5 when the timer drops
    // below 0.25. Phase grows by 2 a second, so the sine below runs through four full waves.
    const float amplitude = phase > 0.5f ? 0.1f : 0.2f;
    setPositionX(getPosition().x + amplitude * LEVELSCALEFACTOR * std::sin(2 * phase * 2 * PI));
}

void BreakableWall::runBreakWallAnimation()
{
    m_sprite->setVisible(false);
    BreakableWallExplosion* burst = BreakableWallExplosion::explosionWithBrickCount(BURST);
    // The scale shrinks the flight as well as the bricks: the starting circle of 150 becomes 105.
    burst->setScale(0.7f);
    addChild(burst, 100);
    running::audio().playSoundGame(Sound::Boss9MurExplosion);
}

} // namespace kivo
