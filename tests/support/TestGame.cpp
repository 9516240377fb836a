/*
 * Builds a private world around the real game and steps it by hand. The constructor prepares the
 * log, assets, save file and render backend before `launch` creates the runtime, which is given
 * pointers to the backend and the sound recorder. Each restart replaces the runtime and the
 * recorder, while folders, host, log and backend stay. Time passes only when a frame is run, and
 * the queries read the recorder, the log, the save file or the running scene's node tree.
 */
#include "support/TestGame.h"

#include "engine/core/Files.h"
#include "engine/core/Log.h"
#include "engine/render/CountingBackend.h"
#include "engine/render/GlBackend.h"
#include "support/GlContext.h"

#include <fnmatch.h>
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>

namespace kivo::test {
namespace {

namespace fs = std::filesystem;

const char* shotsFolder()
{
    return std::getenv("KIVO_SHOTS");
}

/// The level, grid and water files, and the thousands of tiles, whose names end in a row and a column.
bool belongsToALevel(const fs::path& file)
{
    // `fnmatch` returns 0 for a match. A name like "a_Background_b_03_07.png" counts as a tile,
    // unless it contains "tour_bas"; those pictures are linked for every game.
    const std::string name = file.filename();
    return fnmatch("*level*.txt", name.c_str(), 0) == 0 ||
           (fnmatch("*_Background_*_0[0-9]*_0[0-9]*.png", name.c_str(), 0) == 0 &&
            name.find("tour_bas") == std::string::npos);
}

void linkPack(const fs::path& folder, bool withLevels)
{
    // With an error code a pack folder that cannot be opened yields an empty iteration instead of
    // an exception, so the game then starts without linked assets.
    std::error_code noPack;
    for (const fs::directory_entry& entry : fs::directory_iterator(KIVO_PACK_DIR, noPack)) {
        const fs::path& file = entry.path();
        if (withLevels || !belongsToALevel(file))
            fs::create_symlink(file, folder / file.filename());
    }
}

// "sounds/jump.ogg" gives "jump", and an empty path gives an empty name.
std::string bareName(const std::string& path)
{
    return fs::path(path).stem();
}

void collect(Node* node, std::vector<Node*>& nodes)
{
    nodes.push_back(node);
    for (Node* child : node->getChildren())
        collect(child, nodes);
}

/// Draws nothing until it is asked for a picture, which makes a run with a few screenshots as quick as one without.
class PhotoBackend final : public RenderBackend {
public:
    Image photograph(GlContext& context, Engine& engine)
    {
        // Textures created while idle never reached GL. The switch to `m_gl` therefore has to come
        // before `restoreGraphics`, so that what it rebuilds goes to the real backend, and the
        // switch back comes only after the picture is read.
        context.recreate();
        m_current = m_gl.get();
        engine.restoreGraphics();
        Image picture = engine.screenshot();
        m_current = &m_idle;
        return picture;
    }

    void restart() override { m_current->restart(); }
    bool needsPixels() const override { return m_current->needsPixels(); }
    unsigned createTexture(const Image& image, PixelFormat format) override
    {
        return m_current->createTexture(image, format);
    }
    void destroyTexture(unsigned texture) override { m_current->destroyTexture(texture); }
    void setTarget(unsigned texture, Size size) override { m_current->setTarget(texture, size); }
    void clear(ColorF color) override { m_current->clear(color); }
    void draw(std::span<const Quad> quads, unsigned texture, BlendFunc blend) override
    {
        m_current->draw(quads, texture, blend);
    }
    Image readPixels() override { return m_current->readPixels(); }

private:
    std::unique_ptr<RenderBackend> m_gl = makeGlBackend();
    CountingBackend m_idle;
    RenderBackend* m_current = &m_idle;
};

} // namespace

TestGame::TestGame(TestGameOptions options) : m_options(std::move(options))
{
    // Set before the launch so that its messages are caught too. The sink holds `this`, which is
    // why the destructor takes it away again.
    setLogSink([this](std::string_view line) { m_log.emplace_back(line); });
    linkPack(m_assets.path(), m_options.wholePack);
    m_host.assetsFolder = m_assets.path();
    if (!m_options.save.empty())
        m_userFolder.write("kivo.dat", m_options.save);

    // `realGl` wins over the environment variable: it draws every frame, while the variable alone
    // draws only for pictures. The context is made before the backend that draws into it.
    if (m_options.realGl || shotsFolder()) {
        m_gl = std::make_unique<GlContext>(m_options.windowSize);
        m_renderBackend = m_options.realGl ? makeGlBackend() : std::make_unique<PhotoBackend>();
    } else {
        m_renderBackend = std::make_unique<CountingBackend>();
    }
    launch();
}

TestGame::~TestGame()
{
    // The runtime goes first, while the host, backend and recorder it uses are still alive. The
    // sink outlasts it, so messages from the shutdown still reach `m_log`.
    m_runtime.reset();
    setLogSink({});
}

void TestGame::launch()
{
    // `m_audio.emplace()` destroys the previous recorder, so an earlier runtime must be gone by
    // now. Sound counts therefore start from zero at each launch.
    m_runtime.emplace(m_host, EngineSetup{.windowSize = m_options.windowSize,
                                          .renderBackend = m_renderBackend.get(),
                                          .audioBackend = &m_audio.emplace(),
                                          .writablePath = m_userFolder.path(),
                                          .seed = m_options.seed,
                                          .punctualLoads = true});
    frame();
}

void TestGame::restart(const std::function<void()>& whileOff)
{
    m_runtime.reset();
    if (whileOff)
        whileOff();
    launch();
}

void TestGame::run(float seconds)
{
    // Rounds to the nearest whole frame: 0.5 s is 30 frames, 0.01 s is one, and 0.005 s is none.
    for (long frames = std::lround(seconds / FRAME); frames > 0; --frames)
        frame();
}

bool TestGame::runUntil(const std::function<bool()>& done, float limit)
{
    // The condition is tested before the first frame and after each one. A limit of 30 s allows
    // 1800 frames, and a limit of 0 only tests once.
    for (long frames = std::lround(limit / FRAME); !done(); --frames) {
        if (frames == 0)
            return false;
        frame();
    }
    return true;
}

void TestGame::tap(Point at, int finger)
{
    down(at, finger);
    frame();
    up(at, finger);
    frame();
}

void TestGame::tap(const Node* node)
{
    // A null node fails the test and returns from this function only; the caller carries on.
    ASSERT_NE(node, nullptr) << "nothing to tap";
    tap(node->convertToWorldSpace(node->getContentSize().center()));
}

void TestGame::show(Node* scene)
{
    Director::shared().replaceScene(scene);
    frame();
}

std::vector<Node*> TestGame::allNodes() const
{
    std::vector<Node*> nodes;
    if (Node* scene = Director::shared().getRunningScene())
        collect(scene, nodes);
    return nodes;
}

int TestGame::timesPlayed(const std::string& sound) const
{
    // Effects that have since stopped count as well.
    return static_cast<int>(
        std::ranges::count_if(m_audio->effects(), [&](const auto& effect) { return bareName(effect.path) == sound; }));
}

bool TestGame::isLooping(const std::string& sound) const
{
    return std::ranges::any_of(m_audio->effects(), [&](const auto& effect) {
        return effect.loop && !effect.stopped && bareName(effect.path) == sound;
    });
}

std::string TestGame::music() const
{
    return bareName(m_audio->music().path);
}

std::string TestGame::savedText() const
{
    // A save that cannot be read gives the same empty text as an empty one.
    return files::read(m_userFolder.path() + "kivo.dat").value_or("");
}

bool TestGame::hasLogged(std::string_view part) const
{
    return std::ranges::any_of(m_log, [&](const std::string& line) { return line.find(part) != std::string::npos; });
}

void TestGame::screenshot(const std::string& path)
{
    // The cast gives null for the other backends, and the engine then takes the picture directly.
    auto* photographer = dynamic_cast<PhotoBackend*>(m_renderBackend.get());
    const Image picture =
        photographer ? photographer->photograph(*m_gl, m_runtime->engine()) : m_runtime->engine().screenshot();
    EXPECT_TRUE(picture.savePng(path)) << "cannot write " << path;
}

void TestGame::shot(const std::string& name)
{
    // The constructor picks the backend, so the variable has to be set before the game is made.
    if (const char* folder = shotsFolder()) {
        fs::create_directories(folder);
        screenshot(fs::path(folder) / (name + ".png"));
    }
}

} // namespace kivo::test
