/*
 * Runs one scene frame by frame: each frame chooses a time step, ticks the scheduler, swaps in a
 * waiting scene and draws. A scene passed to crossFadeTo waits in m_nextScene until
 * bringOnWaitingScene takes it. A fade is a picture of the old scene drawn over the new one, ever
 * fainter as m_fadeLeft runs down, so the old scene can be retired before the new one enters.
 */
#include "engine/Director.h"

#include "engine/core/Scheduler.h"
#include "engine/input/TouchDispatcher.h"
#include "engine/nodes/RenderTexture.h"
#include "engine/render/BitmapFont.h"
#include "engine/render/Renderer.h"
#include "engine/render/TextureCache.h"

#include <algorithm>

namespace kivo {

namespace {

/// After a longer stall the game runs slow rather than leaps: friction and springs turn unstable beyond this.
constexpr float LONGEST_TICK = 0.1f;

Ref<RenderTexture> photograph(Node& scene, Size size)
{
    RenderTexture* picture = RenderTexture::create(static_cast<int>(size.width), static_cast<int>(size.height));
    picture->setPosition(size.center());
    picture->beginWithClear({0, 0, 0, 1});
    scene.visit();
    picture->end();
    return picture;
}

} // namespace

void Director::crossFadeTo(Node* scene, float seconds)
{
    m_nextScene = scene;
    m_nextFadeSeconds = seconds;
}

void Director::startAnimation()
{
    m_animating = true;
    m_distrustClock = true;
}

void Director::purgeCachedData()
{
    FontCache::shared().removeUnusedFonts();
    TextureCache::shared().removeUnusedTextures();
}

void Director::runFrame(float measuredSeconds)
{
    // Time spent stopped, or building a scene, is not time played.
    const bool trusted = !std::exchange(m_distrustClock, false) && measuredSeconds > 0;
    // With an interval of 1/60, a measured 0.5 s gives 0.1 and a measured 0 gives 1/60.
    const float dt = trusted ? std::min(measuredSeconds, LONGEST_TICK) : static_cast<float>(m_interval);

    TextureCache::shared().deliverArrivals();
    Scheduler::shared().tick(dt);
    // Counted down before the swap, so a fade that begins in this frame is first drawn at its full
    // length.
    m_fadeLeft = std::max(m_fadeLeft - dt, 0.0f);
    bringOnWaitingScene();
    if (!isFading())
        m_lastPicture = nullptr;
    drawScene();
}

void Director::bringOnWaitingScene()
{
    // The slot is emptied first, so a scene requested from within enterStage waits there for the
    // next call.
    const Ref<Node> next = std::exchange(m_nextScene, nullptr);
    if (!next)
        return;
    // The first scene has nothing to fade from, so its fade time is 0.
    m_fadeSeconds = m_fadeLeft = m_scene ? m_nextFadeSeconds : 0;
    if (isFading()) {
        TouchDispatcher::shared().cancelAll();
        m_lastPicture = photograph(*m_scene, m_winSize);
    }
    retireScene();
    m_scene = next;
    m_scene->enterStage();
    m_distrustClock = true;
}

void Director::retireScene()
{
    if (const Ref<Node> scene = std::exchange(m_scene, nullptr)) {
        scene->leaveStage();
        scene->cleanup();
    }
}

void Director::drawScene()
{
    Renderer& renderer = Renderer::shared();
    renderer.beginFrame();
    if (m_scene)
        m_scene->visit();
    if (m_lastPicture) {
        // With 0.25 s left of a 0.5 s fade this gives 127, about half.
        m_lastPicture->getSprite()->setOpacity(static_cast<std::uint8_t>(OPAQUE * m_fadeLeft / m_fadeSeconds));
        m_lastPicture->visit();
    }
    renderer.flush();
}

void Director::endScene()
{
    retireScene();
    m_nextScene = nullptr;
    m_lastPicture = nullptr;
    m_fadeLeft = 0;
}

} // namespace kivo
