/*
 * Resolves the hero's contact with grates, wall polygons, the level's sides and breakable walls,
 * and derives from it whether the hero stands, walks or falls. A test works on the step from
 * m_previousPosition to the current position, and a contact moves the current position, so later
 * tests start from what earlier ones left. That makes the order in updateCollisions() matter:
 * grates, walls, ground state, hits, level sides, breakable walls. On level 8 it also tracks which
 * side of the cave's thresholds the hero is on and fades the cave's background to suit.
 */
#include "enemies/EnemyBaseClass.h"
#include "engine/actions/Actions.h"
#include "frame/audio/AudioManager.h"
#include "frame/util/HelperFuncs.h"
#include "leveldata/records/WallPolygonData.h"
#include "objects/RunningLevel.h"
#include "objects/hero/Hero.h"
#include "objects/hero/HeroTuning.h"
#include "objects/machines/MechanicalObjectGrate.h"
#include "objects/props/BreakableWall.h"
#include "scene/CollisionLine.h"
#include "scene/GameLayer.h"
#include "scene/levels/CaveLine.h"
#include "scene/scenery/GridSprite.h"

#include <algorithm>

namespace kivo {

namespace {

/// The level's sides are laid out only near the hero: this far beyond its move.
constexpr float BOUNDS_MARGIN = 3 * LEVELSCALEFACTOR;

/// How near a threshold of the cave counts while playing, and when the hero reappears somewhere.
constexpr float CAVE_CROSSING_REACH = 20;
constexpr float CAVE_SEARCH_REACH = 1020;
constexpr float CAVE_FADE_TIME = 0.7f;
constexpr int CAVE_DWELLER_INDEX = 3;

bool isFloor(Point normal)
{
    // The larger the normal's y, the flatter the line lies with its open side up, so this limit
    // sets the steepest slope that still counts as ground.
    return normal.y >= HERO_GROUND_NORMAL_Y_MIN;
}

void runFadeActionWithArrayGridSprite(const NodeList& grids, std::uint8_t opacity)
{
    for (GridSprite* grid : grids.as<GridSprite>()) {
        if (grid->getChildren().empty())
            continue;
        // A grid hidden earlier has to be visible for its tiles' fade to show. It stays visible
        // after a fade to 0.
        grid->setVisible(true);
        for (Sprite* tile : grid->getArraySprite()) {
            if (tile)
                tile->runAction(act::fadeTo(CAVE_FADE_TIME, opacity));
        }
    }
}

} // namespace

void Hero::setLastLine(CollisionLine* line)
{
    m_lastLine = line;
}

void Hero::updateCollisions()
{
    if (m_level == 8)
        updateCave(true);

    // Forgotten on every update. collideWithGrate() sets it again while the hero still stands on a
    // grate.
    m_lastLine = nullptr;
    const bool onGrate = updateMechaObjectCollision();
    // A held hero passes through walls, except on the last level.
    const WallContacts contacts = !m_snappedTo || m_level == 10 ? collideWithWalls() : WallContacts{};

    // A held hero usually has empty contacts and so goes through leaveGround(), which leaves the
    // Snapped action alone.
    if (onGrate || contacts.ground)
        touchGround();
    else
        leaveGround();

    // Hits come after the ground state, because knockBack() sets Fall and clears m_canJump, and
    // touchGround() would overwrite both. Water goes before a kill box when both are touched in
    // one update.
    if (contacts.water) {
        getHitFromDamageSource(EDamageSource::Water, {0, -1});
        m_feats.touchedWater(m_secondsAlive);
    } else if (contacts.killBox) {
        getHitFromDamageSource(EDamageSource::KillBox, {});
    }

    updateLevelAreaWallsCollision();
    if (m_level == 9) {
        for (BreakableWall* wall : running::registry().all<BreakableWall>(BREAKABLE_WALL_KEY))
            collideWithBreakableWall(*wall);
    }
}

/// Pushes the hero out of a line that it met from the open side.
bool Hero::collideWithLine(const CollisionLine& line)
{
    // Lines are one-sided: a hero that began the step behind one passes through it instead of
    // being caught on its back.
    if (!CollisionLine::isOnLeftSide(m_previousPosition, line))
        return false;
    // Goes in as the start of the step and, after a hit, holds the position that the hero is put
    // at.
    Point pushedOut = m_previousPosition;
    Point current = getPosition();
    if (!CollisionLine::IntersectToCircle(pushedOut, line, current, m_radius))
        return false;

    // A wall takes the speed that runs into it. A floor leaves that to friction.
    const Point normal = line.normalCCW();
    // Only the part of the speed along the normal is removed, so the hero slides on. With normal
    // (1, 0) and speed (-5, -2) the dot product is -5 and the speed becomes (0, -2). A positive
    // product means that the hero is already leaving.
    const float speedAlongNormal = normal.dot(m_speed);
    if (!isFloor(normal) && speedAlongNormal < 0)
        m_speed -= normal * speedAlongNormal;
    setPosition(pushedOut);
    return true;
}

/// Whether the hero stands on a grate.
bool Hero::updateMechaObjectCollision()
{
    // Gathered with |=, which does not short-circuit, so the remaining grates can still push the
    // hero out after one was found underfoot.
    bool onTop = false;
    for (const auto* door : running::registry().all<MechanicalObjectGrate>(MECHAOBJECT_KEY)) {
        for (const Grate* grate : door->getGrateList())
            onTop |= collideWithGrate(*grate, door->getSlopePer());
    }
    return onTop;
}

bool Hero::collideWithGrate(const Grate& grate, float slope)
{
    const Rect box = grate.getBoundBox();
    const Point bottomLeft = box.origin;
    // The top may slope: its right end stays at the box's full height and its left end is scaled.
    // With slope 0.5 and a box from y 0 to 40, the top runs from 20 up to 40.
    const Point topLeft{box.minX(), box.minY() + slope * box.size.height};
    const Point topRight{box.maxX(), box.maxY()};
    const Point bottomRight{box.maxX(), box.minY()};

    // The corners go round clockwise, which puts the open left side of each line outside the box.
    // Only the top, tested last, reports a hero standing on it.
    collideWithLine({topRight, bottomRight});
    collideWithLine({bottomRight, bottomLeft});
    collideWithLine({bottomLeft, topLeft});
    if (!collideWithLine({topLeft, topRight}))
        return false;
    // The tested line is a temporary, so its ends are copied into m_grateTop, which m_lastLine can
    // go on pointing at after the return.
    m_grateTop->reinitWithStartPoint(topLeft, topRight);
    m_lastLine = m_grateTop;
    return true;
}

Hero::WallContacts Hero::collideWithWalls()
{
    WallContacts contacts;
    for (WallPolygonData* polygon : running::walls()) {
        for (const CollisionLine* line : polygon->getArrayPointsCollision()) {
            if (!collideWithLine(*line))
                continue;
            const bool floor = isFloor(line->normalCCW());
            contacts.any = true;
            contacts.ground |= floor;
            // Water counts only where its line is a floor. A kill box counts from whichever side
            // it is touched.
            contacts.water |= floor && polygon->getWallType() == WallPolygonData::WATER;
            contacts.killBox |= polygon->getWallType() == WallPolygonData::KILL_BOX;
        }
    }

    // Any touch earths the hero.
    if (contacts.any) {
        m_targetMagnet = nullptr;
        m_targetCoil = nullptr;
        m_lastMagnet = nullptr;
        m_shouldAutoAttract = false;
        if (!m_caughtProjectile)
            setPolarity(0);
    }
    return contacts;
}

void Hero::touchGround()
{
    AudioManager& audio = running::audio();
    m_lastPositionOnGround = getPosition();
    // The exchange returns the old flag, so the landing sound plays on the first update on the
    // ground and not on those that follow.
    if (!std::exchange(m_wasOnGround, true))
        audio.playSoundGame(Sound::KivoLand);
    m_canJump = true;
    m_isReadyToAttact = false;
    m_excemptCoil = nullptr;
    // A dead hero has its ground flags updated but keeps its Dead or Drown action.
    if (m_isDead)
        return;

    if (m_speed.x == 0) {
        m_curAction = HeroAction::Static;
        audio.stopSoundGame(Sound::KivoWalk);
    } else {
        m_curAction = HeroAction::Move;
        audio.loopSoundGame(Sound::KivoWalk);
    }
}

void Hero::leaveGround()
{
    m_wasOnGround = false;
    m_canJump = false;
    // A held hero keeps both its action and m_snapObj, although it has no ground under it.
    if (!m_isDead && m_curAction != HeroAction::Snapped) {
        m_snapObj = SnapKind::None;
        m_curAction = HeroAction::Fall;
    }
    running::audio().stopSoundGame(Sound::KivoWalk);
}

void Hero::updateLevelAreaWallsCollision()
{
    const GameLayer* level = running::scene();
    if (!level)
        return;

    const Rect bounds = level->getBoundRect();
    const Point from = m_previousPosition;
    const Point to = getPosition();
    const Point low{std::min(from.x, to.x) - BOUNDS_MARGIN, std::min(from.y, to.y) - BOUNDS_MARGIN};
    const Point high{std::max(from.x, to.x) + BOUNDS_MARGIN, std::max(from.y, to.y) + BOUNDS_MARGIN};

    // These lines run counterclockwise, the reverse of a grate's, so their open side faces into
    // the level.
    collideWithLine({{bounds.minX(), high.y}, {bounds.minX(), low.y}});
    collideWithLine({{low.x, bounds.minY()}, {high.x, bounds.minY()}});
    collideWithLine({{bounds.maxX(), low.y}, {bounds.maxX(), high.y}});
    collideWithLine({{high.x, bounds.maxY()}, {low.x, bounds.maxY()}});
    // The lines miss a hero that began the step beyond them, so the position is also adjusted to
    // the bounds directly.
    setPosition(HelperFuncs::mmAdjustPointToRect(getPosition(), bounds));
}

void Hero::collideWithBreakableWall(BreakableWall& wall)
{
    const Rect& box = wall.getBreakableWallData()->getRectCollision();
    if (wall.getIsDestroyed() || !box.contains(getPosition()))
        return;

    // The start of the step tells which side the hero came from. Sideways is tried before up and
    // down, so a hero that cut across a corner is put out to the left or right.
    const Point from = m_previousPosition;
    if (wall.checkForce(m_speed)) {
        m_speed.x *= WALL_BURST_FACTOR;
        wall.setIsDestroyed(true);
        wall.runBreakWallAnimation();
    } else if (from.x < box.minX() || from.x > box.maxX()) {
        setPositionX(from.x < box.minX() ? box.minX() - HERO_RADIUS : box.maxX() + HERO_RADIUS);
        m_speed.x *= WALL_BOUNCE_FACTOR;
        wall.launchShake();
    } else if (from.y > box.maxY()) {
        setPositionY(box.maxY() + HERO_RADIUS);
        m_speed.y *= WALL_BOUNCE_FACTOR;
    } else if (from.y < box.minY()) {
        setPositionY(box.minY() - HERO_RADIUS);
        m_speed.y *= WALL_BOUNCE_FROM_BELOW_FACTOR;
    }
}

/// The cave lies above and to the right of its thresholds.
void Hero::updateCave(bool closeLinesOnly)
{
    const bool wasInside = m_isInsideCave;
    const float reach = (closeLinesOnly ? CAVE_CROSSING_REACH : CAVE_SEARCH_REACH) + HERO_RADIUS;
    for (const CaveLine* threshold : running::registry().all<CaveLine>(CAVE_COLLISION_LINES)) {
        const CollisionLine& line = threshold->getLine();
        const Point direction = line.getDirection();
        // Projects the hero onto the threshold, which needs a direction of length 1. For a line
        // from (0, 0) along (0.6, -0.8) and a hero at (8, 6), the dot product is 0, the foot is
        // (0, 0) and the offset is (8, 6), 10 long and inside.
        const Point foot = line.getStart() + direction * direction.dot(getPosition() - line.getStart());
        const Point offset = getPosition() - foot;
        // The close check also wants the foot within the line's own box, while the wide search
        // ignores where the line ends.
        if ((closeLinesOnly && !line.getRough().contains(foot)) || offset.length() >= reach)
            continue;
        // The first threshold that says inside settles it. With none in reach, the flag keeps its
        // old value. Since the offset is perpendicular to the line, only a threshold that falls to
        // the right can have both parts positive.
        m_isInsideCave = offset.x > 0 && offset.y > 0;
        if (m_isInsideCave)
            break;
    }
    if (m_isInsideCave != wasInside)
        setCaveIsInsideVisible(m_isInsideCave);
}

void Hero::setCaveIsInsideVisible(bool inside)
{
    if (m_level != 8)
        return;
    SpriteManager& registry = running::registry();
    runFadeActionWithArrayGridSprite(registry.arraySpriteWithKey(CAVE_BACKGROUND), inside ? 0 : OPAQUE);

    // Found by its place in the enemy list, so the order of level 8's enemies matters.
    auto* dweller = registry.arraySpriteWithKey(ENEMY_KEY).at<EnemyBaseClass>(CAVE_DWELLER_INDEX);
    if (!dweller || dweller->getBIsDead())
        return;
    if (inside)
        dweller->show();
    else
        dweller->hide();
}

} // namespace kivo
