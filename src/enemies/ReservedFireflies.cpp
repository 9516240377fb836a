#include "enemies/ReservedFireflies.h"

#include "engine/actions/Actions.h"
#include "objects/RunningLevel.h"
#include "objects/fireflies/Firefly.h"
#include "objects/fireflies/RemainingFireflies.h"
#include "progress/SingleLevelFireflyInfo.h"

namespace kivo {

namespace {

/// However many fireflies it has, a holder uses this many indices. Saved games count on it.
constexpr int INDICES_PER_HOLDER = 3;
constexpr float FLIGHT_TIME = 0.5f;

/// The end of a released firefly's flight: from now on it can be collected.
void onCallFuncND(Firefly* firefly)
{
    running::registry().addObj(firefly, FIREFLIES_KEY);
}

} // namespace

void ReservedFireflies::reserve(int count)
{
    SingleLevelFireflyInfo& info = running::fireflyInfo();
    const RemainingFireflies remaining;
    const int first = info.getCurrentFireflyIndex();
    for (int index = first; index < first + count; ++index) {
        if (remaining.contains(index))
            info.addFirefly(m_fireflies.emplace_back(Firefly::create(Point{})), index);
    }
    info.setCurrentFireflyIndex(first + INDICES_PER_HOLDER);
}

void ReservedFireflies::release(Point origin, bool animated)
{
    Node* layer = running::registry().spriteLayerWithKey(FIREFLIES_LAYER_KEY);
    if (!layer)
        return;

    for (std::size_t place = 0; place < m_fireflies.size(); ++place) {
        Firefly* firefly = m_fireflies[place];
        const Point goal = origin + FIREFLY_POINT_SPAWN_FROM_ENEMY.at(place);
        firefly->setPosition(animated ? origin : goal);
        layer->addChild(firefly);
        if (animated)
            firefly->runAction(
                act::sequence({act::moveTo(FLIGHT_TIME, goal), act::call([firefly] { onCallFuncND(firefly); })}));
        else
            onCallFuncND(firefly);
    }
    m_fireflies.clear();
}

} // namespace kivo
