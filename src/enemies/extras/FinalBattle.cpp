/*
 * Runs a contest in which taps and a random gain per frame push two powers against each other,
 * shown by the size of two glows. init() sets up the arena, and update() starts after a delay and
 * is the one place that decides the outcome. A win fades to white and plays a movie, whose end
 * leads to the world map. A loss fades to black and resets the arena behind the veil.
 */
#include "enemies/extras/FinalBattle.h"

#include "engine/Director.h"
#include "engine/core/Random.h"
#include "engine/nodes/ColorLayer.h"
#include "frame/Constants.h"
#include "frame/MovieManager.h"
#include "frame/audio/AudioManager.h"
#include "objects/Pictures.h"
#include "objects/RunningLevel.h"
#include "objects/props/SheetSprite.h"
#include "objects/props/SinglePNJ.h"
#include "scene/GameCamera.h"
#include "ui/screens/LoadingScene.h"

namespace kivo {

namespace {

constexpr float START_POWER = 10;
constexpr float POWER_BUDGET = 200;
// If the enemy took nothing back, 38 taps would lift 10 to exactly 200, which is not yet a win;
// the 39th would decide it.
constexpr float POWER_PER_TAP = 5;
/// The enemy gains the first a second, and up to the second on top.
constexpr float ENEMY_GAIN = 10;
// At a middling gain of 30 a second, six taps a second keep pace.
constexpr float ENEMY_LUCK = 40;
constexpr float START_GLOW_SCALE = 0.195f;

constexpr float START_DELAY = 3;
constexpr int ARENA_TAG = 10101;
// Midway between the two figures: -129 and -99 average to -114.
constexpr Point VIEW_CENTER = Point{-114, 150} * LEVELSCALEFACTOR;
constexpr Point HERO_PLACE = Point{-129, 150} * LEVELSCALEFACTOR;
constexpr Point ENEMY_PLACE = Point{-99, 150} * LEVELSCALEFACTOR;

constexpr SheetLayout HERO_SHEET{"Static_0.png", 6, 6, 96, 72, 31};
constexpr SheetLayout DEATH_SHEET{"Death_0.png", 6, 6, 96, 72, 34};

} // namespace

bool FinalBattle::init()
{
    m_arena = Node::create();
    addChild(m_arena, 0, ARENA_TAG);

    SheetSprite* hero = SheetSprite::createFromAtlas(HERO_SHEET);
    hero->setScale(HERO_SCALE_IMAGES);
    hero->playForever();
    addSide(m_player, hero, HERO_PLACE);

    SinglePNJ* enemy = SinglePNJ::create(PNJData::create());
    enemy->setPNJSpriteColor({50, 50, 50});
    enemy->setScaleX(-enemy->getScaleX());
    addSide(m_enemy, enemy, ENEMY_PLACE);

    GameCamera* camera = GameCamera::sharedCamera();
    camera->setNewTarget(m_arena);
    camera->enableBoundary(false);
    camera->moveTo(VIEW_CENTER);

    // Needs both sides in place, since it resizes the glows and shows the hero's figure.
    restartFinalBattle();
    setTouchEnabled(true);
    return true;
}

void FinalBattle::onEnter()
{
    LayerPauseResume::onEnter();
    scheduleOnce(&FinalBattle::scheduleUpdateCaller, START_DELAY);
}

// m_arena must exist by now. The figure arrives with its scale already set; later only the glow is
// resized.
void FinalBattle::addSide(Side& side, Node* figure, Point position)
{
    side.glow = spriteNamed("Content/Texture/FX/hero_glow03.png");
    side.figure = figure;
    for (Node* node : {side.glow, side.figure}) {
        node->setPosition(position);
        m_arena->addChild(node);
    }
}

void FinalBattle::restartFinalBattle()
{
    m_player.power = START_POWER;
    m_enemy.power = START_POWER;
    m_finished = false;
    resizeGlows();
    m_player.figure->setVisible(true);
    if (m_deathFigure)
        m_deathFigure->removeFromParent();
}

void FinalBattle::touchesBegan(TouchSet /*touches*/)
{
    if (!m_finished)
        push(m_player, m_enemy, POWER_PER_TAP);
}

void FinalBattle::update(float dt)
{
    push(m_enemy, m_player, (ENEMY_GAIN + Random::shared().unit() * ENEMY_LUCK) * dt);
    // A tap can pass the budget, but the win is noticed here, after the enemy's gain. From 205
    // against -5, a gain of 0.5 still leaves the player 204.5.
    m_finished = m_player.power > POWER_BUDGET || m_enemy.power > POWER_BUDGET;
    if (!m_finished)
        return;

    unscheduleUpdate();
    if (m_player.power > POWER_BUDGET) {
        fadeToWhite();
    } else {
        fadeToBlack();
        playDeathAnimation();
    }
}

// Keeps the sum of both powers within the budget, so they cannot both exceed it. At 120 against
// 82, a tap makes 125 and cuts the other to 75.
void FinalBattle::push(Side& side, Side& other, float gain)
{
    side.power += gain;
    other.power = std::min(other.power, POWER_BUDGET - side.power);
    resizeGlows();
}

// The scale grows in step with the power: 0.195 at 10, 1.95 at 100.
void FinalBattle::resizeGlows()
{
    for (Side* side : {&m_player, &m_enemy})
        side->glow->setScale(START_GLOW_SCALE * side->power / START_POWER);
}

ColorLayer* FinalBattle::addVeil(Color3 color)
{
    ColorLayer* veil = ColorLayer::create({color.r, color.g, color.b, 0});
    addChild(veil, 1);
    return veil;
}

void FinalBattle::fadeToWhite()
{
    ColorLayer* veil = addVeil(COLOR_WHITE);
    const auto playMovie = [veil] {
        running::audio().playBGMWithKey(Sound::MusicEnding);
        MovieManager::sharedManager()->playMovieWithFileName("fin2", "mov");
        veil->removeFromParent();
    };
    veil->runAction(act::sequence({act::fadeTo(3, OPAQUE), act::call(playMovie)}));
}

void FinalBattle::fadeToBlack()
{
    ColorLayer* veil = addVeil(COLOR_BLACK);
    // The reset sits between the two fades, while the veil is opaque, so the swap of figures is
    // not seen.
    veil->runAction(act::sequence({act::fadeTo(3, OPAQUE), act::call([this] { restartFinalBattle(); }),
                                   act::fadeTo(2, 0), act::call([veil] { veil->removeFromParent(); })}));
}

void FinalBattle::playDeathAnimation()
{
    m_player.figure->setVisible(false);
    SheetSprite* figure = SheetSprite::createFromAtlas(DEATH_SHEET);
    figure->setScale(HERO_SCALE_IMAGES);
    figure->setPosition(HERO_PLACE);
    figure->playOnce();
    m_arena->addChild(figure);
    // Kept so that restartFinalBattle() can take it away when it shows the hero again.
    m_deathFigure = figure;
    running::audio().playSoundGame(Sound::KivoDeath);
}

void FinalBattle::movieDidFinishCallback()
{
    Director::shared().replaceScene(LoadingScene::sceneWithLevel(LoadingScene::WORLD_MAP));
}

} // namespace kivo
