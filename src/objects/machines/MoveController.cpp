/*
 * Moves one object along a line, a circle or a path, as its record says. Setup finds the object by
 * type and index, links it with its mover and, unless it is dead, calls startMove(), which sets
 * the speed and schedules the updates. Each update picks the matching routine from the record's
 * dynamic type again. m_speed and m_direction are shared by the three kinds, but the speed is
 * radians per second on a circle and distance per second elsewhere. Some polarized objects travel
 * only while they carry the hero and otherwise go back to a resting end.
 */
#include "objects/machines/MoveController.h"

#include "enemies/Attacker.h"
#include "enemies/EnemyBaseClass.h"
#include "engine/core/Log.h"
#include "frame/Constants.h"
#include "leveldata/records/MoveControllerData.h"
#include "objects/RunningLevel.h"
#include "objects/Turning.h"
#include "objects/machines/Rate.h"
#include "objects/polarity/GamePolarized.h"

#include <algorithm>

namespace kivo {

namespace {

using Record = MoveControllerDataBaseClass;

/// After the level's own update.
constexpr int UPDATE_PRIORITY = 2;
constexpr float LONGEST_STEP = 1;
constexpr float FULL_TURN = 2 * PI;

/// The polarized objects of level 9 that keep moving without the hero.
constexpr int FIRST_RESTLESS_OBJECT = 4;
constexpr int LAST_RESTLESS_OBJECT = 8;

Node* findObject(const Record& record)
{
    SpriteManager& registry = running::registry();
    const int index = record.getObjectIndex();
    switch (record.getObjectType()) {
    case Record::POLARIZED_OBJECT: return registry.getPolarizedObjects().at<GamePolarized>(index);
    case Record::ENEMY: return registry.getEnemies().at<EnemyBaseClass>(index);
    case Record::ATTACK_POINT: return registry.arraySpriteWithKey(KEY_LIST_ATTACKER).at<Attacker>(index);
    default: return nullptr;
    }
}

Point rotated(Point vector, float radians)
{
    // Positive angles turn from the x axis towards the y axis: (1, 0) turned by a quarter becomes
    // (0, 1).
    const auto [cos, sin] = Point::fromAngle(radians);
    return {vector.x * cos - vector.y * sin, vector.x * sin + vector.y * cos};
}

int lastIndexOf(const MoveControllerPath& path)
{
    // The cast comes before the subtraction, so an empty path gives -1 and not a huge unsigned
    // number.
    return static_cast<int>(path.getArrayPoints().size()) - 1;
}

/// Relative to the path's initial position.
Point pointOf(const MoveControllerPath& path, int index)
{
    // There is no range check here; callers keep the index between 0 and lastIndexOf().
    return path.getArrayPoints()[static_cast<std::size_t>(index)];
}

} // namespace

MoveController::~MoveController()
{
    logLine("~MoveController");
}

bool MoveController::initWithData(MoveControllerDataBaseClass* data)
{
    if (!data || !init())
        return false;
    m_data = data;
    // A missing object does not make this fail: the mover exists but is never scheduled by the
    // setup.
    startSetup();
    return true;
}

void MoveController::setData(MoveControllerDataBaseClass* data)
{
    // Speed, direction and path index still belong to the old record until startMove() works them
    // out again.
    m_data = data;
}

void MoveController::startSetup()
{
    Node* object = findObject(*m_data);
    if (!object)
        return;
    m_object = object;
    m_data->setControlledObject(object);

    bool isDead = false;
    if (auto* enemy = dynamic_cast<EnemyBaseClass*>(object)) {
        enemy->setMoveController(this);
        isDead = enemy->getBIsDead();
    } else if (auto* attacker = dynamic_cast<Attacker*>(object)) {
        attacker->setMoveController(this);
        isDead = attacker->getIsDead();
    } else {
        levelSpecificSetup();
    }
    // A dead enemy or attacker is linked to its mover but not set in motion here.
    if (!isDead)
        startMove();
}

void MoveController::levelSpecificSetup()
{
    const int level = running::level();
    const int index = m_data->getObjectIndex();
    const bool isRestless = index >= FIRST_RESTLESS_OBJECT && index <= LAST_RESTLESS_OBJECT;
    // On level 10 every polarized object waits for the hero. On level 9 index 3 waits, while 4 to
    // 8 do not.
    m_waitsForHero = level == 10 || (level == 9 && !isRestless);
}

bool MoveController::isCarryingHero() const
{
    // Enemies and attackers fail the cast, so they never count as carrying.
    const auto* holder = dynamic_cast<const GamePolarized*>(m_object.get());
    return holder && holder->getSnappedObj();
}

bool MoveController::movesEnemy() const
{
    return m_data->getObjectType() == Record::ENEMY;
}

void MoveController::startMove()
{
    if (!m_object)
        return;
    if (const auto* line = dynamic_cast<MoveControllerLinear*>(getData()))
        initMoveLinear(*line);
    else if (const auto* circle = dynamic_cast<MoveControllerCircular*>(getData()))
        initMoveCircular(*circle);
    else if (const auto* path = dynamic_cast<MoveControllerPath*>(getData()))
        initMovePath(*path);
    scheduleUpdate(UPDATE_PRIORITY);
}

void MoveController::update(float dt)
{
    if (!m_object)
        return;
    // After a stall of 3 seconds the object advances by 1 second's worth, not 3.
    dt = std::min(dt, LONGEST_STEP);
    if (const auto* line = dynamic_cast<MoveControllerLinear*>(getData()))
        updateLinear(*line, dt);
    else if (const auto* circle = dynamic_cast<MoveControllerCircular*>(getData()))
        updateCircular(*circle, dt);
    else if (const auto* path = dynamic_cast<MoveControllerPath*>(getData()))
        updatePath(*path, dt);
}

// Lines

void MoveController::initMoveLinear(const MoveControllerLinear& line)
{
    const Point travel = line.getFinalPosition() - line.getInitialPosition();
    m_direction = 1;
    // The duration covers one way only: 300 in 3 seconds gives 100 per second, and the return
    // takes as long again.
    m_speed = rateOf(travel.length(), line.getDuration());
    // A line that leads down is turned round before its angle is taken, so an enemy tilts the same
    // whichever end is the initial one.
    if (movesEnemy())
        m_object->setRotation(rotationFor((travel.y < 0 ? -travel : travel).angle()));
}

void MoveController::updateLinear(const MoveControllerLinear& line, float dt)
{
    const bool waits = m_waitsForHero && !isCarryingHero();
    // The final position is the resting end: an object without the hero heads there and stays.
    // Once it carries him, it turns on the next update and shuttles between both ends.
    if (waits)
        m_direction = 1;

    const Point target = m_direction > 0 ? line.getFinalPosition() : line.getInitialPosition();
    const Point toTarget = target - m_object->getPosition();
    if (m_speed * dt < toTarget.length()) {
        m_object->setPosition(m_object->getPosition() + toTarget.normalized() * (m_speed * dt));
        return;
    }
    m_object->setPosition(target);
    if (!waits)
        m_direction = -m_direction;
}

// Circles

void MoveController::initMoveCircular(const MoveControllerCircular& circle)
{
    // An initial time of 1 with a duration of 4 starts a quarter turn round, at the centre plus
    // (0, radius). The sense of rotation affects the speed but not this angle.
    const float startAngle = rateOf(circle.getInitialTime() * FULL_TURN, circle.getDuration());
    m_object->setPosition(circle.getInitialPosition() + rotated({circle.getRadius(), 0}, startAngle));
    m_speed = rateOf(circle.getSens() ? FULL_TURN : -FULL_TURN, circle.getDuration());
}

void MoveController::updateCircular(const MoveControllerCircular& circle, float dt)
{
    const Point center = circle.getInitialPosition();
    // The current offset is turned, not one rebuilt from the record, so moving the object from
    // elsewhere changes its orbit.
    m_object->setPosition(center + rotated(m_object->getPosition() - center, m_speed * dt));
}

// Paths

void MoveController::initMovePath(const MoveControllerPath& path)
{
    if (path.getArrayPoints().empty())
        return;
    float length = 0;
    for (int index = 0; index < lastIndexOf(path); ++index)
        length += pointOf(path, index).distanceTo(pointOf(path, index + 1));

    // The object is placed on point 0 below, so point 1 is its first target. A path of a single
    // point leaves it standing there, because updatePath() needs two.
    m_pathIndex = 1;
    m_direction = 1;
    m_speed = rateOf(length, path.getDuration());
    // The offset is added to where the object stands, while updatePath() counts from the path's
    // initial position, so the object should stand there when this runs.
    m_object->setPosition(m_object->getPosition() + pointOf(path, 0));
}

void MoveController::updatePath(const MoveControllerPath& path, float dt)
{
    if (lastIndexOf(path) < 1)
        return;
    if (m_waitsForHero) {
        const int wanted = isCarryingHero() ? 1 : -1;
        // A change of direction between two points must also change the target. On the way from
        // point 2 to point 3 the index is 3; if the hero lets go, it becomes 2 and the object
        // turns at once.
        if (std::exchange(m_direction, wanted) != wanted)
            m_pathIndex += wanted;
    }
    // Keeps pointOf() in range, also when a shorter path has been set.
    m_pathIndex = std::clamp(m_pathIndex, 0, lastIndexOf(path));

    const Point toTarget = path.getInitialPosition() + pointOf(path, m_pathIndex) - m_object->getPosition();
    const float distance = toTarget.length();
    const float step = m_speed * dt;
    if (distance >= step)
        m_object->setPosition(m_object->getPosition() + toTarget.normalized() * step);
    else
        passPathPoint(path, step - distance);
}

/// At either end the object stops exactly on the point; elsewhere it takes the rest of its step round the corner.
void MoveController::passPathPoint(const MoveControllerPath& path, float stepLeft)
{
    const int reached = m_pathIndex;
    const bool isEnd = reached == 0 || reached == lastIndexOf(path);
    // A waiting object keeps its direction, so the clamp below leaves it aimed at the end it has
    // reached and it stands still.
    if (isEnd && !m_waitsForHero)
        m_direction = reached == 0 ? 1 : -1;
    m_pathIndex = std::clamp(reached + m_direction, 0, lastIndexOf(path));

    const Point corner = path.getInitialPosition() + pointOf(path, reached);
    if (isEnd) {
        m_object->setPosition(corner);
        return;
    }
    // Uses the index already moved on above. With 2 left to the corner and a step of 5, the object
    // goes 3 along the next stretch.
    const Point onward = (pointOf(path, m_pathIndex) - pointOf(path, reached)).normalized() * stepLeft;
    m_object->setPosition(corner + onward);
    if (movesEnemy())
        m_object->setRotation(rotationFor((onward.x < 0 ? -onward : onward).angle()));
}

} // namespace kivo
