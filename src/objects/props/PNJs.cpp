/*
 * Creates a level's creatures and dresses each with a tint and, for some, a speech bubble. Level 1
 * pairs the file's records with outfits by index; other levels ignore the file's records and make
 * their own from a table. Both ways go through addCreature, which needs the registry's list to
 * have been created first.
 */
#include "objects/props/PNJs.h"

#include "objects/RunningLevel.h"
#include "objects/props/SinglePNJ.h"

namespace kivo {

namespace {

constexpr int VILLAGE_LEVEL = 1;

struct Bubble {
    Point offset; // level units
    int tutorial;
};

struct Outfit {
    Color3 tint = COLOR_WHITE;
    // When this is empty, dress leaves the creature's dialog and tutorial index untouched.
    std::optional<Bubble> bubble = {};
};

/// For the creatures of level 1's file, in its order.
constexpr std::array<Outfit, 7> VILLAGERS{{
    {{0, 255, 132}, Bubble{{-3, 15}, 0}},
    {{120, 238, 255}, Bubble{{0, 15}, 5}},
    {{255, 115, 115}},
    {{255, 128, 34}, Bubble{{-3.5f, 15}, 2}},
    {{229, 110, 255}},
    {{0, 0, 0}, Bubble{{0, 15}, 3}},
    {{208, 255, 82}},
}};

struct HiddenCreature {
    int level;
    Point position; // game points
    Outfit outfit;
};

constexpr std::array<HiddenCreature, 6> HIDDEN_CREATURES{{
    {2, Point{-103.6548f, -33.4501f} * LEVELSCALEFACTOR, {{255, 115, 115}, Bubble{{-2, 14}, 0}}},
    {2, Point{-68.9965f, -34.0472f} * LEVELSCALEFACTOR, {{229, 110, 255}, Bubble{{0, 10}, 1}}},
    {3, Point{-77, -1} * LEVELSCALEFACTOR, {COLOR_WHITE, Bubble{{5, -5}, 0}}},
    {5, Point{-45.3704f, -17.7793f} * LEVELSCALEFACTOR, {COLOR_WHITE, Bubble{{5, 13}, 0}}},
    {7, Point{0.24f, -83.31f}, {{255, 255, 0}}},
    {10, Point{-0.1267f, 3.7497f} * LEVELSCALEFACTOR, {COLOR_WHITE, Bubble{{0, 7}, 0}}},
}};

void dress(SinglePNJ& creature, const Outfit& outfit)
{
    creature.setPNJSpriteColor(outfit.tint);
    if (!outfit.bubble)
        return;
    creature.setSpriteDialogTexture(PNJ_EMPTY_BUBBLE);
    // Offsets are in level units and are scaled here, whereas the positions in the table of hidden
    // creatures are used as they stand.
    creature.setSpriteDialogPosition(outfit.bubble->offset * LEVELSCALEFACTOR);
    creature.setTutorialIndex(outfit.bubble->tutorial);
}

} // namespace

bool PNJs::initWithArrayData(const Records<PNJData>& records)
{
    m_arrayPNJData = records;
    createPNJObjects();
    return true;
}

void PNJs::createPNJObjects()
{
    // The list is made before the level is looked at, so it exists even on a level without
    // creatures, such as 4.
    running::registry().createArraySpriteWithKey(PNJ_KEY);
    if (running::level() == VILLAGE_LEVEL)
        createVillagers();
    else
        createHiddenCreatures(running::level());
    // The records are dropped once the nodes are built, so the getter returns an empty list from
    // then on.
    m_arrayPNJData.clear();
}

void PNJs::createVillagers()
{
    // A file with more than seven creatures is allowed: the eighth and later ones are white and
    // have no bubble.
    for (std::size_t index = 0; index < m_arrayPNJData.size(); ++index)
        dress(*addCreature(m_arrayPNJData[index]), index < VILLAGERS.size() ? VILLAGERS[index] : Outfit{});
}

void PNJs::createHiddenCreatures(int level)
{
    for (const HiddenCreature& plan : HIDDEN_CREATURES) {
        // The search goes on after a match, since a level can have several entries, as level 2
        // does.
        if (plan.level != level)
            continue;
        PNJData* record = PNJData::create();
        record->setPosition(plan.position);
        SinglePNJ* creature = addCreature(record);
        dress(*creature, plan.outfit);
        // Table creatures start with their sprite hidden, unlike those of level 1.
        creature->setSpriteVisible(false);
    }
}

SinglePNJ* PNJs::addCreature(PNJData* data)
{
    SinglePNJ* creature = SinglePNJ::create(data);
    running::registry().addObj(creature, PNJ_KEY);
    addChild(creature);
    return creature;
}

} // namespace kivo
