/*
 * Looks up, fills and empties the lists and layers of a level. Layers are held weakly and lists by
 * reference, so a lookup has to allow for a layer that has died. Removal and the final clearing go
 * over the keyed lists first and then over the special ones.
 */
#include "frame/SpriteManager.h"

#include "frame/ForceCleanable.h"

namespace kivo {

NodeList& SpriteManager::arraySpriteWithKey(std::string_view key)
{
    if (const auto found = m_lists.find(key); found != m_lists.end())
        return *found->second;
    // Emptied at each such lookup, so nothing added to it earlier shows up under another missing
    // key.
    m_unregistered.clear();
    return m_unregistered;
}

NodeList& SpriteManager::createArraySpriteWithKey(std::string_view key)
{
    auto found = m_lists.find(key);
    if (found == m_lists.end())
        found = m_lists.emplace(key, makeRef<NodeList>()).first;
    return *found->second;
}

void SpriteManager::removeFromAllLists(const Node* node)
{
    for (const auto& [key, list] : m_lists)
        list->remove(node);
    for (NodeList* list : specialLists())
        list->remove(node);
}

void SpriteManager::createSpriteLayer(Node* layer, std::string_view key)
{
    // A layer that has died counts as absent, so its key can be taken again without a removal.
    if (!findLayer(key))
        m_layers[std::string(key)] = layer;
}

Node* SpriteManager::findLayer(std::string_view key) const
{
    const auto found = m_layers.find(key);
    return found == m_layers.end() ? nullptr : found->second.get();
}

void SpriteManager::removeSpriteLayerWithKey(std::string_view key)
{
    m_layers.erase(std::string(key));
}

void SpriteManager::addObjectToCullingListWithArray(const NodeList& list)
{
    // The list must not be the culling list itself: the walk also reaches added nodes and would
    // not end.
    for (Node* node : list.as())
        addObjectToCullingList(node);
}

void SpriteManager::executeScheduleUpdate()
{
    for (Node* node : m_updateList.as())
        node->scheduleUpdate();
}

void SpriteManager::executeForceCleanup()
{
    for (ForceCleanable* container : m_cleanupList.as<ForceCleanable>())
        container->forceCleanup();
    m_cleanupList.clear();
}

void SpriteManager::removeAllObjects()
{
    // Emptied before they are dropped, because a list that a holder also references outlives its
    // entry here.
    for (const auto& [key, list] : m_lists)
        list->clear();
    m_lists.clear();
    m_layers.clear();
    for (NodeList* list : specialLists())
        list->clear();
    m_parallaxedObjects.clear();
    m_gameLayer = nullptr;

    // Last, because what dies here may look at the registry.
    std::exchange(m_factoryHolders, {}).clear();
    // The hero goes after the holders, so that objects dying with them can still reach it.
    m_kivo = nullptr;
}

std::array<NodeList*, 5> SpriteManager::specialLists()
{
    return {&m_updateList, &m_cleanupList, m_polarizedObjects, m_enemies, m_cullingList};
}

} // namespace kivo
