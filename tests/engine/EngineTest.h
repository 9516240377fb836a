#pragma once

#include "engine/Director.h"
#include "engine/Engine.h"
#include "engine/audio/RecordingAudio.h"
#include "engine/core/Log.h"
#include "engine/nodes/Layer.h"
#include "engine/render/CountingBackend.h"
#include "engine/render/GlBackend.h"
#include "support/GlContext.h"
#include "support/TempDir.h"

#include <gmock/gmock.h>

namespace kivo::test {

using testing::ElementsAre;
using testing::IsEmpty;

/// The engine without the game: an empty scene on stage in a small window.
class EngineTest : public testing::Test {
protected:
    static constexpr Size WINDOW{64, 48};
    /// Exact in binary, so that sums of it are too.
    static constexpr float TICK = 1.0f / 16;

    explicit EngineTest(bool realGl = false, Size window = WINDOW)
        : gl(realGl ? std::make_unique<GlContext>(window) : nullptr),
          backend(realGl ? makeGlBackend() : std::make_unique<CountingBackend>()),
          engine({.windowSize = window,
                  .renderBackend = backend.get(),
                  .audioBackend = &audio,
                  .writablePath = folder.path(),
                  .punctualLoads = true})
    {
        setLogSink([this](std::string_view line) { log.emplace_back(line); });
        Director::shared().replaceScene(scene);
        run(2); // The frame after a new scene has a fixed length.
    }

    ~EngineTest() override { setLogSink({}); }

    void run(int ticks)
    {
        for (int i = 0; i < ticks; ++i)
            engine.frame(TICK);
    }

    template <class T>
    T* add(T* node, Point position = {})
    {
        node->setPosition(position);
        scene->addChild(node);
        return node;
    }

    std::string writeImage(const std::string& name, const Image& image) const
    {
        EXPECT_TRUE(image.savePng(folder.path() + name));
        return folder.path() + name;
    }

    std::string writeSquare(const std::string& name, Color4 color) const
    {
        return writeImage(name, {8, 8, std::vector(64, color)});
    }

    /// What the nodes of a test have reported, in order.
    std::vector<std::string> events;
    std::vector<std::string> log;
    TempDir folder;
    std::unique_ptr<GlContext> gl;
    std::unique_ptr<RenderBackend> backend;
    RecordingAudio audio;
    Engine engine;
    Scene* scene = Scene::create();
};

} // namespace kivo::test
