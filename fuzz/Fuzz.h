#pragma once

#include "engine/core/Log.h"
#include "support/TestGame.h"
#include "ui/screens/LoadingScene.h"

#include <string_view>
#include <utility>

namespace kivo::test {

/// Each target defines this.
void fuzz(TestGame& game, std::string_view input);

/// Goes through the loading screen, then walks and jumps for a moment, and pauses, which saves.
inline void playBriefly(TestGame& game, int level)
{
    game.show(LoadingScene::sceneWithLevel(level));
    for (int frame = 0; frame < 53; ++frame)
        game.frame(0.1f);

    game.down({600, 100});
    for (const Point to : {Point{610, 100}, {700, 100}, {700, 200}, {500, 200}}) {
        game.move(to);
        game.run(0.05f);
        game.frame(0.1f);
    }
    game.up({500, 200});
    game.tap(winSize().at(0.05f, 0.95f));
}

/// Opens each input of a target that calls one reader: what the input makes is freed after it, and the log, which a
/// test game keeps, is dropped. Memory that grows from one input to the next makes libFuzzer look for a leak each time.
class ReaderInput final {
public:
    ReaderInput()
    {
        setLogSink([](std::string_view) {});
    }

private:
    ReleasePool m_pool;
};

/// What comes before the first form feed, and what after it.
inline std::pair<std::string_view, std::string_view> splitAtFormFeed(std::string_view input)
{
    const std::size_t end = std::min(input.find('\f'), input.size());
    return {input.substr(0, end), input.substr(std::min(end + 1, input.size()))};
}

/// Takes the first byte as a digit, and so one of `choices` from 0; nothing gives 0.
inline int takeDigit(std::string_view& input, int choices)
{
    const int digit = input.empty() ? 0 : static_cast<unsigned char>(input.front() - '0') % choices;
    input.remove_prefix(input.empty() ? 0 : 1);
    return digit;
}

/// Takes the first byte as a level's digit, where "0" is level 10.
inline int takeLevel(std::string_view& input)
{
    const int digit = takeDigit(input, 10);
    return digit == 0 ? 10 : digit;
}

} // namespace kivo::test

extern "C" int LLVMFuzzerTestOneInput(const char* data, std::size_t size) // NOLINT(misc-definitions-in-headers)
{
    static kivo::test::TestGame& game =
        *std::make_unique<kivo::test::TestGame>(kivo::test::TestGameOptions{.wholePack = true}).release();
    kivo::test::fuzz(game, {data, size});
    return 0;
}
