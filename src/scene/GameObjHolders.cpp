/*
 * Sets up the holder for one kind of object, with three tagged ring batches if the key is the
 * magnets', and lists the objects added to it.
 */
#include "scene/GameObjHolders.h"

#include "engine/nodes/SpriteBatch.h"
#include "engine/render/SpriteFrameCache.h"
#include "frame/Constants.h"
#include "frame/ResourceUtil.h"

namespace kivo {

bool GameObjHolders::initWithKey(std::string_view key)
{
    m_key = key;
    if (key == GAME_MAGNET_LAYER_KEY)
        addMagnetBatches();
    return init();
}

void GameObjHolders::addMagnetBatches()
{
    constexpr std::pair<const char*, int> RINGS[] = {{MAGNET1_FILENAME, MAGNET_SPRITEBATCH1_KEY},
                                                     {MAGNET2_FILENAME, MAGNET_SPRITEBATCH2_KEY},
                                                     {MAGNET3_FILENAME, MAGNET_SPRITEBATCH3_KEY}};
    for (const auto& [name, tag] : RINGS) {
        // A ring whose frame is not found still gets its batch, with a null texture, so a lookup
        // by tag finds a node for all three.
        const SpriteFrame* frame = SpriteFrameCache::shared().spriteFrameByName(ResourceUtil::getFile(name));
        addChild(SpriteBatch::createWithTexture(frame ? frame->getTexture() : nullptr), 0, tag);
    }
}

void GameObjHolders::addGameObj(Node* object)
{
    if (object && !object->getParent())
        addChild(object);
    m_objList->add(object);
}

} // namespace kivo
