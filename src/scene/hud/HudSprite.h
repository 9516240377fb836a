#pragma once

#include "engine/nodes/Sprite.h"
#include "engine/render/SpriteFrameCache.h"
#include "frame/ResourceUtil.h"

namespace kivo {

/// A frame of the shared atlas. If it is missing, the blank still has a size that a layout can be built on.
inline Sprite* createHudSprite(const std::string& frameName)
{
    const SpriteFrame* frame = SpriteFrameCache::shared().spriteFrameByName(ResourceUtil::getFile(frameName));
    Sprite* sprite = Sprite::createWithSpriteFrame(frame);
    if (!sprite->getTexture() || sprite->getContentSize().width < 1 || sprite->getContentSize().height < 1) {
        sprite->setTexture(nullptr);
        sprite->setContentSize({128, 128});
    }
    return sprite;
}

} // namespace kivo
