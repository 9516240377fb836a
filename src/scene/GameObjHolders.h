#pragma once

#include "frame/NodeList.h"
#include "frame/NodePauseResume.h"

#include <string>
#include <string_view>

namespace kivo {

/// The tags of the magnet holder's batches.
inline constexpr int MAGNET_SPRITEBATCH1_KEY = 4001;
inline constexpr int MAGNET_SPRITEBATCH2_KEY = 4002;
inline constexpr int MAGNET_SPRITEBATCH3_KEY = 4003;

/// The parent of all the objects of one kind. The magnets' holder also has the batches for their three rings.
class GameObjHolders final : public NodePauseResume {
public:
    static GameObjHolders* create(std::string_view key)
    {
        return make<GameObjHolders>(&GameObjHolders::initWithKey, key);
    }

    bool initWithKey(std::string_view key);

    const std::string& getKey() const { return m_key; }
    void setKey(std::string_view key) { m_key = key; }
    NodeList& getObjList() { return *m_objList; }
    void setObjList(NodeList& list) { m_objList = &list; }
    /// An object that already has a parent is only listed.
    void addGameObj(Node* object);

private:
    void addMagnetBatches();

    std::string m_key;
    Ref<NodeList> m_objList = makeRef<NodeList>();
};

} // namespace kivo
