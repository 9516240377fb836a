#pragma once

#include "frame/NodePauseResume.h"
#include "frame/PauseableObjectProtocol.h"

namespace kivo {

class MoveControllerCircular;
class MoveControllerDataBaseClass;
class MoveControllerLinear;
class MoveControllerPath;

/// Moves one magnet, coil, cannon, enemy or attack point: to and fro on a line or a path, or round a circle.
/// A record that names no object, or no way to go, leaves the mover still.
class MoveController final : public NodePauseResume, public PauseableObjectProtocol {
public:
    static MoveController* create(MoveControllerDataBaseClass* data)
    {
        return make<MoveController>(&MoveController::initWithData, data);
    }

    ~MoveController() override;

    bool initWithData(MoveControllerDataBaseClass* data);
    void update(float dt) override;

    MoveControllerDataBaseClass* getData() const { return m_data; }
    void setData(MoveControllerDataBaseClass* data);

    void startMove();
    void stopMove() { unscheduleUpdate(); }

private:
    void startSetup();
    void levelSpecificSetup();
    bool isCarryingHero() const;
    bool movesEnemy() const;

    void initMoveLinear(const MoveControllerLinear& line);
    void initMoveCircular(const MoveControllerCircular& circle);
    void initMovePath(const MoveControllerPath& path);
    void updateLinear(const MoveControllerLinear& line, float dt);
    void updateCircular(const MoveControllerCircular& circle, float dt);
    void updatePath(const MoveControllerPath& path, float dt);
    void passPathPoint(const MoveControllerPath& path, float stepLeft);

    Ref<MoveControllerDataBaseClass> m_data;
    Weak<Node> m_object;
    /// +1 towards the end of the line or path, -1 back.
    int m_direction = 1;
    /// Points a second; on a circle, radians a second counter-clockwise.
    float m_speed = 0;
    int m_pathIndex = 0;
    /// The object waits for the hero, and travels only while it carries it.
    bool m_waitsForHero = false;
};

} // namespace kivo
