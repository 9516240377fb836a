/*
 * Builds a level from its files, from an empty layer to a scene that is fading in. The files are
 * read first, and their records then become the background, hero, walls, enemies, lights and
 * machines, each step hanging its nodes in the playfield or the lights layer. Many of these layers
 * are also filed by key in the shared registry, through which later steps and other objects find
 * them. Camera, sky, spawn point and controls come after the objects they depend on, and sounds
 * come last. The game mode decides which variants are made and what is left out.
 */
#include "enemies/Attacker.h"
#include "enemies/Enemies.h"
#include "enemies/EnemyBaseClass.h"
#include "enemies/bosses/BossLevel9.h"
#include "enemies/extras/EnemiesChallenge.h"
#include "engine/Director.h"
#include "engine/core/Log.h"
#include "engine/nodes/ParticleEmitter.h"
#include "engine/render/SpriteFrameCache.h"
#include "engine/render/TextureCache.h"
#include "frame/GameModeManager.h"
#include "frame/ResourceUtil.h"
#include "frame/SpriteManager.h"
#include "frame/audio/AudioManager.h"
#include "leveldata/GameLevelData.h"
#include "leveldata/GameLevelDataParser.h"
#include "leveldata/WallPolygonBuilder.h"
#include "objects/exits/LevelExits.h"
#include "objects/fireflies/Fireflies.h"
#include "objects/fireflies/FireflyCarrier.h"
#include "objects/flowers/Flowers.h"
#include "objects/flowers/GiantFlower.h"
#include "objects/hero/extras/HeroChallenge.h"
#include "objects/machines/GameMeca.h"
#include "objects/machines/GameMoveControllers.h"
#include "objects/props/Checkpoints.h"
#include "objects/props/PNJs.h"
#include "progress/GameSaveManager.h"
#include "scene/GameCamera.h"
#include "scene/GameLayer.h"
#include "scene/GameObjHolders.h"
#include "scene/GameWall.h"
#include "scene/extras/GameHUDChallenge.h"
#include "scene/hud/FirefliesLabel.h"
#include "scene/input/ButtonControls.h"
#include "scene/levels/LevelAdjustments.h"
#include "scene/lighting/GameLightings.h"
#include "scene/lighting/LightedForeGround.h"
#include "scene/lighting/LightsLayer.h"
#include "scene/scenery/GameBackground.h"
#include "scene/scenery/WaterHighlights.h"

namespace kivo {
namespace {

// Depths in the world
constexpr float SKY_DEPTH = -0.007f;
constexpr float PLAYFIELD_DEPTH = 0;
constexpr float LIGHTS_DEPTH = 0.002f;
constexpr float CREATURES_DEPTH = 0.003f;

// Z-orders in the lights layer
constexpr int Z_DARKNESS = 4;
// One above the darkness, so exits, fireflies and coils are drawn over it and not dimmed.
constexpr int Z_SELF_LIT = 5;
constexpr int Z_LIT_FOREGROUND = 6;
// Well above the lit foreground, so that it cannot cover them.
constexpr int Z_MAGNETS_AND_CANNONS = 100;

/// In the level scene: the fades leave the HUD alone.
constexpr int Z_HUD = 10;

struct Sky {
    Color4 top;
    // With a single colour given, as for level 4, the bottom repeats the top and the sky is plain.
    // This relies on the top being declared first.
    Color4 bottom = top;
};

Sky skyOfLevel(int level)
{
    switch (level) {
    case 1: return {{76, 199, 189, OPAQUE}, {251, 255, 228, OPAQUE}};
    case 4: return {{34, 76, 88, OPAQUE}};
    case 5: return {{19, 182, 180, OPAQUE}, {188, 247, 255, OPAQUE}};
    case 7: return {{0, 0, 0, OPAQUE}};
    case 9: return {{0, 0, 0, OPAQUE}, {81, 104, 106, OPAQUE}};
    case 10: return {{245, 245, 245, OPAQUE}};
    // Levels 2, 3, 6 and 8 have no case of their own and share this colour.
    default: return {{8, 48, 66, OPAQUE}};
    }
}

SpriteManager& registry()
{
    return *SpriteManager::sharedInstance();
}

int gameMode()
{
    return GameModeManager::sharedManager()->getGameMode();
}

// For layers made on the spot: hangs the layer in the tree and files it under its key. Layers that
// are in the registry already are hung with includeInNode() instead.
template <class T>
T* addRegistered(Node& parent, T* layer, std::string_view key, int zOrder = 0)
{
    parent.addChild(layer, zOrder);
    registry().createSpriteLayer(layer, key);
    return layer;
}

void loadSharedAtlas()
{
    // The texture comes first because the frames are cut from it.
    Texture* atlas = TextureCache::shared().addImage(ResourceUtil::getFile("textureAtlasCoords.png"));
    SpriteFrameCache::shared().addSpriteFramesWithFile(ResourceUtil::getFile("textureAtlasCoords.plist"), atlas);
}

} // namespace

Scene* GameLayer::sceneWithLevelNumber(int level)
{
    GameLayer* layer = createWithLevel(level);
    // The scene is made only after the level has loaded, so a refused level gives null and not a
    // half-filled scene.
    if (!layer || !layer->loadLevel())
        return nullptr;
    Scene* scene = Scene::create();
    scene->addChild(layer);
    return scene;
}

/// The order matters: nodes of one z-order draw as they were added, objects start as they were made, and fireflies
/// are numbered for the save as they are handed out.
bool GameLayer::loadLevel()
{
    // Has to precede every step that hands out fireflies, since their numbers for the save are
    // counted from here.
    GameSaveManager::sharedManager()->initSingleLevelFireflyInfo(m_levelNumber);
    createLayers();
    // Loaded ahead of readLevel(), because reading already makes objects.
    loadSharedAtlas();
    if (!readLevel())
        return false;

    createBackground();
    createHero();
    createHUD();
    createWalls();
    addRegistered(*m_lightsLayer, LevelExits::create(m_levelData->arrayLevelExit()), LEVEL_EXITS_LAYER_KEY, Z_SELF_LIT);
    m_background->addStaticChild(PNJs::create(m_levelData->kivoGameObjectData()->getArrayPNJ()), CREATURES_DEPTH);
    createEnemies();
    includeInNode(m_lightsLayer, GAME_PROPULSOR_LAYER_KEY, Z_MAGNETS_AND_CANNONS);
    createDarkness();
    // Shares its z-order with the cannons included above; being added later, the magnets are drawn
    // over them.
    includeInNode(m_lightsLayer, GAME_MAGNET_LAYER_KEY, Z_MAGNETS_AND_CANNONS);
    createCollectibles();
    includeInNode(m_lightsLayer, GAME_COIL_LAYER_KEY, Z_SELF_LIT);
    createMachines();
    // Added after the walls, enemies, flowers and machines, which share the default z-order, so
    // the hero is drawn in front of them.
    m_inGameLayer->addChild(m_hero);

    initializeCamera();
    // Needs the lightings from createDarkness(), and is done on bright levels too.
    for (CLight* light : m_hero->getLightTrails())
        m_lightings->addLightObject(light);
    m_waterHighlights = WaterHighlights::create();
    m_waterHighlights->loadSpritesForLevel(m_levelNumber);
    specificLevelAdjustments();

    // Changes in the label's firefly count are passed on to this layer, which answers them in its
    // carrier callbacks.
    m_hud->getFirefliesLabel()->getFireflyCarrier()->setnextResponder(this);
    placeHeroAtSpawnPoint();
    initializeControls();
    // Needs the controls, which are still null earlier in the build.
    handOutControls();
    fillCullingList();
    // Starts opaque, so the world stays hidden from the first frame until fadeIn() has run.
    m_fadeLayer = ColorLayer::create({0, 0, 0, OPAQUE});
    addChild(m_fadeLayer);

    // Checked while the screen is still black, so a level whose flowers were all lit before opens
    // without its darkness.
    checkIsFlowersAllOn();
    spawnFirefliesInEnemies();
    fadeIn();
    // Read before play can change the save, so that a completion during this visit can be told
    // from an earlier one.
    m_levelUnlocked = GameSaveManager::sharedManager()->retrieveSaveFileForLevel(m_levelNumber).getBIsUnlocked();
    startSounds();
    return true;
}

void GameLayer::includeInNode(Node* parent, std::string_view key, int zOrder)
{
    parent->addChild(registry().spriteLayerWithKey(key), zOrder);
}

Point GameLayer::startPoint() const
{
    return {m_levelData->kivoInitialPositionX(), m_levelData->kivoInitialPositionY()};
}

void GameLayer::createLayers()
{
    m_inGameLayer = NodePauseResume::create();
    m_lightsLayer = LightsLayer::create();
    m_foreGroundLayer = NodePauseResume::create();
    m_foreGroundLayer->setVisible(false);
    m_lightedForeGround = LightedForeGround::create();
    m_lightsLayer->addChild(m_lightedForeGround, Z_LIT_FOREGROUND);

    registry().createArraySpriteWithKey(DEPOSITED_FIREFLIES_KEY);
    // The registry learns of this layer, its number and its lights before readLevel(), since
    // objects made from then on may look them up there.
    registry().setGameLayer(this);
    registry().setLevelNum(m_levelNumber);
    registry().setLightLayer(m_lightsLayer);
}

/// Reading also makes the magnets, coils and cannons.
bool GameLayer::readLevel()
{
    // The holder and its list are registered before parsing, because parsing makes the magnets
    // that belong in them. The holder enters the tree only later, when loadLevel() includes it
    // after the darkness.
    GameObjHolders* magnets = GameObjHolders::create(GAME_MAGNET_LAYER_KEY);
    magnets->setObjList(registry().createArraySpriteWithKey(MAGNETS_KEY));
    registry().createSpriteLayer(magnets, GAME_MAGNET_LAYER_KEY);

    GameLevelDataParser parser;
    if (!parser.initWithLevelNumber(m_levelNumber) || !parser.parseData())
        return false;
    // The parser ends with this method; the reference held here keeps the level data alive.
    m_levelData = parser.getgameLevelData();
    return true;
}

void GameLayer::createBackground()
{
    m_background = GameBackground::create(m_levelData->arrayGridBackgroundLevelData());
    // The camera accepts only a target that has a parent, so this must happen before
    // initializeCamera().
    addChild(m_background);
    m_background->addStaticChild(m_inGameLayer, PLAYFIELD_DEPTH);
    m_background->addStaticChild(m_lightsLayer, LIGHTS_DEPTH);
    // Given the same depth as the lights layer, which holds the lit foreground that shows its
    // contents.
    m_background->addStaticChild(m_foreGroundLayer, LIGHTS_DEPTH);
}

void GameLayer::createHero()
{
    // The modes do not split the same way everywhere. The bare challenge gets the ordinary hero
    // here, but the challenge HUD and the challenge enemies, because those two are chosen by
    // whether the mode is story.
    m_hero = gameMode() == GAME_MODE_CHALLENGE ? HeroChallenge::create() : Hero::create();
    m_hero->setGravity({m_levelData->gravityX(), m_levelData->gravityY()});
    // The camera is first placed by this position. The saved checkpoint is applied later, in
    // placeHeroAtSpawnPoint().
    m_hero->setPosition(startPoint());
    registry().setKivo(m_hero);
}

void GameLayer::createHUD()
{
    m_hud = gameMode() == GAME_MODE_STORY ? GameHUD::create() : GameHUDChallenge::create();
    m_hud->addTutorialsForLevel(m_levelNumber);
    addRegistered(*this, m_hud.get(), GAME_HUD_LAYER_KEY, Z_HUD);
}

void GameLayer::createWalls()
{
    WallPolygonBuilder builder;
    builder.initWithArrayWallPolygonData(m_levelData->kivoGameObjectData()->getArrayPolygonWalls());
    // The builder's polygons serve twice: collision walls are produced from them, and then they
    // are handed to the wall layer.
    builder.produceCollisionWalls();
    m_wall = addRegistered(*m_inGameLayer, GameWall::create(builder.getArrayWallPolygonData()), GAME_WALL_LAYER_KEY);
}

/// The builders hand their enemies to the registry, and are of no further use.
void GameLayer::createEnemies()
{
    const auto& records = m_levelData->enemyData()->getArrayEnemy();
    logLine("GameScene:: Loading Level");
    logLine("gamescene:: %d", static_cast<int>(records.size()));
    if (gameMode() == GAME_MODE_STORY)
        Enemies::create(records);
    else
        EnemiesChallenge::create(records);

    // In the bare challenge the enemies are still made, but their layer is not hung in the
    // playfield.
    if (gameMode() != GAME_MODE_BARE_CHALLENGE)
        includeInNode(m_inGameLayer, ENEMY_LAYER_KEY);
}

/// Bright levels have it too, off stage, for its lights.
void GameLayer::createDarkness()
{
    m_lightings = GameLightings::create();
    if (GameLightings::isLevelDark(m_levelNumber))
        m_lightsLayer->addChild(m_lightings, Z_DARKNESS);
    // Registered on bright levels as well, since later steps go on adding lights to it.
    registry().setLightings(m_lightings);
}

void GameLayer::createCollectibles()
{
    if (gameMode() == GAME_MODE_BARE_CHALLENGE) {
        // Empty layers are filed under the usual keys, so that a lookup by key still finds a layer
        // in this mode.
        for (const char* key : {FIREFLIES_LAYER_KEY, CHECKPOINTS_LAYER_KEY, FLOWERS_LAYER_KEY})
            registry().createSpriteLayer(NodePauseResume::create(), key);
        return;
    }

    KivoGameObjectData* objects = m_levelData->kivoGameObjectData();
    addRegistered(*m_lightsLayer, Fireflies::create(m_levelData->arrayFirefly()), FIREFLIES_LAYER_KEY, Z_SELF_LIT);
    const Checkpoints* checkpoints =
        addRegistered(*m_inGameLayer, Checkpoints::create(objects->getArrayCheckpoint()), CHECKPOINTS_LAYER_KEY);
    const Flowers* flowers =
        addRegistered(*m_inGameLayer, Flowers::create(objects->getArrayFlower()), FLOWERS_LAYER_KEY);
    // Flowers and checkpoints hang in the playfield, apart from the lightings, so their lights
    // have to be passed over by list.
    m_lightings->addLightList(flowers->getLightList());
    m_lightings->addLightList(checkpoints->getLightList());
}

void GameLayer::createMachines()
{
    m_inGameLayer->addChild(
        GameMoveControllers::create(m_levelData->arrayMoveControllers()->getArrayMoveControllers()));
    m_inGameLayer->addChild(GameMeca::create(m_levelData->mechanicalObjectData()->getArrayMechanicalObject()));
}

void GameLayer::initializeCamera()
{
    const Size window = winSize();
    GameCamera* camera = GameCamera::sharedCamera();
    // The camera is shared between levels, so bounds, screen and target are all set anew for this
    // one.
    camera->setBoundRect(getBoundRect());
    camera->setScreenDim(window);
    // Must be set before the height, which then fixes the width too. A 4:3 window gives 290.5 * 4
    // / 3, about 387.3 units across, while the height stays the same on every screen.
    camera->setAspectRatio(window.width / window.height);
    camera->setCamHeight(CAMERA_SIZE_Y);
    // The dead zone is the middle 60 percent of the view. For a window of 1000 by 600 it starts at
    // (200, 120) and measures 600 by 360, leaving a fifth of the view free on each side.
    camera->setFollowBoundRect({window.at(0.2f, 0.2f), window * 0.6f}, window);
    camera->setNewTarget(m_background);
    // Puts the view on the hero at once, so that following does not begin with a long glide across
    // the level.
    camera->moveTo(m_hero->getPosition());
    camera->followObj(m_hero, CAMERA_FOLLOWSPEED);
    camera->setEnableTrapOnEnter(true);

    // Both have to cover one view, so they are sized only after the camera's height and width are
    // known.
    m_lightings->setSize(camera->getCamSize());
    m_lightedForeGround->setSize(camera->getCamSize());
}

void GameLayer::drawSky()
{
    const Sky sky = skyOfLevel(m_levelNumber);
    // The sky takes its place and width from the view, so the camera must be set up first; after
    // that moveWithCamera() moves it each frame.
    const Rect view = GameCamera::sharedCamera()->getCamRect();
    m_skyLayer = GradientLayer::create(sky.top, sky.bottom);
    m_skyLayer->setPosition(view.origin);
    m_skyLayer->setContentSize({view.size.width, winSize().height});
    m_background->addStaticChild(m_skyLayer, SKY_DEPTH);
}

void GameLayer::specificLevelAdjustments()
{
    drawSky();
    // What the level does not have stays null, which is why moveWithCamera() and handOutControls()
    // test these members before using them.
    const LevelAdditions added = adjustLevel(*this, m_levelNumber);
    m_snowEffect = added.snowEffect;
    m_snowFog = added.snowFog;
    m_giantFlower = added.giantFlower;
    m_levelNineBoss = added.levelNineBoss;
}

void GameLayer::placeHeroAtSpawnPoint()
{
    // The chase of level 4 always starts over.
    const int saved = m_levelNumber == 4 ? CHECKPOINT_NONE : m_hero->getCurrentCheckpointIndex();
    const Node* checkpoint = registry().arraySpriteWithKey(CHECKPOINT_KEY).at(saved);
    // When no checkpoint answers to the saved index, the hero begins at the level's start and the
    // index is set to CHECKPOINT_NONE, so that index and spawn point always agree.
    const Point spawnPoint = checkpoint ? checkpoint->getPosition() : startPoint();
    m_hero->setCurrentCheckpointIndex(checkpoint ? saved : CHECKPOINT_NONE);
    m_hero->setPosition(spawnPoint);
    m_hero->setSpawnPoint(spawnPoint);
}

void GameLayer::handOutControls()
{
    m_hero->setButtonControls(m_controls);
    m_hud->setButtonControls(m_controls);
    if (m_levelNineBoss)
        m_levelNineBoss->setButtonControls(m_controls);
}

void GameLayer::fillCullingList()
{
    // Runs late in the build, when these objects exist. From then on cullObjects() decides each
    // frame whether they are visible, overriding what others set.
    for (const char* key : {MAGNETS_KEY, COILS_KEY, PNJ_KEY})
        registry().addObjectToCullingListWithArray(registry().arraySpriteWithKey(key));
    // The flowers of level 10 are left out, so their visibility is not touched by the culling.
    if (m_levelNumber != 10)
        registry().addObjectToCullingListWithArray(registry().arraySpriteWithKey(FLOWERS_KEY));
}

/// Those that died in an earlier visit give up what has not been collected yet.
void GameLayer::spawnFirefliesInEnemies()
{
    // Level 10 keeps its opponents in a list of attackers with their own test for being dead, so
    // the search through ENEMY_KEY is skipped there.
    if (m_levelNumber == 10) {
        for (Attacker* attacker : registry().all<Attacker>(KEY_LIST_ATTACKER)) {
            if (attacker->getIsDead())
                attacker->spawnFireflies(false);
        }
        return;
    }
    for (EnemyBaseClass* enemy : registry().all<EnemyBaseClass>(ENEMY_KEY)) {
        if (enemy->getBIsDead())
            enemy->spawnFireflies(false);
    }
}

void GameLayer::startSounds()
{
    AudioManager* audio = AudioManager::getInstance();
    // The order is fixed: reload, the common sounds, those of this level, then finishLoad(). Music
    // starts only once loading has been closed.
    audio->reloadAudio();
    audio->loadSoundsGame();
    audio->loadLevelSpecificSounds(m_levelNumber);
    audio->finishLoad();
    playBGM(m_levelNumber);
}

} // namespace kivo
