#pragma once

#include "enemies/ReservedFireflies.h"
#include "engine/core/Color.h"
#include "frame/NodePauseResume.h"
#include "frame/PauseableObjectProtocol.h"
#include "leveldata/records/EnemyDataBaseClass.h"
#include "objects/props/CreatureFigure.h"

#include <string>
#include <string_view>

namespace kivo {

class MoveController;
class NodeHighlight;

enum class EnemyType { Basic = 0, Pique = 1, Spider = 3 };

/// What all enemies share: lives, a set of named animations, a red highlight that shows through the darkness, and
/// the friendly creature with three fireflies that is left when they die.
class EnemyBaseClass : public NodePauseResume, public PauseableObjectProtocol {
public:
    ~EnemyBaseClass() override;

    /// An enemy that is not `alive` starts as its friendly creature.
    bool initWithGameData(EnemyDataBaseClass* data, bool alive);

    /// A stomp or a thrown shot; ignored while the enemy is still hurt from the last.
    void decrementLife();
    /// Each kind switches its looks by name; this one only notes the call.
    virtual void setAnimation(std::string_view name);
    virtual void updateFacing();
    void startPNJAnimation();
    void spawnFireflies(bool animated) { m_reserved.release(getPosition(), animated); }

    void startMoveController();
    void stopMoveController();
    void resumeMove();

    void show() { setShown(true); }
    void hide() { setShown(false); }
    void hideHighlight();
    Color3 getColor() const { return m_color; }
    void setColor(Color3 color);
    static Color3 getRandomColor();

    bool isSoftPausable() const override { return true; }
    void resumeTimersForHierarchy() override;
    void softPauseTimersForHierarchy() override;

    bool getBIsDead() const { return m_isDead; }
    void setBIsDead(bool dead) { m_isDead = dead; }
    bool getBIsHurt() const { return m_isHurt; }
    void setBIsHurt(bool hurt) { m_isHurt = hurt; }
    /// The centre of the hero's contact test.
    Point getCollideWithKivoOrigin() const { return m_collideWithKivoOrigin; }
    void setCollideWithKivoOrigin(Point origin) { m_collideWithKivoOrigin = origin; }
    int getLifeCount() const { return m_lifeCount; }
    void setLifeCount(int lives) { m_lifeCount = lives; }
    EnemyType getEnemyType() const { return m_enemyType; }
    void setEnemyType(EnemyType type) { m_enemyType = type; }
    float getRadius() const { return m_radius; }
    void setRadius(float radius) { m_radius = radius; }
    Point getPrevPos() const { return m_prevPos; }
    void setPrevPos(Point position) { m_prevPos = position; }
    /// +1 facing right, -1 facing left.
    int getDirection() const { return m_direction; }
    /// With an argument it sets the direction, despite its name.
    void getDirection(int direction) { m_direction = direction; }
    MoveController* getMoveController() const { return m_moveController; }
    void setMoveController(Weak<MoveController> mover) { m_moveController = std::move(mover); }
    const std::vector<Ref<Firefly>>& getArrayFirefliesReserved() const { return m_reserved.fireflies(); }
    void setArrayFirefliesReserved(std::vector<Ref<Firefly>> held) { m_reserved.setFireflies(std::move(held)); }
    const std::string& getCurrentAnimation() const { return m_currentAnimation; }
    void setCurrentAnimation(std::string_view name) { m_currentAnimation = name; }
    NodePauseResume* getAnimationNode() const { return m_animationNode; }
    void setAnimationNode(Ref<NodePauseResume> node) { m_animationNode = std::move(node); }
    NodeHighlight* getHighlight() const { return m_highlight; }
    void setHighlight(Ref<NodeHighlight> highlight) { m_highlight = std::move(highlight); }
    Sprite* getGlow() const { return m_glow; }
    void setGlow(Ref<Sprite> glow) { m_glow = std::move(glow); }

    SheetSprite* getSpriteHurt() const { return clipOf(HURT).sprite; }
    void setSpriteHurt(Ref<SheetSprite> sprite) { clipOf(HURT).sprite = std::move(sprite); }
    /// A sheet is the texture that a look's frames are cut from.
    Texture* getSprSheetHurt() const { return clipOf(HURT).sprite->getTexture(); }
    void setSprSheetHurt(Texture* sheet) { clipOf(HURT).sprite->setTexture(sheet); }
    const Animation& getSprHurtAnim() const { return clipOf(HURT).sprite->getAnimation(); }
    void setSprHurtAnim(const Animation& frames) { clipOf(HURT).sprite->setAnimation(frames); }
    Action* getSprHurtAction() const { return clipOf(HURT).action; }
    void setSprHurtAction(ActionRef action) { clipOf(HURT).action = std::move(action); }
    SheetSprite* getSpriteDeath() const { return clipOf(DEATH).sprite; }
    void setSpriteDeath(Ref<SheetSprite> sprite) { clipOf(DEATH).sprite = std::move(sprite); }
    Texture* getSprSheetDeath() const { return clipOf(DEATH).sprite->getTexture(); }
    void setSprSheetDeath(Texture* sheet) { clipOf(DEATH).sprite->setTexture(sheet); }
    const Animation& getSprDeathAnim() const { return clipOf(DEATH).sprite->getAnimation(); }
    void setSprDeathAnim(const Animation& frames) { clipOf(DEATH).sprite->setAnimation(frames); }
    Action* getSprDeathAction() const { return clipOf(DEATH).action; }
    void setSprDeathAction(ActionRef action) { clipOf(DEATH).action = std::move(action); }
    Action* getMoveLeftRightAction() const { return m_moveLeftRightAction; }
    void setMoveLeftRightAction(ActionRef action) { m_moveLeftRightAction = std::move(action); }

    CreatureFigure* getCreature() const { return m_creature; }
    SheetSprite* getSpritePNJBody() const { return m_creature->body().sprite; }
    void setSpritePNJBode(Ref<SheetSprite> sprite) { m_creature->body().sprite = std::move(sprite); }
    Texture* getBatchNodePNJBody() const { return m_creature->body().sprite->getTexture(); }
    void setBatchNodePNJBody(Texture* sheet) { m_creature->body().sprite->setTexture(sheet); }
    const Animation& getAnimationPNJBody() const { return m_creature->body().sprite->getAnimation(); }
    void setAnimationPNJBody(const Animation& frames) { m_creature->body().sprite->setAnimation(frames); }
    Action* getActionPNJBody() const { return m_creature->body().action; }
    void setActionPNJBody(ActionRef action) { m_creature->body().action = std::move(action); }
    SheetSprite* getSpritePNJEyes() const { return m_creature->eyes().sprite; }
    void setSpritePNJEyes(Ref<SheetSprite> sprite) { m_creature->eyes().sprite = std::move(sprite); }
    Texture* getBatchNodePNJEyes() const { return m_creature->eyes().sprite->getTexture(); }
    void setBatchNodePNJEyes(Texture* sheet) { m_creature->eyes().sprite->setTexture(sheet); }
    const Animation& getAnimationPNJEyes() const { return m_creature->eyes().sprite->getAnimation(); }
    void setAnimationPNJEyes(const Animation& frames) { m_creature->eyes().sprite->setAnimation(frames); }
    Action* getActionPNJEyes() const { return m_creature->eyes().action; }
    void setActionPNJEyes(ActionRef action) { m_creature->eyes().action = std::move(action); }

protected:
    /// The numbers that set one kind apart from the others.
    struct Traits {
        EnemyType type;
        int lives;
        float radius;
        /// Seconds of safety after a hit.
        float hurtTime;
        /// How far below the enemy's centre its creature stands.
        float creatureDrop;
    };

    enum class Tint { Taken, Ignored };

    /// One of the enemy's animations, from a sheet of so many rows and columns.
    struct Look {
        std::string_view name;
        std::string_view image;
        int rows;
        int columns;
        int frames;
        Tint tint = Tint::Taken;
    };

    /// The looks that every kind has.
    static constexpr std::string_view HURT = "hurt";
    static constexpr std::string_view DEATH = "death";

    explicit EnemyBaseClass(const Traits& traits);

    /// Adds the kind's looks and starts the first.
    virtual void initAnimations() = 0;
    /// Runs when the hurt animation ends.
    virtual void checkIfDead();

    /// A look loops, unless it is given something to do at its end.
    void addLook(Node& parent, const Look& look, std::function<void()> atEnd = {});
    /// Shows and plays the named look and hides the others; an unknown name hides all.
    void showLook(std::string_view name);
    /// The name must be that of one of the kind's looks.
    Clip& clipOf(std::string_view name) { return m_looks.at(placeOf(name)).clip; }
    const Clip& clipOf(std::string_view name) const { return m_looks.at(placeOf(name)).clip; }
    EnemyDataBaseClass* getData() const { return m_data; }
    void setData(EnemyDataBaseClass* data) { m_data = data; }
    void recoverFromHit();
    void placeGlow(Point offset);
    void removeGlow();

private:
    struct LookSprite {
        Look look;
        Clip clip;
    };

    std::size_t placeOf(std::string_view name) const;
    void initPNJAnimations();
    void initHighlight();
    void deactivateHurt() { m_isHurt = false; }
    void setShown(bool shown);

    EnemyType m_enemyType;
    int m_lifeCount;
    float m_radius;
    float m_hurtTime;
    float m_creatureDrop;

    Ref<EnemyDataBaseClass> m_data;
    bool m_isDead = false;
    bool m_isHurt = false;
    Point m_collideWithKivoOrigin;
    Point m_prevPos;
    int m_direction = 0;
    Weak<MoveController> m_moveController;
    ActionRef m_moveLeftRightAction;
    ReservedFireflies m_reserved;

    /// Mirrored for facing.
    Ref<NodePauseResume> m_animationNode;
    std::vector<LookSprite> m_looks;
    std::string m_currentAnimation;
    Color3 m_color = COLOR_WHITE;
    Ref<CreatureFigure> m_creature;
    Ref<NodeHighlight> m_highlight;
    Ref<Sprite> m_glow;
};

} // namespace kivo
