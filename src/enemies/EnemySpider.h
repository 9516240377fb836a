#pragma once

#include "enemies/EnemyBaseClass.h"

namespace kivo {

/// The walker with two lives: blue, and red after the first hit.
class EnemySpider : public EnemyBaseClass {
public:
    EnemySpider();

    void update(float dt) override;

    EnemyPolarizedData* getEnemyPolarizedData() const { return dynamic_cast<EnemyPolarizedData*>(getData()); }
    void setEnemyPolarizedData(EnemyPolarizedData* data) { setData(data); }
    SheetSprite* getSpriteMoveBlue() const { return clipOf(MOVE_BLUE).sprite; }
    void setSpriteMoveBlue(Ref<SheetSprite> sprite) { clipOf(MOVE_BLUE).sprite = std::move(sprite); }
    const Animation& getSprMoveBlueAnim() const { return clipOf(MOVE_BLUE).sprite->getAnimation(); }
    void setSprMoveBlueAnim(const Animation& frames) { clipOf(MOVE_BLUE).sprite->setAnimation(frames); }
    Action* getSprMoveBlueAction() const { return clipOf(MOVE_BLUE).action; }
    void setSprMoveBlueAction(ActionRef action) { clipOf(MOVE_BLUE).action = std::move(action); }
    SheetSprite* getSpriteMoveRed() const { return clipOf(MOVE_RED).sprite; }
    void setSpriteMoveRed(Ref<SheetSprite> sprite) { clipOf(MOVE_RED).sprite = std::move(sprite); }
    const Animation& getSprMoveRedAnim() const { return clipOf(MOVE_RED).sprite->getAnimation(); }
    void setSprMoveRedAnim(const Animation& frames) { clipOf(MOVE_RED).sprite->setAnimation(frames); }
    Action* getSprMoveRedAction() const { return clipOf(MOVE_RED).action; }
    void setSprMoveRedAction(ActionRef action) { clipOf(MOVE_RED).action = std::move(action); }
    SheetSprite* getSpriteHurt() const { return clipOf(HURT).sprite; }
    void setSpriteHurt(Ref<SheetSprite> sprite) { clipOf(HURT).sprite = std::move(sprite); }
    const Animation& getSprHurtAnim() const { return clipOf(HURT).sprite->getAnimation(); }
    void setSprHurtAnim(const Animation& frames) { clipOf(HURT).sprite->setAnimation(frames); }
    Action* getSprHurtAction() const { return clipOf(HURT).action; }
    void setSprHurtAction(ActionRef action) { clipOf(HURT).action = std::move(action); }
    SheetSprite* getSpriteDeath() const { return clipOf(DEATH).sprite; }
    void setSpriteDeath(Ref<SheetSprite> sprite) { clipOf(DEATH).sprite = std::move(sprite); }
    const Animation& getSprDeathAnim() const { return clipOf(DEATH).sprite->getAnimation(); }
    void setSprDeathAnim(const Animation& frames) { clipOf(DEATH).sprite->setAnimation(frames); }
    Action* getSprDeathAction() const { return clipOf(DEATH).action; }
    void setSprDeathAction(ActionRef action) { clipOf(DEATH).action = std::move(action); }
    Action* getMoveLeftRightAction() const { return m_moveLeftRightAction; }
    void setMoveLeftRightAction(ActionRef action) { m_moveLeftRightAction = std::move(action); }

protected:
    void initAnimations() override;
    void checkIfDead() override;

private:
    static constexpr std::string_view MOVE_BLUE = "move_blue";
    static constexpr std::string_view MOVE_RED = "move_red";

    ActionRef m_moveLeftRightAction;
};

} // namespace kivo
