#include "objects/fireflies/Fireflies.h"

#include "objects/RunningLevel.h"
#include "objects/fireflies/Firefly.h"
#include "objects/fireflies/RemainingFireflies.h"
#include "progress/GameSaveManager.h"

namespace kivo {

namespace {

constexpr int FEEDING_BOSS_LEVEL = 9;

} // namespace

bool Fireflies::initWithArrayData(const Records<FireflyData>& records)
{
    m_arrayFireflyData = records;
    createFireflyObjects();
    return true;
}

void Fireflies::createFireflyObjects()
{
    running::registry().createArraySpriteWithKey(FIREFLIES_KEY);
    const RemainingFireflies remaining;
    // Those that the boss knocked out of the hero's hands lie where they fell, under the indices of collected ones.
    std::vector<Point> dropped;
    if (running::level() == FEEDING_BOSS_LEVEL && remaining.wasLevelSaved())
        dropped = GameSaveManager::sharedManager()->arrayFirefliesLevelNine();

    SingleLevelFireflyInfo& info = running::fireflyInfo();
    int index = info.getCurrentFireflyIndex();
    for (FireflyData* record : m_arrayFireflyData) {
        if (remaining.contains(index)) {
            info.addFirefly(place(Firefly::create(record)), index);
        } else if (!dropped.empty()) {
            info.addFirefly(place(Firefly::create(dropped.back())), index);
            dropped.pop_back();
        }
        ++index;
    }
    info.setCurrentFireflyIndex(index);
    m_arrayFireflyData.clear();

    // There are too few free indices if the dropped ones came out of enemies. The boss keeps track of the rest.
    for (const Point position : dropped)
        place(Firefly::create(position));
}

Firefly* Fireflies::place(Firefly* firefly)
{
    running::registry().addObj(firefly, FIREFLIES_KEY);
    addChild(firefly);
    return firefly;
}

} // namespace kivo
