#pragma once

#include "enemies/Projectile.h"

namespace kivo {

/// Rains straight shots from random places on a line that starts at its position.
class ShowerLine : public NodePauseResume, public ProjectileReset {
public:
    bool isSoftPausable() const override { return true; }

    /// Puts a finished shot back on the line, with a random polarity.
    void restartProjectile(Projectile& shot);

    /// 0 lays the line along x, anything else along y.
    int getAxis() const { return m_axis; }
    void setAxis(int axis) { m_axis = axis; }
    float getLen() const { return m_len; }
    void setLen(float length) { m_len = length; }
    Point getDir() const { return m_dir; }
    void setDir(Point direction) { m_dir = direction; }
    /// Seconds between shots.
    float getTimeGap() const { return m_timeGap; }
    void setTimeGap(float seconds) { m_timeGap = seconds; }

protected:
    Projectile* addShot();
    Point randomPlace() const;
    bool isShotDue() const { return m_time > m_timeGap; }

    /// Seconds since the last shot.
    float m_time = 0;

private:
    int m_axis = 0;
    float m_len = 0;
    Point m_dir{1, -1};
    float m_timeGap = 0.5f;
};

/// A shower that makes a new shot every time.
class ProjectileShowerUnlimited final : public ShowerLine {
public:
    static ProjectileShowerUnlimited* create() { return make<ProjectileShowerUnlimited>(); }

    void onEnter() override;
    void update(float dt) override;
    void controlProjectile(Projectile* /*shot*/) override {}
};

/// A shower that reuses a fixed number of shots.
class ProjectileShower final : public ShowerLine {
public:
    static ProjectileShower* create(int count)
    {
        return make<ProjectileShower>(&ProjectileShower::initProjectiles, count);
    }

    bool initProjectiles(int count);
    /// The shower must have a parent, which gets the shots.
    void startShower();

    void update(float dt) override;
    void controlProjectile(Projectile* shot) override;

private:
    int m_count = 0;
    std::vector<Ref<Projectile>> m_shots;
};

} // namespace kivo
