#pragma once

#include "leveldata/records/CoilData.h"
#include "leveldata/records/MagnetData.h"
#include "leveldata/records/PropulsorDataX.h"

namespace kivo {

/// A polarized outline. It is read and kept, but no object is built from it.
class PolygonData final : public SinglePolarizedObjectBaseClass, public PointChain {
public:
    static PolygonData* create() { return make<PolygonData>(); }

    float getRadius() const { return m_radius; }
    void setRadius(float radius) { m_radius = radius; }

    void resetValues() override;

private:
    float m_radius = 0;
};

/// A polarized bridge. It is read and kept, but no object is built from it.
class BridgeData final : public SinglePolarizedObjectBaseClass {
public:
    static BridgeData* create() { return make<BridgeData>(); }

    float getRadius() const { return m_radius; }
    void setRadius(float radius) { m_radius = radius; }

    void resetValues() override { m_radius = 0; }

private:
    float m_radius = 0;
};

/// The polarized objects of a level, by kind.
class PolarizedObjectData final : public LevelRecord {
public:
    static PolarizedObjectData* create() { return make<PolarizedObjectData>(); }

    Records<MagnetData>& getArrayMagnet() { return m_arrayMagnet; }
    void setArrayMagnet(Records<MagnetData> records) { m_arrayMagnet = std::move(records); }
    Records<CoilData>& getArrayCoil() { return m_arrayCoil; }
    void setArrayCoil(Records<CoilData> records) { m_arrayCoil = std::move(records); }
    Records<PolygonData>& getArrayPolygon() { return m_arrayPolygon; }
    void setArrayPolygon(Records<PolygonData> records) { m_arrayPolygon = std::move(records); }
    Records<PropulsorDataX>& getArrayPropulsor() { return m_arrayPropulsor; }
    void setArrayPropulsor(Records<PropulsorDataX> records) { m_arrayPropulsor = std::move(records); }
    Records<BridgeData>& getArrayBridge() { return m_arrayBridge; }
    void setArrayBridge(Records<BridgeData> records) { m_arrayBridge = std::move(records); }
    /// Every kind, in the order of the file.
    Records<SinglePolarizedObjectBaseClass>& getListOfAll() { return m_listOfAll; }
    void setListOfAll(Records<SinglePolarizedObjectBaseClass> records) { m_listOfAll = std::move(records); }

    void resetValues() override { *this = {}; }

private:
    Records<MagnetData> m_arrayMagnet;
    Records<CoilData> m_arrayCoil;
    Records<PolygonData> m_arrayPolygon;
    Records<PropulsorDataX> m_arrayPropulsor;
    Records<BridgeData> m_arrayBridge;
    Records<SinglePolarizedObjectBaseClass> m_listOfAll;
};

} // namespace kivo
