#pragma once

#include "frame/NodeList.h"

#include <map>
#include <string>

namespace kivo {

class Firefly;

/// The live count of the running level's fireflies. Each firefly has an initial index, the same at every build of the
/// level, and the save keeps the indices of those still loose.
class SingleLevelFireflyInfo final : public Object {
public:
    using FlowerMap = std::map<std::string, Weak<Object>>;

    /// Starts the counts and the list of fireflies afresh; the deposited count and the indices stay.
    bool init() override;
    /// Also gives the firefly its initial index.
    void addFirefly(Firefly* firefly, int index);
    void removeFirefly(Firefly* firefly);
    /// From 0 to 1; 0 in a level without fireflies.
    float percentageFirefliesDeposited() const;

    int getNumFirefliesInLevel() const { return m_numFirefliesInLevel; }
    void setNumFirefliesInLevel(int count) { m_numFirefliesInLevel = count; }
    /// Those that the hero carries now.
    int getNumFirefliesCollected() const { return m_numFirefliesCollected; }
    void setNumFirefliesCollected(int count) { m_numFirefliesCollected = count; }
    int getNumFirefliesDeposited() const { return m_numFirefliesDeposited; }
    void setNumFirefliesDeposited(int count) { m_numFirefliesDeposited = count; }
    /// The next initial index to hand out.
    int getCurrentFireflyIndex() const { return m_currentFireflyIndex; }
    void setCurrentFireflyIndex(int index) { m_currentFireflyIndex = index; }

    NodeList& getArrayFireflies() { return *m_fireflies; }
    void setArrayFireflies(NodeList& fireflies) { m_fireflies = &fireflies; }
    std::vector<int> getArrayFireflyIndex() const { return m_fireflyIndices; }
    void setArrayFireflyIndex(std::vector<int> indices) { m_fireflyIndices = std::move(indices); }
    FlowerMap getDictionaryFlower() const { return m_flowers; }
    void setDictionaryFlower(FlowerMap flowers) { m_flowers = std::move(flowers); }

private:
    int m_numFirefliesInLevel = 0;
    int m_numFirefliesCollected = 0;
    int m_numFirefliesDeposited = 0;
    int m_currentFireflyIndex = 0;
    Ref<NodeList> m_fireflies = makeRef<NodeList>();
    std::vector<int> m_fireflyIndices;
    FlowerMap m_flowers;
};

} // namespace kivo
