/*
 * Reads the polarized objects of a level: magnets, coils, polygons, cannons and bridges. The type
 * number picks a list, and the element type of that list picks the readObject overload, which
 * takes the lines peculiar to the kind before the shared ones. Finished objects are also entered
 * in a common list, which thus keeps the order of the file across the kinds.
 */
#include "leveldata/readers/SectionParsers.h"

namespace kivo {
namespace {

enum PolarizedType { MAGNET = 0, COIL = 1, POLYGON = 2, CANNON = 3, BRIDGE = 4 };

void readPolarityAndPlace(LineCursor& in, SinglePolarizedObjectBaseClass& object, AlphaLine alpha)
{
    object.setAlpha(readAlpha(in, alpha));
    object.setPolarity(in.number("polarity"));
    object.setPolarityFactor(in.scaled("strength"));
    object.setPosition(in.point("position"));
    object.setIsVisible(in.flag("visible flag"));
    object.setIsActivable(in.flag("activable flag"));
    object.setIsPolarityTimed(in.flag("timed flag"));
    object.setIsToLight(in.flag("lit flag"));
}

// Both durations and the offset are in the file even when the timed flag is off, so they are read
// without looking at it.
void readTimer(LineCursor& in, SinglePolarizedObjectBaseClass& object)
{
    object.setPolarityOnDuration(in.number("time on"));
    object.setPolarityOffDuration(in.number("time off"));
    object.setPolarityDecal(in.number("timer offset"));
}

void readLooks(LineCursor& in, SinglePolarizedObjectBaseClass& object)
{
    object.setTextureName(in.file("image"));
    object.setTextureLightName(in.file("lit image"));
    object.setAngle(in.number("angle"));
}

/// How every kind but the magnet ends.
void readTail(LineCursor& in, SinglePolarizedObjectBaseClass& object, AlphaLine alpha = AlphaLine::Integer)
{
    readPolarityAndPlace(in, object, alpha);
    readTimer(in, object);
    object.setLightPercent(in.number("light percentage"));
    readLooks(in, object);
}

void readObject(LineCursor& in, MagnetData& magnet)
{
    in.enter("magnet");
    magnet.setMagnetType(in.integer("kind"));
    magnet.setRadiusMinimum(in.scaled("minimum radius"));
    magnet.attractionRadius = in.scaled("attraction radius");
    magnet.setOrbitRadius(in.scaled("orbit radius"));
    magnet.setOrbitSpeed(in.scaled("orbit speed"));
    magnet.setOrbitDynamic(in.flag("dynamic orbit flag"));
    magnet.setOrbitForceTangent(in.scaled("tangent force"));
    magnet.setOrbitForceRepulsion(in.scaled("repulsion force"));
    readPolarityAndPlace(in, magnet, AlphaLine::Integer);
    // A magnet has its light percentage ahead of the timer, the reverse of readTail, so it can't
    // share that function.
    magnet.setLightPercent(in.number("light percentage"));
    readTimer(in, magnet);
    readLooks(in, magnet);
}

void readObject(LineCursor& in, CoilData& coil)
{
    in.enter("coil");
    coil.setRadius(in.scaled("radius"));
    coil.setSpeed(in.scaled("speed"));
    coil.setIsClosed(in.flag("closed flag"));
    readPoints(in, coil);
    readTail(in, coil);
}

void readObject(LineCursor& in, PolygonData& polygon)
{
    in.enter("polarized polygon");
    // Not multiplied by the level scale, unlike the radius of a coil or a bridge.
    polygon.setRadius(in.number("radius"));
    readPoints(in, polygon);
    readTail(in, polygon);
}

void readObject(LineCursor& in, PropulsorDataX& cannon)
{
    in.enter("cannon");
    // Stored as the radius but read as a plain number, without the level scale.
    cannon.setRadius(in.number("turning rate"));
    cannon.setRadiusControl(in.scaled("capture radius"));
    cannon.setPropulsion(in.scaled("propulsion"));
    readTail(in, cannon);
}

void readObject(LineCursor& in, BridgeData& bridge)
{
    in.enter("bridge");
    bridge.setRadius(in.scaled("radius"));
    // Only a bridge has its alpha read as any number: "1e2" is 100 here and 1 for the other kinds.
    readTail(in, bridge, AlphaLine::Number);
}

} // namespace

void PolarizedObjectDataParser::read(LineCursor& in)
{
    const auto readInto = [&](auto& list) {
        auto& object = append(list);
        readObject(in, object);
        // append gave a reference to the record itself, not to a slot in the list, so it stays
        // good as the list grows. An object gets here only after its last line; if the file ends
        // sooner, it is in the list of its kind alone.
        m_objects->getListOfAll().emplace_back(&object);
    };
    forEachEntry(in, "polarized objects", [&] {
        switch (in.integer("next type")) {
        case MAGNET: return readInto(m_objects->getArrayMagnet());
        case COIL: return readInto(m_objects->getArrayCoil());
        case POLYGON: return readInto(m_objects->getArrayPolygon());
        case CANNON: return readInto(m_objects->getArrayPropulsor());
        case BRIDGE: return readInto(m_objects->getArrayBridge());
        }
    });
}

} // namespace kivo
