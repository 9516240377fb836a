#pragma once

#include "engine/nodes/Sprite.h"
#include "objects/hero/HeroTypes.h"

#include <array>
#include <string>

namespace kivo {

class NodeSetColor;

/// The hero's pictures: an animated body that is tinted and mirrored as a whole, a glow, and the two aiming arrows.
class HeroLooks final {
public:
    void initAnimations(Node& hero);
    void initArrows(Node& hero);
    void initGlow(Node& hero, bool enabled);

    /// "static", "move", "jump", "fall", "snapped", "drown" or "dead"; any other name shows nothing. The animation
    /// that is already showing does not restart.
    void setAnimation(std::string_view name);
    std::string_view getAnimationName() const { return m_animationName; }
    /// Shows the named animation's sprite alone, running `action` in place of its own.
    void runAction(const ActionRef& action, std::string_view name);
    Sprite* getSnappedSprite() const { return findPose("snapped")->sprite; }

    /// Full colour, or the grey of a hurt hero.
    void setIsColored(bool colored);

    /// Mirrors the body to the sign of `x`; 0 leaves it.
    void turnTowards(float x);
    /// Pulls the held body away from the hero's position, whichever way it faces.
    void stretchBy(Point offset);
    void updateFacing(float speedX);
    Facing getFacing() const { return m_facing; }
    Facing getPreviousFacing() const { return m_previousFacing; }

    /// On a level without glow it stays hidden.
    void showGlow(bool shown) { m_glow->setVisible(shown && m_glowEnabled); }
    Sprite* getGlow() const { return m_glow; }

    /// Has no parent until a magnet or cannon borrows it.
    Sprite* getOrbitArrow() const { return m_orbitArrow; }
    void setOrbitArrow(Ref<Sprite> arrow) { m_orbitArrow = std::move(arrow); }
    Sprite* getProjectileArrow() const { return m_projectileArrow; }

private:
    struct Pose {
        std::string_view name;
        Ref<Sprite> sprite;
        ActionRef action;
    };

    const Pose* findPose(std::string_view name) const;

    Ref<NodeSetColor> m_colorNode;
    std::array<Pose, 7> m_poses;
    std::string m_animationName;
    Facing m_facing = Facing::None;
    Facing m_previousFacing = Facing::Left;

    Ref<Sprite> m_glow;
    bool m_glowEnabled = false;
    Ref<Sprite> m_orbitArrow;
    Ref<Sprite> m_projectileArrow;
};

} // namespace kivo
