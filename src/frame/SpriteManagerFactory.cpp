// The registry's object factory: the one part of it that knows the classes of a level.

#include "frame/SpriteManager.h"
#include "leveldata/records/CoilData.h"
#include "leveldata/records/MagnetData.h"
#include "leveldata/records/PropulsorDataX.h"
#include "objects/polarity/Coil.h"
#include "objects/polarity/Magnet.h"
#include "objects/polarity/Propulsor.h"
#include "scene/GameObjHolders.h"

#include <algorithm>

namespace kivo {
namespace {

// Gives null for a source that is not this kind of record, so createObj stops before anything is
// registered.
template <class Product, class Record>
Node* buildFrom(Object* source)
{
    auto* record = dynamic_cast<Record*>(source);
    return record ? Product::create(record) : nullptr;
}

Node* takeAsItIs(Object* source)
{
    return dynamic_cast<Node*>(source);
}

// One row per supported layer key: the list for its objects, the way to get one, and the special
// list it joins as well, if any.
struct Recipe {
    std::string_view layerKey;
    std::string_view listKey;
    Node* (*build)(Object* source);
    // A getter instead of a list, because the registry's setters can swap the list; it is called
    // when an object is added.
    NodeList& (SpriteManager::*extraList)();
};

// Layer keys must differ, since createObj takes the first row that matches.
constexpr Recipe RECIPES[] = {
    {GAME_MAGNET_LAYER_KEY, MAGNETS_KEY, buildFrom<Magnet, MagnetData>, &SpriteManager::getPolarizedObjects},
    {GAME_PROPULSOR_LAYER_KEY, PROPULSORS_KEY, buildFrom<Propulsor, PropulsorDataX>,
     &SpriteManager::getPolarizedObjects},
    {GAME_COIL_LAYER_KEY, COILS_KEY, buildFrom<Coil, CoilData>, &SpriteManager::getPolarizedObjects},
    {ENEMY_LAYER_KEY, ENEMY_KEY, takeAsItIs, &SpriteManager::getEnemies},
    {GAME_MECHAOBJECT_LAYER_KEY, MECHAOBJECT_KEY, takeAsItIs, nullptr},
};

} // namespace

Node* SpriteManager::createObj(Object* nodeOrRecord, std::string_view layerKey)
{
    const Recipe* recipe = std::ranges::find(RECIPES, layerKey, &Recipe::layerKey);
    // Built before a holder is sought, so a wrong source leaves no empty holder behind.
    Node* object = recipe != std::end(RECIPES) ? recipe->build(nodeOrRecord) : nullptr;
    if (!object)
        return nullptr;

    holderFor(layerKey, recipe->listKey)->addGameObj(object);
    if (recipe->extraList)
        (this->*recipe->extraList)().add(object);
    return object;
}

GameObjHolders* SpriteManager::holderFor(std::string_view layerKey, std::string_view listKey)
{
    // A layer that has died or is of another class does not count, and its entry is replaced
    // below.
    if (auto* holder = spriteLayerWithKey<GameObjHolders>(layerKey))
        return holder;

    GameObjHolders* holder = GameObjHolders::create(layerKey);
    // The layer map is weak, so this reference keeps the holder alive until removeAllObjects.
    m_factoryHolders.emplace_back(holder);
    m_layers[std::string(layerKey)] = holder;
    // The registry shares the holder's own list instead of copying it; a list already under this
    // key is replaced.
    m_lists[std::string(listKey)] = &holder->getObjList();
    return holder;
}

} // namespace kivo
