/*
 * Feeds missing, broken and valid files to the loaders, the mixer, the caches and the saved
 * defaults, and checks what they log, keep or free. Everything is written to the fixture's
 * temporary folder, whose path is part of the cache keys and log lines. Weak references show when
 * a texture has really been freed.
 */
#include "engine/core/Files.h"

#include "engine/EngineTest.h"
#include "engine/audio/MixerAudio.h"
#include "engine/core/UserDefaults.h"
#include "engine/nodes/Label.h"
#include "engine/nodes/Sprite.h"
#include "engine/render/SpriteFrameCache.h"
#include "engine/render/TextureCache.h"

namespace kivo::test {
namespace {

using Files = EngineTest;

TEST_F(Files, BadFilesAreReportedOnceAndTheGameGoesOn)
{
    // SDL reads this variable when it opens the audio device, so it has to be set before the mixer
    // is made. The dummy driver needs no hardware.
    setenv("SDL_AUDIODRIVER", "dummy", 1);
    const std::unique_ptr<AudioBackend> mixer = makeMixerAudio();
    const std::vector<std::function<void(const std::string&)>> readers = {
        [&](const std::string& path) {
            // A picture that cannot be read still yields a sprite, 1 x 1 in size, so callers get
            // no null.
            EXPECT_EQ(add(Sprite::create(path))->getContentSize(), (Size{1, 1}));
        },
        [&](const std::string& path) { add(Label::create("text", path)); },
        [&](const std::string& path) { SpriteFrameCache::shared().addSpriteFramesWithFile(path, nullptr); },
        [&](const std::string& path) { mixer->stopEffect(mixer->playEffect(path, true)); },
        [&](const std::string& path) { mixer->playMusic(path); }};

    for (std::size_t i = 0; i < readers.size(); ++i) {
        const std::string absent = folder.path() + "absent" + std::to_string(i);
        // Neither a complete plist nor a usable font description, and not a picture or sound
        // either, so one content is broken for every reader. The index in the name keeps an
        // earlier reader's report from hiding a later one.
        const std::string broken = folder.write("broken" + std::to_string(i), "<plist><dict>\nchar id=\xff");
        for (const std::string& path : {absent, broken, absent, broken})
            readers[i](path);
        run(1);
        // Four reads leave two lines, one per path. The exchange also empties the log for the next
        // reader.
        EXPECT_THAT(std::exchange(log, {}), ElementsAre("missing: " + absent, "unreadable: " + broken));
    }
}

TEST_F(Files, NoAudioDeviceMeansSilence)
{
    // An unknown driver makes opening the device fail. The calls below must then do nothing, and
    // even the absent sound files add no line to the single report.
    setenv("SDL_AUDIODRIVER", "none-such", 1);
    const std::unique_ptr<AudioBackend> mixer = makeMixerAudio();
    mixer->setMusicVolume(0.5f);
    mixer->playMusic("music.mp3");
    mixer->stopEffect(mixer->playEffect("jump.mp3", false));
    mixer->pauseAllEffects();
    mixer->pauseMusic();
    mixer->resumeAllEffects();
    mixer->resumeMusic();
    mixer->stopMusic();
    EXPECT_THAT(log, ElementsAre(testing::StartsWith("no sound")));
}

TEST_F(Files, ASheetsFramesAreStoredUnderTheirMappedNamesAndTheFirstWins)
{
    SpriteFrameCache cache([](const std::string& key) { return "mapped/" + key; });
    // Both rounds give a frame the same name with different rectangles, and the first rectangle
    // must survive the second load.
    for (const std::string rect : {"{{1,2},{3,4}}", "{{5,6},{7,8}}"}) {
        const std::string frame = "<key>a.png</key><dict><key>frame</key><string>" + rect + "</string></dict>";
        cache.addSpriteFramesWithFile(
            folder.write("sheet.plist", "<plist><dict><key>frames</key><dict>" + frame + "</dict></dict></plist>"),
            nullptr);
    }
    EXPECT_EQ(cache.spriteFrameByName("mapped/a.png")->getRect(), (Rect{{1, 2}, {3, 4}}));
    // The mapping applies when a frame is stored, not when it is looked up, so the plain name
    // finds nothing.
    EXPECT_EQ(cache.spriteFrameByName("a.png"), nullptr);
}

TEST_F(Files, PurgingFreesOnlyTheTexturesNobodyHolds)
{
    // The sprite on stage keeps this texture alive, while the next one is left to the cache alone.
    const Weak<Texture> held = add(Sprite::create(writeSquare("held.png", {})))->getTexture();
    const Weak<Texture> loose = TextureCache::shared().addImage(writeSquare("loose.png", {}));
    Director::shared().purgeCachedData();
    EXPECT_EQ(TextureCache::shared().textureForKey(folder.path() + "held.png"), held);
    EXPECT_EQ(loose, nullptr);
}

TEST_F(Files, StreamingDoesNotHoardTheTexturesItHasPassed)
{
    std::vector<Weak<Texture>> arrivals;
    Ref<Texture> held;
    for (int i = 0; i < 40; ++i) {
        TextureCache::shared().addImageAsync(writeSquare(std::to_string(i) + ".png", {}), [&](Texture* texture) {
            arrivals.emplace_back(texture);
            // Only the first texture to arrive is kept by a strong reference.
            held = held ? held.get() : texture;
        });
        // One tick per request lets each picture arrive before the next is asked for, so the index
        // in arrivals equals the number in the file name.
        run(1);
    }
    EXPECT_EQ(TextureCache::shared().textureForKey(folder.path() + "0.png"), held);
    // Number 1 has been let go by the end of 40 loads, whereas the recent number 38 is still
    // there, and number 0 survives through held despite its age.
    EXPECT_EQ(arrivals[1], nullptr);
    EXPECT_NE(arrivals[38], nullptr);
}

TEST_F(Files, UserDefaultsLast)
{
    UserDefaults::shared().setFloat("two words", 1.1f);
    UserDefaults::shared().setInteger("count", 7);
    // A second object reads the file afresh, so the values must already be on disk. The key with a
    // space and the float 1.1 have to come back exactly, and an integer can be read as a float.
    const UserDefaults reread(folder.path() + "defaults.txt");
    EXPECT_EQ(reread.getFloat("two words"), 1.1f);
    EXPECT_EQ(reread.getFloat("count"), 7);
    EXPECT_EQ(reread.getFloat("absent", 3), 3);
}

} // namespace
} // namespace kivo::test
