/*
 * Adds a standing look and a launch look to the shared hurt and death ones, plus two timers that
 * decide when to launch. update drives the timers, a full one asks setAnimation for the launch,
 * and the end of that look calls fireProjectile, which goes back to standing. The accessors reach
 * their looks by name through clipOf, so they work only once initAnimations has run.
 */
#pragma once

#include "enemies/EnemyBaseClass.h"
#include "enemies/Projectile.h"

namespace kivo {

/// The shooter: it stands still and lobs shots at the hero. Only one of those, thrown back, frees it.
class EnemyPique : public EnemyBaseClass {
public:
    EnemyPique();

    void update(float dt) override;
    // Turns toward the hero, where the base class turns by the enemy's own movement; a shooter
    // that stands still would otherwise always face right.
    void updateFacing() override;
    void setAnimation(std::string_view name) override;

    SheetSprite* getSpriteStatic() const { return clipOf(STATIC).sprite; }
    // Changes only the clip's reference: the old sprite is not taken off the enemy, nor the new
    // one added to it.
    void setSpriteStatic(Ref<SheetSprite> sprite) { clipOf(STATIC).sprite = std::move(sprite); }
    Texture* getSpriteSheetStatic() const { return clipOf(STATIC).sprite->getTexture(); }
    void setSpriteSheetStatic(Texture* sheet) { clipOf(STATIC).sprite->setTexture(sheet); }
    const Animation& getAnimationStatic() const { return clipOf(STATIC).sprite->getAnimation(); }
    void setAnimationStatic(const Animation& frames) { clipOf(STATIC).sprite->setAnimation(frames); }
    Action* getActionStatic() const { return clipOf(STATIC).action; }
    void setActionStatic(ActionRef action) { clipOf(STATIC).action = std::move(action); }
    SheetSprite* getSpriteLaunch() const { return clipOf(LAUNCH).sprite; }
    void setSpriteLaunch(Ref<SheetSprite> sprite) { clipOf(LAUNCH).sprite = std::move(sprite); }
    Texture* getSpriteSheetLaunch() const { return clipOf(LAUNCH).sprite->getTexture(); }
    void setSpriteSheetLaunch(Texture* sheet) { clipOf(LAUNCH).sprite->setTexture(sheet); }
    const Animation& getAnimationLaunch() const { return clipOf(LAUNCH).sprite->getAnimation(); }
    void setAnimationLaunch(const Animation& frames) { clipOf(LAUNCH).sprite->setAnimation(frames); }
    Action* getActionLaunch() const { return clipOf(LAUNCH).action; }
    void setActionLaunch(ActionRef action) { clipOf(LAUNCH).action = std::move(action); }
    // The hurt and death accessors from here on are second names for those of the base class and
    // reach the same clips.
    Texture* getSpriteSheetHurt() const { return getSprSheetHurt(); }
    void setSpriteSheetHurt(Texture* sheet) { setSprSheetHurt(sheet); }
    const Animation& getAnimationHurt() const { return clipOf(HURT).sprite->getAnimation(); }
    void setAnimationHurt(const Animation& frames) { clipOf(HURT).sprite->setAnimation(frames); }
    Action* getActionHurt() const { return clipOf(HURT).action; }
    void setActionHurt(ActionRef action) { clipOf(HURT).action = std::move(action); }
    Texture* getSpriteSheetDeath() const { return getSprSheetDeath(); }
    void setSpriteSheetDeath(Texture* sheet) { setSprSheetDeath(sheet); }
    const Animation& getAnimationDeath() const { return clipOf(DEATH).sprite->getAnimation(); }
    void setAnimationDeath(const Animation& frames) { clipOf(DEATH).sprite->setAnimation(frames); }
    Action* getActionDeath() const { return clipOf(DEATH).action; }
    void setActionDeath(ActionRef action) { clipOf(DEATH).action = std::move(action); }

protected:
    void initAnimations() override;

private:
    static constexpr std::string_view STATIC = "static";
    static constexpr std::string_view LAUNCH = "launch";

    void updateShotTimer(float dt);
    // Meant as the end callback of the launch look; it reads the facing set by updateFacing to
    // choose the side the shot starts from.
    void fireProjectile();

    /// Starts full, so that the hero's first approach is met by a shot.
    float m_shotTimer = Projectile::ENEMY_SHOT_TIME;
    // Seconds left before an absent hero is met by a full charge again. It is set back to the full
    // wait on each update with him in range, and counts down only while he is away.
    float m_outOfRangeTimer = 0;
};

} // namespace kivo
