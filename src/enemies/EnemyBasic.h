/*
 * Adds a walk to the hurt and death looks that the base class works with. The overrides step in
 * each frame, before a look is shown and when the flinch ends. The walk accessors go through
 * clipOf, so they may be used only after initAnimations has added that look.
 */
#pragma once

#include "enemies/EnemyBaseClass.h"

namespace kivo {

/// The walker: one stomp or one thrown shot frees it.
class EnemyBasic : public EnemyBaseClass {
public:
    EnemyBasic();

    void update(float dt) override;
    void setAnimation(std::string_view name) override;

    // Null when the record is missing or is not an EnemyBasicData.
    EnemyBasicData* getEnemyBasicData() const { return dynamic_cast<EnemyBasicData*>(getData()); }
    void setEnemyBasicData(EnemyBasicData* data) { setData(data); }
    Texture* getSprMoveSheet() const { return clipOf(MOVE).sprite->getTexture(); }
    void setSprMoveSheet(Texture* sheet) { clipOf(MOVE).sprite->setTexture(sheet); }
    SheetSprite* getSprMove() const { return clipOf(MOVE).sprite; }
    void setSprMove(Ref<SheetSprite> sprite) { clipOf(MOVE).sprite = std::move(sprite); }
    const Animation& getSprMoveAnim() const { return clipOf(MOVE).sprite->getAnimation(); }
    void setSprMoveAnim(const Animation& frames) { clipOf(MOVE).sprite->setAnimation(frames); }
    Action* getSprMoveAction() const { return clipOf(MOVE).action; }
    void setSprMoveAction(ActionRef action) { clipOf(MOVE).action = std::move(action); }

protected:
    void initAnimations() override;
    void checkIfDead() override;

private:
    static constexpr std::string_view MOVE = "move";
};

} // namespace kivo
