#pragma once

#include "engine/nodes/Sprite.h"
#include "objects/polarity/GamePolarized.h"

namespace kivo {

class PropulsorDataX;

/// A cannon. It swallows the hero, turns its barrel steadily or not at all, and fires when the hero lets go.
class Propulsor final : public GamePolarized {
public:
    static Propulsor* create(PropulsorDataX* data) { return make<Propulsor>(&Propulsor::initWithGameData, data); }

    /// From here on the record's radius is the turn rate, in radians a second.
    bool initWithGameData(PropulsorDataX* data);
    void update(float dt) override;
    bool isSoftPausable() const override { return true; }

    PropulsorDataX* getPropulsorData() const { return m_propulsorData; }
    void setPropulsorData(PropulsorDataX* data);

    /// Unlike other nodes', in radians, counter-clockwise from straight up; it turns only the barrel.
    void setRotation(float radians) override;
    /// The barrel's, in clockwise degrees.
    float spriteRotation() const { return m_barrel->getRotation(); }

    /// False while it holds the hero, or has fired and the hero is still in reach.
    bool setSnapObject(Hero* hero);
    /// Fires.
    Point unSnappedObj() override;

private:
    void buildSelf();
    void updateHeroPos();
    void checkSnappedObjectInside();
    void returnArrow();

    Ref<PropulsorDataX> m_propulsorData;
    Ref<NodePauseResume> m_barrel;
    /// Borrowed from the hero.
    Ref<Sprite> m_arrow;
};

} // namespace kivo
