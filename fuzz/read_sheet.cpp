// The input is the description of a sprite sheet, read into a cache of its own.

#include "Fuzz.h"
#include "engine/render/SpriteFrameCache.h"
#include "engine/render/TextureCache.h"
#include "frame/ResourceUtil.h"

void kivo::test::fuzz(TestGame& game, std::string_view input)
{
    const ReaderInput reading;
    static Texture* const sheet = TextureCache::shared().addImage(ResourceUtil::getFile("textureAtlasCoords.png"));
    SpriteFrameCache frames(&ResourceUtil::getFile);
    frames.addSpriteFramesWithFile(game.assets().write("textureAtlasCoords.plist", input), sheet);
}
