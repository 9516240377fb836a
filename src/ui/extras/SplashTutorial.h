#pragma once

#include "frame/LayerPauseResume.h"

namespace kivo {

/// A splash screen: one picture for three seconds, then the title screen.
class SplashTutorial final : public LayerPauseResume {
public:
    static Scene* scene();
    static SplashTutorial* create() { return make<SplashTutorial>(); }

    bool init() override;
    void onEnter() override;
    void loadMainMenu();
};

} // namespace kivo
