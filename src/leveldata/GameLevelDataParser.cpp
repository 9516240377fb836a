/*
 * Reads a level's text file from front to back, then its grid file, and fills a GameLevelData.
 * initWithLevelNumber has to come first, as it makes that object and stores the number that names
 * the files. The header is read line by line, and each section reader then starts at the index
 * where the one before it stopped. A line that is not there arrives as a MissingLine exception,
 * which readRecords turns into a false result.
 */
#include "leveldata/GameLevelDataParser.h"

#include "engine/core/Files.h"
#include "engine/core/Log.h"
#include "frame/Constants.h"
#include "frame/ResourceUtil.h"
#include "frame/SpriteManager.h"
#include "leveldata/readers/GridBackgroundDataParser.h"
#include "leveldata/readers/SectionParsers.h"

namespace kivo {
namespace {

/// Makes the files' gravity feel right.
constexpr float FIXCOEFF_GRAVITY = 2.5f;

// The calls follow the order of the lines and cannot be rearranged. Where a label appears twice, x
// comes first and y second.
void readHeader(LineCursor& in, GameLevelInfo& info)
{
    in.enter("level");
    info.setWorldContentIndex(in.integer("world index"));
    info.setLevelContentIndex(in.integer("index"));
    info.setLevelWidth(in.scaledInteger("width"));
    info.setLevelHeight(in.scaledInteger("height"));
    info.setCameraXMin(in.scaled("left camera limit"));
    info.setCameraXMax(in.scaled("right camera limit"));
    info.setCameraYMin(in.scaled("lower camera limit"));
    info.setCameraYMax(in.scaled("upper camera limit"));
    info.setKivoInitialPositionX(in.scaled("start position"));
    info.setKivoInitialPositionY(in.scaled("start position"));
    // Gravity takes the factor 2.5 on top of the level scale, so a 4 in the file counts as 10
    // before that scale.
    info.setGravityX(in.number("gravity", LEVELSCALEFACTOR * FIXCOEFF_GRAVITY));
    info.setGravityY(in.number("gravity", LEVELSCALEFACTOR * FIXCOEFF_GRAVITY));
    info.setBounces(in.flag("bounce flag"));
    info.setLevelName(in.text("name"));
}

/// Runs section readers one after another, each from where the last one stopped.
struct SectionWalk {
    Lines lines;
    // The line at which the next section begins; each call of next moves it on.
    std::size_t index;

    // Every call uses up one section, so leaving one out or swapping two would start the later
    // readers on the wrong lines. The parser is returned so that the caller can take its records.
    template <class Parser>
    Parser next()
    {
        Parser parser;
        parser.initWithRawData(lines);
        index = parser.parseDataWithCurrentIndex(index);
        return parser;
    }
};

void readLevelFile(const std::string& path, GameLevelInfo& info, GameLevelObjects& objects)
{
    // Stored before any parsing, because the header cursor and the section walk both read the
    // stored text.
    info.setLevelDataText(ResourceUtil::readTextFileToArray(path));
    LineCursor header(info.getLevelDataText(), 0);
    readHeader(header, info);

    SectionWalk walk{info.getLevelDataText(), header.index()};
    // Kept in a variable, as two results are taken from this reader.
    const auto backgrounds = walk.next<BackgroundDataParser>();
    objects.setArrayBackgroundLevelData(backgrounds.getArrayBackgroundLevelData());
    info.setBackgroundHighlightName(ResourceUtil::getFile(backgrounds.getBackgroundHighlightName()));
    // The parser is a temporary that lives to the end of the statement, long enough for the
    // setter's Ref to take hold of its data.
    objects.setPolarizedObjectData(walk.next<PolarizedObjectDataParser>().getPolarizedObjectData());
    objects.setArrayLevelExit(walk.next<LevelExitDataParser>().getArrayLevelExits());
    objects.setKivoGameObjectData(walk.next<KivoGameObjectDataParser>().getKivoGameObjectData());
    objects.setEnemyData(walk.next<EnemyDataParser>().getEnemyData());
    objects.setArrayLightedObject(walk.next<LightedObjectsParser>().getArrayLightedObject());
    objects.setMoveControllerData(walk.next<MoveControllerDataParser>().getMoveControllerData());
    objects.setMechanicalObjectData(walk.next<MechanicalObjectDataParser>().getMechanicalObjectData());
    objects.setArrayParticle(walk.next<ParticleDataParser>().getArrayParticles());
    objects.setWindData(walk.next<WindDataParser>().getWindData());
    objects.setArrayFirefly(walk.next<FireflyDataParser>().getArrayFirefly());
}

} // namespace

bool GameLevelDataParser::initWithLevelNumber(int level)
{
    // A second call starts over with a fresh object and leaves the earlier one to whoever still
    // holds it.
    m_gameLevelData = makeRef<GameLevelData>();
    m_gameLevelData->getGameLevelInfo()->setCurrentLevel(level);
    return true;
}

bool GameLevelDataParser::parseData()
{
    if (!readRecords())
        return false;
    createPolarizedObjects();
    return true;
}

bool GameLevelDataParser::readRecords()
{
    const int level = m_gameLevelData->currentLevel();
    GameLevelObjects& objects = *m_gameLevelData->getGameLevelObjects();
    // Declared outside the try block so that the catch can name the file that was being read.
    std::string path = ResourceUtil::getFile("origlevel" + std::to_string(level) + ".txt");
    try {
        readLevelFile(path, *m_gameLevelData->getGameLevelInfo(), objects);

        // The grid reader makes one grid for each background, so it can run only after the level
        // file has supplied the backgrounds.
        GridBackgroundDataParser grids;
        grids.initWithArrayBackgroundData(objects.getArrayBackgroundLevelData(), level);
        // Changed before the grid file is opened, so that a failure there is logged under the
        // right name.
        path = grids.path();
        grids.parseThenConvertToGridSprite();
        objects.setArrayGridBackgroundLevelData(grids.getArrayGridBackgroundData());
        return true;
    } catch (const MissingLine& line) {
        // The same exception covers an absent file and a short one; looking for the file on disk
        // tells them apart.
        logLine("%s:%zu: expected %s, but the file %s", path.c_str(), line.number, line.expected.c_str(),
                files::exists(path) ? "ends" : "is missing");
        // Sections read before the failure stay in the GameLevelData, so its contents are
        // incomplete after a false result.
        return false;
    }
}

void GameLevelDataParser::createPolarizedObjects() const
{
    SpriteManager* registry = SpriteManager::sharedInstance();
    // The type of a record picks its layer key, and a record of none of the three types is passed
    // over.
    for (SinglePolarizedObjectBaseClass* record : m_gameLevelData->polarizedObjectData()->getListOfAll()) {
        if (dynamic_cast<MagnetData*>(record))
            registry->createObj(record, GAME_MAGNET_LAYER_KEY);
        else if (dynamic_cast<CoilData*>(record))
            registry->createObj(record, GAME_COIL_LAYER_KEY);
        else if (dynamic_cast<PropulsorDataX*>(record))
            registry->createObj(record, GAME_PROPULSOR_LAYER_KEY);
    }
}

} // namespace kivo
