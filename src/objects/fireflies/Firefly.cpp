/*
 * Takes a firefly from hovering to collected. The node holds the true position and is moved by
 * flyTowards(), while the sprite beneath it flutters and wanders through its own endless actions.
 * Once startChase() has started the timer, update() tests for contact before each step and
 * finishes in makeCollected(). That sets the collected state first, then unlists the firefly, then
 * tells the HUD.
 */
#include "objects/fireflies/Firefly.h"

#include "enemies/bosses/BossLevel9.h"
#include "engine/actions/Actions.h"
#include "engine/core/Random.h"
#include "frame/audio/AudioManager.h"
#include "leveldata/records/FireflyData.h"
#include "objects/Pictures.h"
#include "objects/RunningLevel.h"
#include "objects/hero/Hero.h"
#include "progress/SingleLevelFireflyInfo.h"
#include "scene/hud/GameHUD.h"

namespace kivo {

namespace {

constexpr const char* FIREFLY_DEFAULT_STATE = FIREFLY_STAY_STATE;

constexpr float FIREFLY_SPEED = 60;       // points a second
constexpr float SPEED_FACTOR_GAIN = 0.1f; // a frame
// Starting at 1, the factor needs about 70 frames to get here, taking the speed from 60 to about
// 480 points a second.
constexpr float SPEED_FACTOR_LIMIT = 8;

constexpr Size CELL{64, 64};
constexpr std::array<Point, 4> WING_BEAT{{{0, 0}, {0, 64}, {64, 0}, {64, 64}}};
constexpr float WING_BEAT_DELAY = 0.05f;

/// A closed loop, so the picture never drifts away from the firefly's true position.
constexpr std::array<Point, 6> WANDER_LOOP{{{-1, 1}, {1, 1}, {1, 0}, {1, -1}, {-1, -1}, {-1, 0}}};
constexpr unsigned WANDER_STARTS = 5;
constexpr float WANDER_STEP_TIME = 0.3f;

} // namespace

bool Firefly::initWithGameData(FireflyData* data)
{
    m_fireflyData = data;
    m_currentState = FIREFLY_DEFAULT_STATE;
    setPosition(data->getPosition());
    initAnimations(data->getsize());
    return true;
}

// For a firefly without a record: getfireflyData() stays null and the size comes from constants.
bool Firefly::initDefaultFireflyWithPosition(Point position)
{
    m_currentState = FIREFLY_DEFAULT_STATE;
    setPosition(position);
    initAnimations(Size{FIREFLY_HARDCODED_WIDTH, FIREFLY_HARDCODED_HEIGHT} * LEVELSCALEFACTOR);
    return true;
}

void Firefly::initAnimations(Size size)
{
    Texture* sheet = effectTextureNamed("Content/Texture/Object/firefly.png");
    Animation flight{.delay = WING_BEAT_DELAY};
    for (const Point corner : WING_BEAT)
        flight.frames.emplace_back(SpriteFrame::createWithTexture(sheet, {corner, CELL}));

    m_sprite = Sprite::createWithTexture(sheet, {{}, CELL});
    // The size is measured against the 64 by 64 cell, not the whole sheet.
    scaleToSize(*m_sprite, size);
    m_sprite->runAction(act::repeatForever(act::animate(std::move(flight))));
    m_sprite->runAction(getRandomizedFlyAroundAction());
    addChild(m_sprite);
}

ActionRef Firefly::getRandomizedFlyAroundAction()
{
    const std::size_t start = Random::shared().next32() % WANDER_STARTS;
    std::vector<ActionRef> moves;
    // The index wraps, so each start still plays the full loop: start 4 gives steps 4, 5, 0, 1, 2,
    // 3, and the moves add up to zero after 1.8 seconds.
    for (std::size_t step = 0; step < WANDER_LOOP.size(); ++step)
        moves.push_back(act::moveBy(WANDER_STEP_TIME, WANDER_LOOP[(start + step) % WANDER_LOOP.size()]));
    return act::repeatForever(act::sequence(std::move(moves)));
}

void Firefly::startChase()
{
    m_currentState = FIREFLY_CHASE_STATE;
    schedule(&Firefly::update);
}

void Firefly::update(float dt)
{
    Hero* hero = running::hero();
    if (!hero || m_currentState == FIREFLY_COLLECTED)
        return;

    const bool chasing = m_currentState == FIREFLY_CHASE_STATE;
    // Contact counts in the other states too, not just in a chase. If the hero dies during a
    // chase, the firefly is collected at once from any distance.
    if (getPosition().distanceTo(hero->getPosition()) <= HERO_RADIUS || (chasing && hero->getIsDead())) {
        running::audio().playSoundGame(Sound::FireflyGet);
        hero->playFireflyCollectedAnimation(getPosition());
        // Comes last, because the firefly may be destroyed when it returns.
        makeCollected();
    } else if (chasing) {
        flyTowards(hero->getPosition(), dt);
    }
}

void Firefly::flyTowards(Point target, float dt)
{
    // Never zero, since update() has already dealt with distances up to HERO_RADIUS; normalizing
    // relies on that.
    const Point way = target - getPosition();
    // The last stretch is flown slowly, or a fast firefly would jump past the hero.
    const float factor = way.length() < 2 * HERO_RADIUS ? 1 : m_speedFactor;
    setPosition(getPosition() + way.normalized() * FIREFLY_SPEED * factor * dt);
    // Grows during the slow last stretch as well, so a hero who gets away again is followed at the
    // higher speed.
    if (m_speedFactor < SPEED_FACTOR_LIMIT)
        m_speedFactor += SPEED_FACTOR_GAIN;
}

void Firefly::makeCollected()
{
    if (m_currentState == FIREFLY_COLLECTED)
        return;
    m_currentState = FIREFLY_COLLECTED;
    setVisible(false);

    // Counting the level's last firefly saves the game, so this one must be off the remaining list by then.
    removeSelfFromParent();
    // Uses no member, as this object may already be gone.
    if (GameHUD* hud = running::hud())
        hud->incrementFirefliesCollectedCount();
}

void Firefly::removeSelfFromParent()
{
    // The removals below may drop the last other reference; this one keeps the object valid until
    // the method ends.
    const Ref<Firefly> alive(this);
    running::fireflyInfo().removeFirefly(this);
    running::registry().removeObj(this, FIREFLIES_KEY);
    if (auto* boss = running::registry().first<BossLevel9>(BOSS9_KEY))
        boss->forgetFirefly(this);
    cleanup();
    removeFromParent();
}

void Firefly::detachSpritesAndActions()
{
    // Stops the flutter and the wandering only; the chase timer belongs to the node and is not
    // touched.
    m_sprite->stopAllActions();
}

} // namespace kivo
