/*
 * Turns the flower records into nodes in the registry and the scene tree, then puts the level back
 * as it was saved. The order matters: flowers are built and lit first, their deposits are added up
 * and published, and only then can the exit be decided.
 */
#include "objects/flowers/Flowers.h"

#include "objects/RunningLevel.h"
#include "objects/exits/LevelExit.h"
#include "objects/flowers/Flower.h"
#include "progress/GameSaveManager.h"
#include "scene/lighting/CLight.h"

namespace kivo {

namespace {

// On the last level this may also close the exit; elsewhere it only ever opens it.
void restoreExit(bool allFlowersLit)
{
    LevelExit* exit = running::firstExit();
    if (!exit)
        return;
    if (running::level() == NUM_LEVELS)
        exit->setOpen(allFlowersLit, false);
    else if (Flower::areEnoughFirefliesDeposited())
        exit->setOpen(true, false);
}

} // namespace

bool Flowers::initWithArrayData(const Records<FlowerData>& records)
{
    m_arrayFlowerData = records;
    createFlowerObjects();
    running::registry().registerNodeForForceCleanup(this);
    return true;
}

void Flowers::createFlowerObjects()
{
    NodeList& flowers = running::registry().createArraySpriteWithKey(FLOWERS_KEY);
    auto savedCounts =
        GameSaveManager::sharedManager()->dictionaryFlowerIndexAndFireflyNumberFromSlot(SAVE_SLOT, running::level());

    int index = 0;
    int deposited = 0;
    // Stays true when there are no records.
    bool allLit = true;
    for (FlowerData* record : m_arrayFlowerData) {
        Flower* flower = Flower::create(record, savedCounts[std::to_string(index)], index);
        // Restoring the count told nobody, so a full flower is lit here, without the celebration.
        if (flower->getFireflyCarrier()->isFull())
            flower->setOn(true, false);
        flowers.add(flower);
        addChild(flower);
        deposited += flower->getFireflyCarrier()->getnumberOfFireflies();
        allLit = allLit && flower->getIsSwitchedOn();
        ++index;
    }
    m_arrayFlowerData.clear();

    running::fireflyInfo().setNumFirefliesDeposited(deposited);
    restoreExit(allLit);
}

std::vector<Ref<CLight>> Flowers::getLightList() const
{
    std::vector<Ref<CLight>> lights;
    for (const Flower* flower : running::registry().all<Flower>(FLOWERS_KEY))
        lights.emplace_back(flower->getLight());
    return lights;
}

void Flowers::forceCleanup()
{
    // Strips the flowers first, which leaves the second call only the flowers themselves to clean
    // up.
    for (Node* flower : getChildren())
        flower->removeAllChildrenWithCleanup(false);
    removeAllChildrenWithCleanup(true);
}

} // namespace kivo
