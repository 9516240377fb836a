/*
 * Declares the enemy that swaps a blue walking look for a red one. The looks are held as clips
 * found by name, so the sprite, texture, frame and action accessors go through clipOf with one of
 * the two names at the bottom of the class and keep no copy here. The clips they reach are those
 * that initAnimations adds, which therefore has to run first.
 */
#pragma once

#include "enemies/EnemyBaseClass.h"

namespace kivo {

/// The walker with two lives: blue, and red after the first hit.
class EnemySpider : public EnemyBaseClass {
public:
    EnemySpider();

    void update(float dt) override;
    void setAnimation(std::string_view name) override { showLook(name); }

    // Null when the data held is of another type, because of the dynamic_cast; callers have to
    // test it.
    EnemyPolarizedData* getEnemyPolarizedData() const { return dynamic_cast<EnemyPolarizedData*>(getData()); }
    void setEnemyPolarizedData(EnemyPolarizedData* data) { setData(data); }
    Texture* getSprSheetMoveBlue() const { return clipOf(MOVE_BLUE).sprite->getTexture(); }
    void setSprSheetMoveBlue(Texture* sheet) { clipOf(MOVE_BLUE).sprite->setTexture(sheet); }
    SheetSprite* getSpriteMoveBlue() const { return clipOf(MOVE_BLUE).sprite; }
    // Replaces the clip's whole sprite, whereas the texture and animation setters change the
    // sprite already there, which must not be null.
    void setSpriteMoveBlue(Ref<SheetSprite> sprite) { clipOf(MOVE_BLUE).sprite = std::move(sprite); }
    const Animation& getSprMoveBlueAnim() const { return clipOf(MOVE_BLUE).sprite->getAnimation(); }
    void setSprMoveBlueAnim(const Animation& frames) { clipOf(MOVE_BLUE).sprite->setAnimation(frames); }
    Action* getSprMoveBlueAction() const { return clipOf(MOVE_BLUE).action; }
    void setSprMoveBlueAction(ActionRef action) { clipOf(MOVE_BLUE).action = std::move(action); }
    Texture* getSprSheetMoveRed() const { return clipOf(MOVE_RED).sprite->getTexture(); }
    void setSprSheetMoveRed(Texture* sheet) { clipOf(MOVE_RED).sprite->setTexture(sheet); }
    SheetSprite* getSpriteMoveRed() const { return clipOf(MOVE_RED).sprite; }
    void setSpriteMoveRed(Ref<SheetSprite> sprite) { clipOf(MOVE_RED).sprite = std::move(sprite); }
    const Animation& getSprMoveRedAnim() const { return clipOf(MOVE_RED).sprite->getAnimation(); }
    void setSprMoveRedAnim(const Animation& frames) { clipOf(MOVE_RED).sprite->setAnimation(frames); }
    Action* getSprMoveRedAction() const { return clipOf(MOVE_RED).action; }
    void setSprMoveRedAction(ActionRef action) { clipOf(MOVE_RED).action = std::move(action); }

protected:
    void initAnimations() override;
    void checkIfDead() override;

private:
    // The key must be the same in addLook, setAnimation and clipOf, since a look is found by it.
    static constexpr std::string_view MOVE_BLUE = "move_blue";
    static constexpr std::string_view MOVE_RED = "move_red";
};

} // namespace kivo
