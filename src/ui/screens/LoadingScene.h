#pragma once

#include "engine/nodes/Layer.h"

namespace kivo {

/// The only way into and out of a level: shows a picture, empties everything that a level fills, waits, and opens
/// what its code asks for.
class LoadingScene final : public Layer {
public:
    /// Any other code is a level number.
    enum Code : int {
        WORLD_MAP = -1,
        FINAL_BATTLE = -2,
        /// Goes on to the world map.
        INTRO_MOVIE = -3,
        /// Goes on to level 10.
        LEVEL_9_MOVIE = -4,
    };

    static constexpr float WAIT_SECONDS = 5;

    static Scene* sceneWithLevel(int code);
    static LoadingScene* create(int code) { return make<LoadingScene>(&LoadingScene::initWithLevel, code); }

    bool initWithLevel(int code);

    int getLevelToLoad() const { return m_levelToLoad; }
    void setLevelToLoad(int code) { m_levelToLoad = code; }

    /// Runs once, when the scene before is gone.
    void update(float dt) override;
    void loadScene();
    void movieLevelOneDidFinishCallback();
    void movieLevelNineDidFinishCallback();

private:
    void playMovie(const char* name, const char* extension, void (LoadingScene::*onFinish)());

    int m_levelToLoad = WORLD_MAP;
};

} // namespace kivo
