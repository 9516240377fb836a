/*
 * Turns a fixed table of plans into records, and the records into wall nodes that go both under
 * this node and into the registry's list. A wall's place in the table is also the number by which
 * the saved game knows it, so reordering the table would change which walls show as broken.
 */
#include "objects/props/BreakableWalls.h"

#include "frame/ResourceUtil.h"
#include "frame/util/Utilities.h"
#include "objects/RunningLevel.h"
#include "progress/GameSaveManager.h"

namespace kivo {

namespace {

/// In level units.
struct WallPlan {
    Point position;
    Size size;
    /// How far left of the centre the solid part starts, as a share of the width.
    float leftShare;
    const char* image;
};

constexpr std::array<WallPlan, 3> WALLS{{
    {{-20, -177}, {31.783056f, 35.75594f}, 0.5f, "Content/Level9/Texture/Background/zone_friable01.png"},
    {{20, -135}, {27.810174f, 36.216562f}, 0.25f, "Content/Level9/Texture/Background/zone_friable02.png"},
    {{40, -65}, {24.931274f, 39.325774f}, 0.25f, "Content/Level9/Texture/Background/zone_friable03.png"},
}};

BreakableWallData recordFor(const WallPlan& plan)
{
    const Point position = plan.position * LEVELSCALEFACTOR;
    const Size size = plan.size * LEVELSCALEFACTOR;
    BreakableWallData data;
    data.setTextureName(ResourceUtil::getFile(plan.image));
    data.setPosition(position);
    data.setSize(size);
    // With a leftShare of 0.25 the solid part runs from a quarter of the width left of the centre
    // to half of it on the right; with 0.5 it runs from the left edge to a quarter right of the
    // centre.
    data.setRectCollision({position - size.at(plan.leftShare, 0.4f), {size.width * 0.75f, size.height * 0.9f}});
    return data;
}

} // namespace

bool BreakableWalls::init()
{
    for (const WallPlan& plan : WALLS)
        m_arrayBreakableWall.push_back(recordFor(plan));
    createBreakableWallObjects();
    return true;
}

void BreakableWalls::createBreakableWallObjects()
{
    NodeList& walls = running::registry().createArraySpriteWithKey(BREAKABLE_WALL_KEY);
    const std::vector<int> broken = GameSaveManager::sharedManager()->arrayBreakableWallIndexDestroyed();
    for (const BreakableWallData& record : m_arrayBreakableWall) {
        // The list's size before the wall is added serves as the wall's index: 0, 1, then 2. The
        // list must therefore start empty, and broken walls must be added too.
        const bool destroyed = Utilities::checkArrayOfNSNumberContainsInt(walls.size(), broken);
        BreakableWall* wall = BreakableWall::create(record, destroyed);
        addChild(wall);
        walls.add(wall);
    }
    m_arrayBreakableWall.clear();
}

} // namespace kivo
