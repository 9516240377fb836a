/*
 * Decides what a touch between the hero and an enemy means: a stomp, which takes a life from the
 * enemy and bounces the hero, or a hurt, which is passed to getHitFromDamageSource().
 * contactWith() judges each kind of enemy by its own shapes, and collideWithEnemies() acts on the
 * verdict. Enemies that are dead or still hurt are skipped, so a stomp is not repeated while its
 * effect lasts.
 */
#include "enemies/EnemyBaseClass.h"
#include "objects/RunningLevel.h"
#include "objects/hero/Hero.h"
#include "objects/hero/HeroTuning.h"

namespace kivo {

namespace {

enum class Contact { None, Stomp, Hurt };

bool touchesBody(const EnemyBaseClass& enemy, Point hero)
{
    return enemy.getCollideWithKivoOrigin().distanceTo(hero) <= enemy.getRadius() + HERO_RADIUS;
}

bool touchesWalkerHead(const EnemyBaseClass& walker, Point hero)
{
    // The head is a smaller circle set off from the body towards the side the walker faces.
    const Point ahead{WALKER_HEAD_OFFSET * static_cast<float>(walker.getDirection()), 0};
    const Point head = walker.getCollideWithKivoOrigin() + ahead;
    return head.distanceTo(hero) <= HERO_RADIUS + walker.getRadius() / WALKER_BODY_TO_HEAD_RATIO;
}

bool touchesSpiderLegs(const EnemyBaseClass& spider, Point hero)
{
    const Point offset = hero - spider.getCollideWithKivoOrigin();
    // The distance from the hero's centre to a rectangle, per axis. With a width of 40 and an x
    // offset of 30 the gap is 30 - 20 = 10, and within the rectangle's width it is 0.
    const Point gap{std::max(std::abs(offset.x) - ENEMY_SPIDER_RECT_WIDTH_COLLISION_KIVO / 2, 0.0f),
                    std::max(std::abs(offset.y) - ENEMY_SPIDER_RECT_HEIGHT_COLLISION_KIVO / 2, 0.0f)};
    return gap.length() <= HERO_RADIUS;
}

/// Judged by where the hero was before this frame's move, so that a fast fall still counts as coming from above.
Contact contactWith(const EnemyBaseClass& enemy, Point previous, Point current)
{
    const Point origin = enemy.getCollideWithKivoOrigin();
    const float radius = enemy.getRadius();
    const float height = previous.y - origin.y;

    switch (enemy.getEnemyType()) {
    case EnemyType::Basic:
        // Tested before the body, so where head and body overlap the hero is hurt.
        if (touchesWalkerHead(enemy, previous))
            return Contact::Hurt;
        return touchesBody(enemy, previous) ? Contact::Stomp : Contact::None;
    case EnemyType::Pique: return touchesBody(enemy, previous) ? Contact::Hurt : Contact::None;
    case EnemyType::Spider:
        if (!touchesBody(enemy, previous) && !touchesSpiderLegs(enemy, previous))
            return Contact::None;
        return height >= STOMP_HEIGHT * radius ? Contact::Stomp : Contact::Hurt;
    }

    // The remaining kinds test the touch at the current position, but the height still comes from
    // the previous one.
    if (origin.distanceTo(current) < radius + HERO_RADIUS)
        return height >= HERO_RADIUS + STOMP_HEIGHT * radius ? Contact::Stomp : Contact::Hurt;
    return Contact::None;
}

} // namespace

void Hero::collideWithEnemies()
{
    for (EnemyBaseClass* enemy : running::registry().all<EnemyBaseClass>(ENEMY_KEY)) {
        if (enemy->getBIsDead() || enemy->getBIsHurt())
            continue;
        const Contact contact = contactWith(*enemy, m_previousPosition, getPosition());
        if (contact == Contact::Stomp)
            stomp(*enemy);
        else if (contact == Contact::Hurt)
            getHitFromDamageSource(EDamageSource::Enemy, enemy->getPosition() - m_previousPosition);
    }
}

void Hero::stomp(EnemyBaseClass& enemy)
{
    // Told before decrementLife(), because the feat compares the lives that the spider had before
    // the stomp.
    if (enemy.getEnemyType() == EnemyType::Spider)
        m_feats.stompedSpider(&enemy, enemy.getLifeCount());

    // Lifts the hero to the top of the enemy's circle before it bounces.
    setPositionY(enemy.getCollideWithKivoOrigin().y + enemy.getRadius());
    if (enemy.getLifeCount() == 1) {
        m_effects.playEnemyDeathParticleAnimation(enemy.getPosition());
        ++m_numEnemiesKilled;
        m_feats.killedEnemy();
    }
    bounceFromEnemy();
    enemy.decrementLife();
}

} // namespace kivo
