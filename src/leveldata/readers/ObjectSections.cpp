/*
 * Reads the exits, the general game objects, the enemies and the fireflies of a level. An entry
 * starts as a blank record at the end of its list, and a function for its kind fills it line by
 * line in the fixed order of the file. Game objects go to one list per kind, while enemies of all
 * kinds share one. Small helpers read the runs of lines that several kinds have in common; a
 * change in one alters the format of every kind that calls it.
 */
#include "frame/Constants.h"
#include "leveldata/readers/SectionParsers.h"

namespace kivo {
namespace {

// These are the type numbers as the level file writes them, so renumbering them would make
// existing levels read wrongly.
enum GameObjectType { WALL = 0, POLYGON_WALL = 1, SIMPLE = 2, CREATURE = 3, FLOWER = 4, CHECKPOINT = 5, ANIMATED = 6 };

void readExit(LineCursor& in, LevelExitData& exit)
{
    in.enter("exit");
    exit.setPosition(in.point("position"));
    exit.settextureName(in.file("image"));
    // Kept as written, while the line before it becomes a path in the assets folder.
    exit.settextureLightName(in.text("lit image"));
    exit.setangle(in.number("angle"));
    // The file holds no size for an exit. Reading one here would swallow the start of the next
    // entry.
    exit.setsize(Size{LEVELEXIT_HARDCODED_WIDTH, LEVELEXIT_HARDCODED_HEIGHT} * LEVELSCALEFACTOR);
}

void readFirefly(LineCursor& in, FireflyData& firefly)
{
    in.enter("firefly");
    firefly.setPosition(in.point("position"));
    // As with exits, the size comes from constants; a firefly takes only the two lines of its
    // position.
    firefly.setsize(Size{FIREFLY_HARDCODED_WIDTH, FIREFLY_HARDCODED_HEIGHT} * LEVELSCALEFACTOR);
}

// The caller says how the alpha line is to be read, since that differs by kind: "1e2" gives a wall
// 1 and a polygon wall 100.
void readAlphaAndFlags(LineCursor& in, LitRecord& object, AlphaLine alpha)
{
    object.setAlpha(readAlpha(in, alpha));
    object.setIsVisible(in.flag("visible flag"));
    object.setToLight(in.flag("lit flag"));
}

void readPlacement(LineCursor& in, LitRecord& object)
{
    object.setPosition(in.point("position"));
    object.setSize(in.size("size"));
    object.setAngle(in.number("angle"));
}

void readWall(LineCursor& in, WallData& wall)
{
    in.enter("wall");
    readAlphaAndFlags(in, wall, AlphaLine::Integer);
    wall.setLightPercent(in.number("light percentage"));
    wall.setTextureName(in.text("image"));
    wall.setTextureLightName(in.text("lit image"));
    readPlacement(in, wall);
}

void readPolygonWall(LineCursor& in, WallPolygonData& wall)
{
    in.enter("polygon wall");
    readAlphaAndFlags(in, wall, AlphaLine::Number);
    wall.setWallType(in.integer("kind"));
    wall.setLightPercent(in.number("light percentage"));
    wall.setTextureName(in.file("image"));
    wall.setTextureLightName(in.text("lit image"));
    // The points stand in for the position and size of a plain wall, so readPlacement doesn't fit
    // here.
    readPoints(in, wall);
    wall.setAngle(in.number("angle"));
}

// Simple objects, creatures and flowers have the same lines and differ only in the reading of
// alpha. The cursor keeps the subject pointer without copying the text, so pass a literal.
void readLitObject(LineCursor& in, const char* subject, KivonatingObjectBaseClass& object, AlphaLine alpha)
{
    in.enter(subject);
    readAlphaAndFlags(in, object, alpha);
    object.setLightPercent(in.number("light percentage"));
    object.setRadiusToLight(in.number("lighting radius"));
    object.setLightRadiusTarget(in.number("light radius"));
    object.setTextureName(in.text("image"));
    object.setTextureLightName(in.text("lit image"));
    readPlacement(in, object);
}

void readCheckpoint(LineCursor& in, CheckpointData& checkpoint)
{
    in.enter("checkpoint");
    checkpoint.setAlpha(in.integer("alpha"));
    checkpoint.setIsVisible(in.flag("visible flag"));
    checkpoint.setTextureName(in.file("image"));
    checkpoint.setPosition(in.point("position"));
    checkpoint.setSize(in.size("size"));
}

void readAnimatedObject(LineCursor& in, AnimatedObjectData& object)
{
    in.enter("animated object");
    object.setAlpha(in.truncated("alpha"));
    object.setIsVisible(in.flag("visible flag"));
    object.setAnimationStaticName(in.text("resting animation"));
    object.setAnimationAnimatedName(in.text("moving animation"));
    object.setPosition(in.point("position"));
    object.setSize(in.size("size"));
    object.setAngle(in.number("angle"));
    object.setNumOfFrameStatic(in.integer("number of resting frames"));
    object.setDurationStatic(in.number("resting duration"));
    object.setNumOfFrameAnimated(in.integer("number of moving frames"));
    object.setDurationAnimated(in.number("moving duration"));
}

// The type line has been taken by the caller, which passes its value on. All four kinds of enemy
// share these lines, but only the basic one has its alpha read as an integer.
void readEnemy(LineCursor& in, int type, EnemyDataBaseClass& enemy)
{
    in.enter("enemy");
    enemy.setType(type);
    readAlphaAndFlags(in, enemy, type == EnemyDataBaseClass::BASIC ? AlphaLine::Integer : AlphaLine::Number);
    enemy.setLightPercent(in.number("light percentage"));
    enemy.setTextureName(in.file("image"));
    enemy.setTextureLightName(in.file("lit image"));
    readPlacement(in, enemy);
    enemy.setIsFlipped(in.flag("flipped flag"));
}

} // namespace

void LevelExitDataParser::read(LineCursor& in)
{
    forEachEntry(in, "exits", [&] { readExit(in, append(m_exits)); });
}

void KivoGameObjectDataParser::read(LineCursor& in)
{
    KivoGameObjectData& all = *m_objects;
    forEachEntry(in, "game objects", [&] {
        switch (in.integer("next type")) {
        case WALL: return readWall(in, append(all.getArrayWalls()));
        case POLYGON_WALL: return readPolygonWall(in, append(all.getArrayPolygonWalls()));
        case SIMPLE: return readLitObject(in, "simple object", append(all.getArraySimpleObject()), AlphaLine::Number);
        case CREATURE: return readLitObject(in, "creature", append(all.getArrayPNJ()), AlphaLine::Integer);
        case FLOWER: return readLitObject(in, "flower", append(all.getArrayFlower()), AlphaLine::Integer);
        case CHECKPOINT: return readCheckpoint(in, append(all.getArrayCheckpoint()));
        case ANIMATED: return readAnimatedObject(in, append(all.getArrayAnimatedObject()));
        }
    });
    // A counted block follows the objects. Passing over it leaves the index at the first line
    // after the section, which parseDataWithCurrentIndex has to return.
    in.skipBlock();
}

void EnemyDataParser::read(LineCursor& in)
{
    using Enemy = EnemyDataBaseClass;
    Records<Enemy>& all = m_enemies->getArrayEnemy();
    forEachEntry(in, "enemies", [&] {
        switch (const int type = in.integer("next type")) {
        case Enemy::BASIC: return readEnemy(in, type, appendNew<EnemyBasicData>(all));
        case Enemy::ARCHER: return readEnemy(in, type, appendNew<EnemyArcherData>(all));
        case Enemy::GLUTTON: return readEnemy(in, type, appendNew<EnemyGluttonData>(all));
        case Enemy::POLARIZED: return readEnemy(in, type, appendNew<EnemyPolarizedData>(all));
        }
    });
}

void FireflyDataParser::read(LineCursor& in)
{
    forEachEntry(in, "fireflies", [&] { readFirefly(in, append(m_fireflies)); });
}

} // namespace kivo
