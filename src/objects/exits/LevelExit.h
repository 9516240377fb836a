#pragma once

#include "engine/nodes/Sprite.h"
#include "frame/NodePauseResume.h"

namespace kivo {

class LevelExitData;

/// The portal that ends a level: three rings, small and still while it is closed, full-size and turning once open.
class LevelExit final : public NodePauseResume {
public:
    static LevelExit* create(LevelExitData* data) { return make<LevelExit>(&LevelExit::initWithGameData, data); }

    bool initWithGameData(LevelExitData* data);
    void update(float dt) override;

    LevelExitData* getLevelExitData() const { return m_levelExitData; }
    void setLevelExitData(LevelExitData* data);

    bool getBIsOpen() const { return m_isOpen; }
    void setOpen(bool open, bool animated);

private:
    Sprite* addRing(const std::string& image);
    void startParticle();
    void addTutorialLabel();

    Ref<LevelExitData> m_levelExitData;
    Ref<Sprite> m_inner;
    Ref<Sprite> m_outer;
    Ref<Sprite> m_dot;
    bool m_isOpen = false;
};

} // namespace kivo
