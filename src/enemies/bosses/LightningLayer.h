#pragma once

#include "engine/nodes/ColorLayer.h"

namespace kivo {

class LightningLayerDelegate {
public:
    virtual ~LightningLayerDelegate() = default;
    virtual void flashLightningDidStart() = 0;
    virtual void flashLightningDidFinish() = 0;
};

/// A clear sheet over level 9 that flashes with the lightning.
class LightningLayer final : public ColorLayer, public LightningLayerDelegate {
public:
    /// One of the two initialisers must follow.
    static LightningLayer* create() { return make<LightningLayer>(); }

    LightningLayer* initFullScreenWithColor(Color4 color);
    /// A harder flash, of any size.
    LightningLayer* initWithColor(Color4 color, float width, float height);

    /// At most one flash is pending: another call only changes its delay.
    void scheduleNextFlash(float seconds) { scheduleOnce(&LightningLayer::flashLightning, seconds); }
    void flashLightning();

    void flashLightningDidStart() override;
    void flashLightningDidFinish() override;

    LightningLayerDelegate* getDelegate() const { return m_delegate; }
    void setDelegate(LightningLayerDelegate* delegate) { m_delegate = delegate; }
    Action* getActionFlashLightning() const { return m_actionFlashLightning; }
    void setActionFlashLightning(ActionRef action) { m_actionFlashLightning = std::move(action); }

private:
    Weak<LightningLayerDelegate> m_delegate;
    ActionRef m_actionFlashLightning;
};

} // namespace kivo
