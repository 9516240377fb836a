#pragma once

#include "frame/NodePauseResume.h"
#include "leveldata/records/FireflyData.h"

namespace kivo {

class Firefly;

/// Builds, and is the parent of, the fireflies of the level file that have not been collected yet.
class Fireflies final : public NodePauseResume {
public:
    static Fireflies* create(const Records<FireflyData>& records)
    {
        return make<Fireflies>(&Fireflies::initWithArrayData, records);
    }

    bool initWithArrayData(const Records<FireflyData>& records);

    const Records<FireflyData>& getArrayFireflyData() const { return m_arrayFireflyData; }
    void setArrayFireflyData(Records<FireflyData> records) { m_arrayFireflyData = std::move(records); }

private:
    void createFireflyObjects();
    Firefly* place(Firefly* firefly);

    Records<FireflyData> m_arrayFireflyData;
};

} // namespace kivo
