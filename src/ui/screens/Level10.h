#pragma once

#include "engine/core/Log.h"
#include "frame/DeviceManager.h"
#include "frame/LayerPauseResume.h"
#include "ui/Layout.h"

namespace kivo {

/// The picture that the world map shows for the last level, which is not on its wheel.
class Level10 final : public LayerPauseResume {
public:
    static Level10* create() { return make<Level10>(); }
    static Scene* scene() { return ui::sceneHolding(create()); }

    bool init() override
    {
        const bool tablet = DeviceManager::sharedManager()->getBIsIPad();
        if (!tablet)
            logLine("iphone image ");
        addChild(ui::fillWindow(
            ui::picture(tablet ? "WorldMap/menu_level10-ipad.png" : "WorldMap/menu_level10.png", PixelFormat::RGB565)));
        return true;
    }
};

} // namespace kivo
