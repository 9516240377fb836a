#pragma once

#include "engine/Engine.h"

namespace kivo {

/// Starts the game at its title screen, and stills it while the host is in the background.
class Application final : public ApplicationDelegate {
public:
    ~Application() override;

    bool applicationDidFinishLaunching() override;
    /// Neither pauses the level nor saves it: the frames just stop coming.
    void applicationDidEnterBackground() override;
    void applicationWillEnterForeground() override;
};

} // namespace kivo
