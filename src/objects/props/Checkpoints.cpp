/*
 * Makes a post for each record, in the file's order, and puts it both in the registry's list and
 * under this node. The saved game names a post by its index in that order. Afterwards the lights
 * are collected through the registry, while cleanup goes through the children.
 */
#include "objects/props/Checkpoints.h"

#include "objects/RunningLevel.h"
#include "objects/props/Checkpoint.h"
#include "progress/GameSaveManager.h"
#include "scene/lighting/CLight.h"

namespace kivo {

namespace {

/// The chase is always run from its start.
constexpr int CHASE_LEVEL = 4;

} // namespace

Checkpoints* Checkpoints::create(const Records<CheckpointData>& records)
{
    return make<Checkpoints>(&Checkpoints::initWithArrayData, records);
}

bool Checkpoints::initWithArrayData(const Records<CheckpointData>& records)
{
    m_arrayCheckPointData = records;
    createCheckpointObjects();
    running::registry().registerNodeForForceCleanup(this);
    return true;
}

void Checkpoints::createCheckpointObjects()
{
    NodeList& checkpoints = running::registry().createArraySpriteWithKey(CHECKPOINT_KEY);
    for (CheckpointData* record : m_arrayCheckPointData) {
        Checkpoint* checkpoint = make<Checkpoint>(&Checkpoint::initWithGameData, record);
        checkpoints.add(checkpoint);
        addChild(checkpoint);
    }

    const int level = running::level();
    auto* saved = checkpoints.at<Checkpoint>(GameSaveManager::sharedManager()->currentCheckpointIndexForLevel(level));
    // The saved index may match no post, hence the null check. The post is lit without sparks,
    // because the hero is not passing it now.
    if (saved && level != CHASE_LEVEL)
        saved->setOn(true, false);
}

std::vector<Ref<CLight>> Checkpoints::getLightList() const
{
    std::vector<Ref<CLight>> lights;
    // The posts do not add their lights to the scene tree, so code that needs the lights can
    // gather them here.
    for (const Checkpoint* checkpoint : running::registry().all<Checkpoint>(CHECKPOINT_KEY))
        lights.emplace_back(checkpoint->getLight());
    return lights;
}

void Checkpoints::forceCleanup()
{
    // The posts are emptied first, while they can still be reached as children of this node.
    for (Node* checkpoint : getChildren())
        checkpoint->removeAllChildrenWithCleanup(false);
    removeAllChildrenWithCleanup(false);
}

} // namespace kivo
