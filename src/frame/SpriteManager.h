#pragma once

#include "engine/core/Shared.h"
#include "frame/Constants.h"
#include "frame/NodeList.h"

#include <map>
#include <string>
#include <string_view>

namespace kivo {

class GameLayer;
class GameLightings;
class GameObjHolders;
class Hero;
class LightningLayer;
class PointObject;

/// The registry through which the objects of a level find each other. The level build fills it and the loading screen
/// empties it. Objects belong to their parents: whatever dies is gone from every list and pointer here.
class SpriteManager final {
public:
    static SpriteManager* sharedInstance() { return &sharedInstanceOf<SpriteManager>(); }

    int getLevelNum() const { return m_levelNum; }
    void setLevelNum(int level) { m_levelNum = level; }
    /// The hero is held until `removeAllObjects`.
    Hero* getKivo() const { return m_kivo; }
    void setKivo(Ref<Hero> hero) { m_kivo = std::move(hero); }
    GameLayer* getGameLayer() const { return m_gameLayer; }
    void setGameLayer(Weak<GameLayer> layer) { m_gameLayer = std::move(layer); }
    LightningLayer* getLightningLayer() const { return m_lightningLayer; }
    void setLightningLayer(Weak<LightningLayer> layer) { m_lightningLayer = std::move(layer); }
    Node* getLightLayer() const { return m_lightLayer; }
    void setLightLayer(Node* layer) { m_lightLayer = layer; }
    GameLightings* getLightings() const { return m_lightings; }
    void setLightings(Weak<GameLightings> lightings) { m_lightings = std::move(lightings); }

    // Object lists by key

    /// `for (Flower* flower : registry->all<Flower>(FLOWERS_KEY))`
    template <class T>
    NodeList::Walk<T> all(std::string_view key)
    {
        return arraySpriteWithKey(key).as<T>();
    }
    /// Null if the list is empty or starts with something else.
    template <class T>
    T* first(std::string_view key)
    {
        return arraySpriteWithKey(key).first<T>();
    }

    /// A key without a list gives an empty one that is not registered.
    NodeList& arraySpriteWithKey(std::string_view key);
    /// A key without a list gets one.
    NodeList& createArraySpriteWithKey(std::string_view key);
    /// A list keeps no empty places, so the size asked for has nothing to reserve.
    NodeList& createArraySpriteWithKey(std::string_view key, int /*size*/) { return createArraySpriteWithKey(key); }
    NodeList& getListWithKey(std::string_view key) { return createArraySpriteWithKey(key); }
    void addObj(Node* node, std::string_view key) { getListWithKey(key).add(node); }
    void removeObj(const Node* node, std::string_view key) { getListWithKey(key).remove(node); }
    void removeAllSpriteInArrayWithKey(std::string_view key) { arraySpriteWithKey(key).clear(); }
    /// Forgets every list, whatever the key.
    void removeArraySpriteWithKey(std::string_view /*key*/) { m_lists.clear(); }
    void removeSpriteFromArrayWithSprite(const Node* /*node*/, std::string_view /*key*/) {}
    const auto& getDictionaryOfArraySprites() const { return m_lists; }

    /// Takes a node off every list, those for the deferred start and for culling included. Its parent keeps it.
    void removeFromAllLists(const Node* node);

    // Layers by key

    /// A key that has a layer keeps it.
    void createSpriteLayer(Node* layer, std::string_view key);
    /// Null if there is none, or it is no T.
    template <class T = Node>
    T* spriteLayerWithKey(std::string_view key) const
    {
        return dynamic_cast<T*>(findLayer(key));
    }
    void removeSpriteLayerWithKey(std::string_view key);

    // Special lists

    /// Magnets, coils and cannons in order of creation.
    NodeList& getPolarizedObjects() { return *m_polarizedObjects; }
    void setPolarizedObjects(NodeList& list) { m_polarizedObjects = &list; }
    NodeList& getEnemies() { return *m_enemies; }
    void setEnemies(NodeList& list) { m_enemies = &list; }
    std::vector<Ref<PointObject>>& getParallaxedObjects() { return m_parallaxedObjects; }
    void setParallaxedObjects(std::vector<Ref<PointObject>> objects) { m_parallaxedObjects = std::move(objects); }

    /// The nodes that the level scene hides while they are far from the view.
    NodeList& getArrayObjectCullingList() { return *m_cullingList; }
    void setArrayObjectCullingList(NodeList& list) { m_cullingList = &list; }
    void addObjectToCullingList(Node* node) { m_cullingList->add(node); }
    void addObjectToCullingListWithArray(const NodeList& list);

    /// The deferred start: registered nodes begin their updates, in order, once the first view has loaded.
    void registerNodeForUpdate(Node* node) { m_updateList.add(node); }
    void unregisterNodeForUpdate(const Node* node) { m_updateList.removeFirstOccurrence(node); }
    void executeScheduleUpdate();

    /// For pausable nodes and layers. One that dies need not unregister.
    void registerNodeForForceCleanup(Node* node) { m_cleanupList.add(node); }
    void unregisterNodeForForceCleanup(const Node* node) { m_cleanupList.removeFirstOccurrence(node); }
    void executeForceCleanup();

    /// The factory: makes a magnet, coil or cannon of its record, or takes an enemy or a mechanical object as it is,
    /// and puts it into the holder and the lists that go with the layer key. Gives the object; null for another key.
    Node* createObj(Object* nodeOrRecord, std::string_view layerKey);

    void removeAllObjects();

private:
    std::array<NodeList*, 5> specialLists();
    Node* findLayer(std::string_view key) const;
    GameObjHolders* holderFor(std::string_view layerKey, std::string_view listKey);

    int m_levelNum = 0;
    Weak<GameLayer> m_gameLayer;
    Weak<LightningLayer> m_lightningLayer;
    Weak<Node> m_lightLayer;
    Weak<GameLightings> m_lightings;

    std::map<std::string, Ref<NodeList>, std::less<>> m_lists;
    std::map<std::string, Weak<Node>, std::less<>> m_layers;
    NodeList m_unregistered;
    NodeList m_updateList;
    NodeList m_cleanupList;
    Ref<NodeList> m_polarizedObjects = makeRef<NodeList>();
    Ref<NodeList> m_enemies = makeRef<NodeList>();
    Ref<NodeList> m_cullingList = makeRef<NodeList>();
    std::vector<Ref<PointObject>> m_parallaxedObjects;

    /// The holders that the factory made; the level may never adopt one.
    std::vector<Ref<Node>> m_factoryHolders;
    Ref<Hero> m_kivo;
};

} // namespace kivo
