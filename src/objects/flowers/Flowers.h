/*
 * Holds the flower records just long enough to build from them: `create` runs the setup at once,
 * and the flowers then live on as children and in the registry.
 */
#pragma once

#include "frame/NodePauseResume.h"
#include "leveldata/records/FlowerData.h"

namespace kivo {

class CLight;

/// Builds the level's flowers with their saved counts, and opens the exit if those already suffice.
class Flowers final : public NodePauseResume {
public:
    static Flowers* create(const Records<FlowerData>& records)
    {
        return make<Flowers>(&Flowers::initWithArrayData, records);
    }

    bool initWithArrayData(const Records<FlowerData>& records);

    // Read from the registry, in its order, not from the children.
    std::vector<Ref<CLight>> getLightList() const;
    void forceCleanup() override;

    // Empty once the flowers are built.
    const Records<FlowerData>& getArrayFlowerData() const { return m_arrayFlowerData; }
    void setArrayFlowerData(Records<FlowerData> records) { m_arrayFlowerData = std::move(records); }
    int getNumberOfFlowersOpen() const { return m_numberOfFlowersOpen; }
    void setNumberOfFlowersOpen(int number) { m_numberOfFlowersOpen = number; }

private:
    void createFlowerObjects();

    Records<FlowerData> m_arrayFlowerData;
    int m_numberOfFlowersOpen = 0;
};

} // namespace kivo
