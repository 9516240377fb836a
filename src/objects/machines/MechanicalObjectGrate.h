#pragma once

#include "frame/NodePauseResume.h"
#include "objects/machines/Grate.h"

namespace kivo {

class DoorParticleSystem;
class Magnet;
class MechanicalObjectDataTypeOne;

/// A door of grate panels that slide open while the hero hangs on its magnet, and shut one after another once it has
/// let go. A door whose record names no magnet stays shut.
class MechanicalObjectGrate final : public NodePauseResume {
public:
    /// Empty until `initWithData`.
    static MechanicalObjectGrate* create() { return make<MechanicalObjectGrate>(); }
    static Ref<MechanicalObjectDataTypeOne> loadDefault();

    /// Null stands for the default record.
    bool initWithData(MechanicalObjectDataTypeOne* data);
    void update(float dt) override;

    MechanicalObjectDataTypeOne* getInfo() const { return m_info; }
    void setInfo(MechanicalObjectDataTypeOne* data);

    /// `position` is in level coordinates.
    void addGrate(Point position, float wait);
    const std::vector<Ref<Grate>>& getGrateList() const { return m_grates; }
    /// The height of a panel's top-left corner, as a share of the panel's: below 1 its top is a ramp.
    float getSlopePer() const { return m_slopePer; }
    void setSlopePer(float share) { m_slopePer = share; }

    void updateSpeeds();

private:
    void bindMagnet();
    void initDoormove();
    void initParticle();
    void updateTimers(bool snapped, float dt);
    void open(Grate& grate, float dt);
    void close(Grate& grate, float dt);
    void followFirstGrate();

    Ref<MechanicalObjectDataTypeOne> m_info;
    std::vector<Ref<Grate>> m_grates;
    float m_slopePer = 0;
    Weak<Magnet> m_magnet;
    Point m_magnetClosedPosition;
    Ref<DoorParticleSystem> m_particles;

    float m_openSpeed = 0;
    float m_closeSpeed = 0;
    /// Counts down while the door stands open after the hero has left.
    float m_openWaitTimer = 0;
    /// Counts up from then on; each panel has its moment to start closing.
    float m_closeTimer = 0;
    bool m_wasSnapped = false;
};

} // namespace kivo
