#pragma once

#include "frame/NodePauseResume.h"
#include "leveldata/records/PNJData.h"

namespace kivo {

class SinglePNJ;

/// Builds a level's friendly creatures: level 1's from its file, the others' from a table.
class PNJs final : public NodePauseResume {
public:
    static PNJs* create(const Records<PNJData>& records) { return make<PNJs>(&PNJs::initWithArrayData, records); }

    bool initWithArrayData(const Records<PNJData>& records);
    void createPNJObjects();

    const Records<PNJData>& getArrayPNJData() const { return m_arrayPNJData; }
    void setArrayPNJData(Records<PNJData> records) { m_arrayPNJData = std::move(records); }

private:
    void createVillagers();
    void createHiddenCreatures(int level);
    SinglePNJ* addCreature(PNJData* data);

    Records<PNJData> m_arrayPNJData;
};

} // namespace kivo
