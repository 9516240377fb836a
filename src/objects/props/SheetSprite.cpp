/*
 * Cuts a grid image into animation frames and shows the first. Both create functions lead to
 * initWithSheet and differ just in where the image is looked up; Clip then wraps the animation in
 * an action that can be run again.
 */
#include "objects/props/SheetSprite.h"

#include "engine/nodes/SpriteBatch.h"
#include "frame/util/Utilities.h"
#include "objects/Pictures.h"

namespace kivo {

SheetSprite* SheetSprite::create(const SheetLayout& layout)
{
    return make<SheetSprite>(&SheetSprite::initWithSheet, *spriteNamed(std::string(layout.image)), layout);
}

SheetSprite* SheetSprite::createFromAtlas(const SheetLayout& layout)
{
    return make<SheetSprite>(&SheetSprite::initWithSheet, *atlasSpriteNamed(std::string(layout.image)), layout);
}

bool SheetSprite::initWithSheet(const Sprite& sheet, const SheetLayout& layout)
{
    m_animation =
        Utilities::AnimationFromSpriteBatchNode(SpriteBatch::createWithTexture(sheet.getTexture()), layout.rows,
                                                layout.columns, layout.cellWidth, layout.cellHeight, layout.frames);
    for (SpriteFrame* frame : m_animation.frames) {
        const Rect cell = frame->getRect();
        // Cells are measured from the sheet's own corner, but frames need places in the whole
        // texture. For a sheet at {100, 200}, a cell at {85, 0} moves to {185, 200}.
        frame->initWithTexture(sheet.getTexture(), {sheet.getTextureRect().origin + cell.origin, cell.size});
    }
    // The layout must yield at least one frame, as front has nothing to return from an empty list.
    return initWithSpriteFrame(m_animation.frames.front());
}

Clip Clip::of(SheetSprite* sprite, std::function<void()> atEnd)
{
    const ActionRef once = act::animate(sprite->getAnimation());
    return {sprite, atEnd ? act::sequence({once, act::call(std::move(atEnd))}) : act::repeatForever(once)};
}

} // namespace kivo
