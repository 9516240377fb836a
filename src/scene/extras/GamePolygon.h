#pragma once

#include "frame/NodePauseResume.h"
#include "leveldata/records/PolarizedObjectData.h"

namespace kivo {

/// Stands for a polarized outline in the level. It has neither a picture nor a behaviour.
class Polygon final : public NodePauseResume {
public:
    static Polygon* create(PolygonData* data) { return make<Polygon>(&Polygon::initWithGameData, data); }

    bool initWithGameData(PolygonData* data)
    {
        m_data = data;
        setPosition(data->getPosition());
        buildSelf();
        return init();
    }

    PolygonData* getData() const { return m_data; }
    void setData(PolygonData* data) { m_data = data; }
    /// An outline has no parts to make.
    void buildSelf() {}
    void updatePolygon(float /*dt*/) {}
    /// Nor a picture.
    void draw() override {}

private:
    Ref<PolygonData> m_data;
};

/// Builds a Polygon from each record, lists it in the registry and is its parent.
class GamePolygon final : public NodePauseResume {
public:
    static GamePolygon* create(const Records<PolygonData>& records)
    {
        return make<GamePolygon>(&GamePolygon::initWithArrayData, records);
    }

    bool initWithArrayData(const Records<PolygonData>& records)
    {
        setArrayPolygon(records);
        createPolygonObjects();
        return init();
    }

    Records<PolygonData> getArrayPolygon() const { return m_records; }
    void setArrayPolygon(const Records<PolygonData>& records) { m_records = records; }

    void createPolygonObjects();

private:
    Records<PolygonData> m_records;
};

} // namespace kivo
