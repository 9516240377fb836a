#pragma once

#include "engine/nodes/Node.h"

namespace kivo {

class RenderTexture;

/// Knows the window and runs one scene in it; any node can be the scene.
class Director final {
public:
    static Director& shared();

    explicit Director(Size windowSize) : m_winSize(windowSize) {}

    /// In pixels.
    Size getWinSize() const { return m_winSize; }
    /// Between window coordinates (y up) and view coordinates (y down), either way.
    Point flipY(Point point) const { return {point.x, m_winSize.height - point.y}; }

    Node* getRunningScene() const { return m_scene; }
    /// Takes effect after this frame's tick, so the caller's own scene outlives the call. Also starts the first scene.
    void replaceScene(Node* scene) { crossFadeTo(scene, 0); }
    /// Touches are dropped while the fade lasts.
    void crossFadeTo(Node* scene, float seconds);
    bool isFading() const { return m_fadeLeft > 0; }
    /// Makes the swap now. Only for a host, between frames.
    void bringOnWaitingScene();

    /// The frame time the host should aim for, in seconds.
    double getAnimationInterval() const { return m_interval; }
    void setAnimationInterval(double seconds) { m_interval = seconds; }
    bool isAnimating() const { return m_animating; }
    void startAnimation();
    void stopAnimation() { m_animating = false; }

    /// Frees the textures and fonts that nobody holds.
    void purgeCachedData();

    /// Ticks, swaps in a waiting scene and draws.
    void runFrame(float measuredSeconds);
    void drawScene();
    void endScene();

private:
    void retireScene();

    Size m_winSize;
    double m_interval = 1.0 / 60;
    bool m_animating = true;
    bool m_distrustClock = true;
    Ref<Node> m_scene;
    Ref<Node> m_nextScene;
    float m_nextFadeSeconds = 0;
    Ref<RenderTexture> m_lastPicture;
    float m_fadeSeconds = 0;
    float m_fadeLeft = 0;
};

inline Size winSize()
{
    return Director::shared().getWinSize();
}

} // namespace kivo
