// Reaches up to the fireflies, for their initial index.

#include "progress/SingleLevelFireflyInfo.h"

#include "objects/fireflies/Firefly.h"

#include <algorithm>

namespace kivo {

bool SingleLevelFireflyInfo::init()
{
    m_numFirefliesInLevel = 0;
    m_numFirefliesCollected = 0;
    m_currentFireflyIndex = 0;
    m_fireflies = makeRef<NodeList>();
    return true;
}

void SingleLevelFireflyInfo::addFirefly(Firefly* firefly, int index)
{
    firefly->setinitialIndex(index);
    m_fireflies->add(firefly);
    m_fireflyIndices.push_back(index);
}

void SingleLevelFireflyInfo::removeFirefly(Firefly* firefly)
{
    m_fireflies->removeFirstOccurrence(firefly);
    const auto index = std::ranges::find(m_fireflyIndices, firefly->getinitialIndex());
    if (index != m_fireflyIndices.end())
        m_fireflyIndices.erase(index);
}

float SingleLevelFireflyInfo::percentageFirefliesDeposited() const
{
    if (m_numFirefliesInLevel == 0)
        return 0;
    return static_cast<float>(m_numFirefliesDeposited) / static_cast<float>(m_numFirefliesInLevel);
}

} // namespace kivo
