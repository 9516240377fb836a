#pragma once

#include "frame/NodePauseResume.h"

namespace kivo {

class CheckpointData;
class CLight;
class Sprite;

/// A post that the hero lights by passing it, and comes back to after a death.
class Checkpoint final : public NodePauseResume {
public:
    /// Empty until `initWithGameData` has run.
    static Checkpoint* create() { return make<Checkpoint>(); }

    bool initWithGameData(CheckpointData* data);

    void setOn(bool on, bool withSparks);
    void runParticleAnimation();

    CheckpointData* getCheckpointData() const { return m_checkpointData; }
    void setCheckpointData(Ref<CheckpointData> data) { m_checkpointData = std::move(data); }
    bool getSwitchedOn() const { return m_switchedOn; }
    void setSwitchedOn(bool on) { m_switchedOn = on; }
    CLight* getLight() const { return m_light; }

private:
    Ref<Sprite> m_litSprite;
    Ref<Sprite> m_unlitSprite;
    Ref<CheckpointData> m_checkpointData;
    Ref<CLight> m_light;
    bool m_switchedOn = false;
};

} // namespace kivo
