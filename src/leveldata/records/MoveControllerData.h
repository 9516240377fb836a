/*
 * Describes the movers that carry objects along a line, round a circle or through a chain of
 * points. The base names the object by a list and an index in it, and adds the starting place and
 * the duration; the three final classes add the shape of the movement. Each of them sets its type
 * in its constructor, so code that holds a mover through the base can tell which class to cast to.
 * The node that is moved is filled in later and is held weakly.
 */
#pragma once

#include "engine/nodes/Node.h"
#include "leveldata/records/LevelRecord.h"

namespace kivo {

/// How a mover carries one object of the level about.
class MoveControllerDataBaseClass : public LevelRecord {
public:
    enum Type { LINEAR = 0, CIRCULAR = 1, PATH = 2 };
    // The values have gaps, so they cannot serve as consecutive indexes. A new record starts at 0
    // in both type and index, which reads as the first polarized object; NO_OBJECT has to be set
    // or comes from a reset.
    enum ObjectType { NO_OBJECT = -1, POLARIZED_OBJECT = 0, ENEMY = 3, ATTACK_POINT = 4 };

    /// One of Type.
    int getMoveControllerType() const { return m_moveControllerType; }
    void setMoveControllerType(int type) { m_moveControllerType = type; }
    Point getInitialPosition() const { return m_initialPosition; }
    void setInitialPosition(Point position) { m_initialPosition = position; }
    float getDuration() const { return m_duration; }
    void setDuration(float duration) { m_duration = duration; }
    /// One of ObjectType: the list in which `objectIndex` counts.
    int getObjectType() const { return m_objectType; }
    void setObjectType(int type) { m_objectType = type; }
    int getObjectIndex() const { return m_objectIndex; }
    void setObjectIndex(int index) { m_objectIndex = index; }
    /// Set by the mover; null again once the object is gone.
    Node* getControlledObject() const { return m_controlledObject; }
    void setControlledObject(Node* object) { m_controlledObject = object; }

    /// The type stays.
    void resetValues() override;

private:
    int m_moveControllerType = 0;
    Point m_initialPosition;
    float m_duration = 0;
    int m_objectType = 0;
    int m_objectIndex = 0;
    // Weak, since a record may outlive the node: an owning reference would keep a removed node
    // alive for as long as the record lasts.
    Weak<Node> m_controlledObject;
};

/// Along a straight line.
class MoveControllerLinear final : public MoveControllerDataBaseClass {
public:
    static MoveControllerLinear* create() { return make<MoveControllerLinear>(); }

    // The base already starts at 0, which is LINEAR, but setting it here keeps this class
    // independent of that default.
    MoveControllerLinear() { setMoveControllerType(LINEAR); }

    Point getFinalPosition() const { return m_finalPosition; }
    void setFinalPosition(Point position) { m_finalPosition = position; }
    bool getAutoReverse() const { return m_autoReverse; }
    void setAutoReverse(bool reverse) { m_autoReverse = reverse; }

    void resetValues() override;

private:
    Point m_finalPosition;
    bool m_autoReverse = false;
};

/// Round the initial position.
class MoveControllerCircular final : public MoveControllerDataBaseClass {
public:
    static MoveControllerCircular* create() { return make<MoveControllerCircular>(); }

    MoveControllerCircular() { setMoveControllerType(CIRCULAR); }
    ~MoveControllerCircular() override;

    float getRadius() const { return m_radius; }
    void setRadius(float radius) { m_radius = radius; }
    /// How far into its round it starts.
    float getInitialTime() const { return m_initialTime; }
    void setInitialTime(float time) { m_initialTime = time; }
    /// The direction of the round.
    bool getSens() const { return m_sens; }
    void setSens(bool sens) { m_sens = sens; }
    bool getWithRotation() const { return m_withRotation; }
    void setWithRotation(bool on) { m_withRotation = on; }
    float getScaledRadius() const { return m_scaledRadius; }
    void setScaledRadius(float radius) { m_scaledRadius = radius; }

    // The base fields, among them the controlled object, are not touched unless the base version
    // is called too.
    void resetValues() override;

private:
    float m_radius = 0;
    float m_initialTime = 0;
    bool m_sens = false;
    bool m_withRotation = false;
    float m_scaledRadius = 0;
};

/// Through points that are offsets from the initial position.
class MoveControllerPath final : public MoveControllerDataBaseClass, public PointChain {
public:
    static MoveControllerPath* create() { return make<MoveControllerPath>(); }

    // PATH tells a reader of the list that PointChain is there as a second base. A chain point of
    // (20, 0) with an initial position of (100, 50) means the place (120, 50).
    MoveControllerPath() { setMoveControllerType(PATH); }

    bool getAutoReverse() const { return m_autoReverse; }
    void setAutoReverse(bool reverse) { m_autoReverse = reverse; }

    void resetValues() override;

private:
    bool m_autoReverse = false;
};

/// The movers of a level.
class MoveControllerData final : public LevelRecord {
public:
    static MoveControllerData* create() { return make<MoveControllerData>(); }

    Records<MoveControllerDataBaseClass>& getArrayMoveControllers() { return m_arrayMoveControllers; }
    void setArrayMoveControllers(Records<MoveControllerDataBaseClass> records)
    {
        m_arrayMoveControllers = std::move(records);
    }

    void resetValues() override { *this = {}; }

private:
    // Holds all three kinds through their base; the type field, which no reset changes, tells them
    // apart.
    Records<MoveControllerDataBaseClass> m_arrayMoveControllers;
};

} // namespace kivo
