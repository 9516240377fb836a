/*
 * Declares the node that owns a level's checkpoints and keeps the records they were built from.
 */
#pragma once

#include "frame/NodePauseResume.h"
#include "leveldata/records/CheckpointData.h"

namespace kivo {

class CLight;

/// Builds the checkpoints of the level file and relights the saved one.
class Checkpoints final : public NodePauseResume {
public:
    static Checkpoints* create(const Records<CheckpointData>& records);

    bool initWithArrayData(const Records<CheckpointData>& records);

    // The references are shared with the posts, so switching a post changes the light in the
    // returned list too.
    std::vector<Ref<CLight>> getLightList() const;
    void forceCleanup() override;

    const Records<CheckpointData>& getArrayCheckPointData() const { return m_arrayCheckPointData; }
    // Replaces the stored records; posts already built stay as they are.
    void setArrayCheckPointData(Records<CheckpointData> records) { m_arrayCheckPointData = std::move(records); }

private:
    void createCheckpointObjects();

    Records<CheckpointData> m_arrayCheckPointData;
};

} // namespace kivo
