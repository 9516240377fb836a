#pragma once

#include "enemies/EnemyBaseClass.h"

namespace kivo {

/// The walker: one stomp or one thrown shot frees it.
class EnemyBasic : public EnemyBaseClass {
public:
    EnemyBasic();

    void update(float dt) override;
    void setAnimation(std::string_view name) override;

    EnemyBasicData* getEnemyBasicData() const { return dynamic_cast<EnemyBasicData*>(getData()); }
    void setEnemyBasicData(EnemyBasicData* data) { setData(data); }
    SheetSprite* getSprMove() const { return clipOf(MOVE).sprite; }
    void setSprMove(Ref<SheetSprite> sprite) { clipOf(MOVE).sprite = std::move(sprite); }
    const Animation& getSprMoveAnim() const { return clipOf(MOVE).sprite->getAnimation(); }
    void setSprMoveAnim(const Animation& frames) { clipOf(MOVE).sprite->setAnimation(frames); }
    Action* getSprMoveAction() const { return clipOf(MOVE).action; }
    void setSprMoveAction(ActionRef action) { clipOf(MOVE).action = std::move(action); }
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
    static constexpr std::string_view MOVE = "move";

    ActionRef m_moveLeftRightAction;
};

} // namespace kivo
