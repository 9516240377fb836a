#pragma once

#include "frame/NodePauseResume.h"

#include <string>

namespace kivo {

class Sprite;

/// A crumbling wall's picture and place, in game points.
class BreakableWallData final {
public:
    const std::string& getTextureName() const { return m_textureName; }
    void setTextureName(std::string name) { m_textureName = std::move(name); }
    Size getSize() const { return m_size; }
    void setSize(Size size) { m_size = size; }
    Point getPosition() const { return m_position; }
    void setPosition(Point position) { m_position = position; }
    /// Where the hero touches the wall.
    const Rect& getRectCollision() const { return m_rectCollision; }
    void setRectCollision(const Rect& rect) { m_rectCollision = rect; }

private:
    std::string m_textureName;
    Size m_size;
    Point m_position;
    Rect m_rectCollision;
};

/// A wall of level 9's tower: a fast hero bursts it, a slow one only shakes it.
class BreakableWall final : public NodePauseResume {
public:
    static BreakableWall* create(const BreakableWallData& data, bool destroyed);

    bool initWithGameData(const BreakableWallData& data, bool destroyed);

    /// Whether a hit at this velocity breaks the wall.
    bool checkForce(Point velocity) const;
    void launchShake();
    void runBreakWallAnimation();
    void update(float dt) override;

    const BreakableWallData* getBreakableWallData() const { return &m_data; }
    void setBreakableWallData(const BreakableWallData& data) { m_data = data; }
    bool getIsDestroyed() const { return m_isDestroyed; }
    void setIsDestroyed(bool destroyed) { m_isDestroyed = destroyed; }

private:
    BreakableWallData m_data;
    Ref<Sprite> m_sprite;
    bool m_isDestroyed = false;
    float m_shakeTimer = 0;
    bool m_isShaking = false;
};

} // namespace kivo
