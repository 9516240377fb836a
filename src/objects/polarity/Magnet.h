#pragma once

#include "frame/PauseableObjectProtocol.h"
#include "objects/polarity/GamePolarized.h"
#include "objects/polarity/MagnetRings.h"

namespace kivo {

class MagnetData;

/// An orbit point. It swings the snapped hero round, holds it like a sling while the player aims, and shoots it out.
/// Its pull and the moment of the snap are the hero's business.
class Magnet final : public GamePolarized, public PauseableObjectProtocol {
public:
    static Magnet* create(MagnetData* data) { return make<Magnet>(&Magnet::initWithGameData, data); }

    bool initWithGameData(MagnetData* data);

    MagnetData* getMagnetData() const { return m_magnetData; }
    void setMagnetData(MagnetData* data);

    bool isSoftPausable() const override { return true; }
    void setScale(float scale) override;
    void setPosition(Point position) override;
    void setSpritesVisible(bool visible) { m_rings.setVisible(visible); }
    const MagnetRings& getRings() const { return m_rings; }
    void setHighlight(bool highlighted) { m_highlighted = highlighted; }
    bool isHighlighted() const { return m_highlighted; }

    /// For culling. A magnet on a timer ignores both, to keep its rhythm.
    void startUpdate();
    void stopUpdate();
    bool getIsUpdating() const { return m_isUpdating; }
    void setIsUpdating(bool updating) { m_isUpdating = updating; }

    void setPolarity(float polarity);
    /// Switched off with animation, it keeps its polarity and the hero until it has blinked and shrunk.
    void turnMagnetOn(bool on, bool animated);
    bool getIsPolarityOn() const { return m_isPolarityOn; }
    void setIsPolarityOn(bool on) { m_isPolarityOn = on; }

    /// The hero goes on turning the way `velocity` carried it round.
    void setSnapObject(Hero* hero, Point velocity);
    Point unSnappedObj() override;
    void hideArrow();

    void setIsReadyToLauch(bool aiming) { m_aiming = aiming; }
    /// Aims along `direction`; a zero one becomes straight up, for the caller too.
    void setLaunchVector(Point& direction);
    /// The velocity that `setLaunchVector` aimed.
    Point getAimedVector() const { return m_launchVector; }
    /// The velocity along the orbit's tangent.
    Point getLaunchVector() const;
    void goLaunch();

private:
    void buildSelf();
    void updateMagnet(float dt);
    void updatePolarityTimer(float dt);
    void holdForAim(Hero& hero);
    void launch(Hero& hero, float dt);
    void orbit(Hero& hero);
    void placeArrow(Point offset, Point direction);
    void slowDown(float dt);

    void growBack();
    void switchOnAtOnce();
    void switchOffAtOnce();
    void updateTurnOffMagnet(float dt);
    void actionMagnetOFF();
    void tintBySavedPolarity();

    Ref<MagnetData> m_magnetData;
    MagnetRings m_rings;
    bool m_highlighted = false;
    bool m_isUpdating = false;

    /// Of the hero, seen from the magnet.
    float m_orbitAngle = 0;
    /// Radians a second, counter-clockwise.
    float m_angularSpeed = 0;
    Point m_launchVector = {0, 1};
    /// Borrowed from the hero.
    Ref<Sprite> m_arrow;
    bool m_aiming = false;
    bool m_launching = false;
    bool m_slowing = false;
    /// False once the magnet has switched off under the hero, who then just drops.
    bool m_givesRelease = true;

    bool m_isPolarityOn = true;
    float m_savedPolarity = 0;
    float m_polarityTimer = 0;
    float m_blinkTimer = 0;
};

} // namespace kivo
