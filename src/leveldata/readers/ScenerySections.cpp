/*
 * Reads the backgrounds, particle emitters and wind of a level, and passes over its lighted
 * objects. Backgrounds and emitters add one record per entry to a list; the wind has no count and
 * fills a single record. Positions, sizes and the wind's values are multiplied by the level scale,
 * while depths, texture coordinates and parallax factors are taken as written.
 */
#include "frame/ResourceUtil.h"
#include "leveldata/readers/SectionParsers.h"

namespace kivo {
namespace {

// Cuts at the first blank: "sky.png 2" gives "sky.png", and a line that starts with a blank gives
// an empty name.
std::string firstWord(const std::string& line)
{
    return line.substr(0, line.find_first_of(" \t\n\v\f\r"));
}

void readBackground(LineCursor& in, BackgroundData& layer)
{
    in.enter("background");
    layer.setPosition(in.point("position"));
    layer.setzPosition(in.number("depth"));
    layer.setSize(in.size("size"));
    // Braces fix the order of the two reads, left to right; as plain function arguments they could
    // run in either order.
    layer.setMoveFactor({in.number("parallax factor"), in.number("parallax factor")});
    layer.setUVw(in.number("texture coordinates"));
    layer.setUVx(in.number("texture coordinates"));
    layer.setUVy(in.number("texture coordinates"));
    layer.setUVz(in.number("texture coordinates"));
    layer.setPriority(in.integer("priority"));
    layer.setAlpha(in.truncated("alpha"));
    layer.setBackgroundName(ResourceUtil::getFile(firstWord(in.text("image"))));
}

void readEmitter(LineCursor& in, ParticleData& emitter)
{
    in.enter("particle emitter");
    emitter.setparticles(in.integer("number of particles"));
    emitter.settextureName(in.text("image"));
    emitter.setzCoords(in.number("depth"));
    emitter.setpriority(in.integer("priority"));
    emitter.setsize(in.size("size"));
    emitter.setalpha(in.integer("alpha"));
    emitter.setspeed(in.number("speed"));
    emitter.setspeedBias(in.number("speed bias"));
    emitter.setrotationSpeed(in.scaled("rotation speed"));
    emitter.setrotationSpeedBias(in.number("rotation speed bias"));
}

} // namespace

void BackgroundDataParser::read(LineCursor& in)
{
    forEachEntry(in, "backgrounds", [&] { readBackground(in, append(m_backgrounds)); });
    // Follows the last layer and is read even if the count was 0.
    m_highlightName = in.text("highlight image");
}

void BackgroundDataParser::removeAllData()
{
    removeAllObjectInBackgroundLevelData();
    removeAllObjectInBackgroundWorldData();
}

void LightedObjectsParser::read(LineCursor& in)
{
    forEachEntry(in, "lighted objects", [&] { in.skipBlock(); });
}

void ParticleDataParser::read(LineCursor& in)
{
    forEachEntry(in, "particle emitters", [&] { readEmitter(in, append(m_emitters)); });
}

void WindDataParser::read(LineCursor& in)
{
    in.enter("wind");
    m_wind->setforceMin(in.scaled("least force"));
    m_wind->setforceMax(in.scaled("greatest force"));
    m_wind->setspeedMin(in.scaled("least speed"));
    m_wind->setspeedMax(in.scaled("greatest speed"));
}

} // namespace kivo
