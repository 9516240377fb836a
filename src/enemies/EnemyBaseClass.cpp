/*
 * Runs an enemy's life from its record to the friendly creature it leaves. A hit enters at
 * decrementLife, which takes a life and shows the hurt look; from there the end callbacks that a
 * kind gives its looks carry it on to checkIfDead and startPNJAnimation. The highlight and its
 * glow hang in the scene's foreground layer, outside the enemy's own tree, so they have to be
 * placed, hidden and removed separately from it.
 */
#include "enemies/EnemyBaseClass.h"

#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "frame/util/NodeHighlight.h"
#include "objects/Pictures.h"
#include "objects/RunningLevel.h"
#include "objects/machines/MoveController.h"
#include "scene/GameLayer.h"

#include <algorithm>

namespace kivo {

namespace {

constexpr int ENEMY_TEXTURE_WIDTH = 128;
constexpr int ENEMY_TEXTURE_HEIGHT = 96;
constexpr int FIREFLIES_HELD = 3;
/// Keeps the hero's contact test from firing before the first update.
constexpr Point FAR_AWAY{-32767, 32767};

constexpr std::array LEVELS_WITHOUT_HIGHLIGHT{1, 9, 10};
constexpr Color3 HIGHLIGHT_COLOR{180, 30, 30};
constexpr float GLOW_WIDTH = 12 * LEVELSCALEFACTOR;

constexpr std::array<Color3, 4> CREATURE_COLORS{{{120, 238, 255}, {255, 115, 115}, {255, 128, 34}, {229, 110, 255}}};

} // namespace

EnemyBaseClass::EnemyBaseClass(const Traits& traits)
    : m_enemyType(traits.type),
      m_lifeCount(traits.lives),
      m_radius(traits.radius),
      m_hurtTime(traits.hurtTime),
      m_creatureDrop(traits.creatureDrop),
      m_collideWithKivoOrigin(FAR_AWAY)
{
}

EnemyBaseClass::~EnemyBaseClass()
{
    // The highlight is a child of the foreground layer, so it would stay there after the enemy if
    // it were not taken out here.
    if (m_highlight)
        m_highlight->removeFromParent();
}

bool EnemyBaseClass::initWithGameData(EnemyDataBaseClass* data, bool alive)
{
    // The order matters: addLook scales by the record's size and the creature hangs under the
    // animation node, so both must be in place before the init calls below.
    m_data = data;
    setPosition(data->getPosition());
    m_animationNode = NodePauseResume::create();
    addChild(m_animationNode);
    initPNJAnimations();
    initAnimations();
    // On levels 1, 9 and 10 m_highlight and m_glow stay null, which is why the methods that move
    // or hide them test first.
    if (std::ranges::count(LEVELS_WITHOUT_HIGHLIGHT, running::level()) == 0)
        initHighlight();
    m_reserved.reserve(FIREFLIES_HELD);

    if (alive) {
        running::registry().registerNodeForUpdate(this);
    } else {
        // An enemy freed earlier is not registered for updates, so its contact centre stays far
        // away, and with no lives left decrementLife ignores it.
        m_lifeCount = 0;
        m_isDead = true;
        startPNJAnimation();
    }
    return true;
}

// Looks

void EnemyBaseClass::addLook(Node& parent, const Look& look, std::function<void()> atEnd)
{
    SheetSprite* sprite = SheetSprite::create(
        {look.image, look.rows, look.columns, ENEMY_TEXTURE_WIDTH, ENEMY_TEXTURE_HEIGHT, look.frames});
    scaleToSize(*sprite, m_data->getSize());
    parent.addChild(sprite);

    // The look holds string views, so its name and image must outlive the enemy, as constants do.
    m_looks.push_back({look, Clip::of(sprite, std::move(atEnd))});
}

void EnemyBaseClass::setAnimation(std::string_view /*name*/)
{
    logLine("EnemyBaseClass::setAnimation");
}

void EnemyBaseClass::showLook(std::string_view name)
{
    // Asking again for the look that is already running leaves it alone instead of starting it
    // over.
    if (name == m_currentAnimation)
        return;
    m_currentAnimation = name;

    for (const auto& [look, clip] : m_looks) {
        clip.stop();
        clip.sprite->setVisible(look.name == name);
        if (look.name == name)
            clip.play();
    }
}

std::size_t EnemyBaseClass::placeOf(std::string_view name) const
{
    const auto found =
        std::ranges::find_if(m_looks, [name](const LookSprite& entry) { return entry.look.name == name; });
    // For an unknown name this equals m_looks.size(), at which the at() in clipOf throws.
    return static_cast<std::size_t>(found - m_looks.begin());
}

void EnemyBaseClass::setColor(Color3 color)
{
    m_color = color;
    for (const LookSprite& entry : m_looks) {
        if (entry.look.tint == Tint::Taken)
            entry.clip.sprite->setColor(color);
    }
}

void EnemyBaseClass::updateFacing()
{
    // Only a step to the left gives -1: x going from 50 to 48 does, while staying at 48 counts as
    // facing right.
    m_direction = getPosition().x < m_prevPos.x ? -1 : 1;
    m_animationNode->setScaleX(static_cast<float>(m_direction));
    m_prevPos = getPosition();
}

void EnemyBaseClass::setShown(bool shown)
{
    setVisible(shown);
    if (m_glow)
        m_glow->setVisible(shown);
}

// The highlight

void EnemyBaseClass::initHighlight()
{
    m_highlight = NodeHighlight::highlightWithTargetNode(this);
    m_highlight->setColor(HIGHLIGHT_COLOR);
    running::scene()->getForeGroundLayer()->addChild(m_highlight);

    m_glow = effectSpriteNamed("Content/Texture/FX/hero_glow03.png");
    m_glow->setScale(GLOW_WIDTH / m_glow->getContentSize().width);
    m_glow->setColor({200, 0, 0});
    m_glow->setOpacity(150);
    m_glow->setBlendFunc(BLEND_ADD_BY_ALPHA);
    m_highlight->addChild(m_glow, 2);
}

void EnemyBaseClass::hideHighlight()
{
    if (m_highlight)
        m_highlight->setVisible(false);
}

void EnemyBaseClass::placeGlow(Point offset)
{
    if (m_glow)
        m_glow->setPosition(getPosition() + offset);
}

void EnemyBaseClass::removeGlow()
{
    if (m_glow)
        m_glow->removeFromParent();
    // With the pointer cleared, later calls to placeGlow and setShown pass the glow by.
    m_glow = nullptr;
}

// Hits and death

void EnemyBaseClass::decrementLife()
{
    // Hits during the hurt time are dropped, and so are hits after the last life: with one life,
    // the first hit brings the count to 0 and a second can't take it to -1.
    if (m_isHurt || m_lifeCount < 1)
        return;
    stopMoveController();
    --m_lifeCount;
    m_isHurt = true;
    scheduleOnce(&EnemyBaseClass::deactivateHurt, m_hurtTime);
    setAnimation(HURT);
}

void EnemyBaseClass::checkIfDead()
{
    if (m_lifeCount >= 1)
        return;
    m_isDead = true;
    setAnimation(DEATH);
}

void EnemyBaseClass::recoverFromHit()
{
    // The death check comes first because resumeMove reads m_isDead; the other way round, a dying
    // enemy would start moving again.
    checkIfDead();
    resumeMove();
}

void EnemyBaseClass::initPNJAnimations()
{
    m_creature = CreatureFigure::create();
    m_creature->setScale(HERO_SCALE_IMAGES);
    m_creature->setPositionY(-m_creatureDrop);
    m_creature->setVisible(false);
    m_animationNode->addChild(m_creature);
}

void EnemyBaseClass::startPNJAnimation()
{
    hideHighlight();
    setAnimation("");
    m_creature->setTint(getRandomColor());
    m_creature->setVisible(true);
    m_creature->animate();
    spawnFireflies(true);
}

Color3 EnemyBaseClass::getRandomColor()
{
    return CREATURE_COLORS[Random::shared().next32() % CREATURE_COLORS.size()];
}

// The mover

void EnemyBaseClass::startMoveController()
{
    if (m_moveController)
        m_moveController->startMove();
}

void EnemyBaseClass::stopMoveController()
{
    if (m_moveController)
        m_moveController->stopMove();
}

void EnemyBaseClass::resumeMove()
{
    if (!m_isDead)
        startMoveController();
}

void EnemyBaseClass::resumeTimersForHierarchy()
{
    if (m_moveController)
        m_moveController->resumeTimersForHierarchy();
    NodePauseResume::resumeTimersForHierarchy();
}

void EnemyBaseClass::softPauseTimersForHierarchy()
{
    if (m_moveController)
        m_moveController->pauseTimersForHierarchy();
    NodePauseResume::softPauseTimersForHierarchy();
}

} // namespace kivo
