// What the title screen can do beyond its four buttons. Nothing in the shipped game leads here.

#include "engine/Director.h"
#include "engine/actions/Actions.h"
#include "engine/nodes/ColorLayer.h"
#include "engine/nodes/ParticleEmitter.h"
#include "engine/render/TextureCache.h"
#include "frame/DeviceManager.h"
#include "frame/GameModeManager.h"
#include "frame/ResourceUtil.h"
#include "ui/Layout.h"
#include "ui/extras/BlueFly.h"
#include "ui/extras/Clock.h"
#include "ui/extras/Smoke.h"
#include "ui/screens/MainMenu.h"

#include <algorithm>

namespace kivo {
namespace {

constexpr float PAGE_SLIDE_SECONDS = 0.2f;
constexpr float MENU_SLIDE_SECONDS = 0.3f;
constexpr int Z_SMOKE = -4;
constexpr int LARGEST_TUNING_STEP = 20;

// Places are fractions of the window.
constexpr std::pair<const char*, Point> CLOCKS[] = {
    {"Up", {0.5f, 0.9f}}, {"Down", {0.5f, 0.1f}}, {"Left", {0.1f, 0.5f}}, {"Right", {0.9f, 0.5f}}};
constexpr Point BLUE_FLIES[] = {{0.2f, 0.8f},  {0.3f, 0.3f},  {0.38f, 0.85f},
                                {0.64f, 0.8f}, {0.72f, 0.3f}, {0.82f, 0.75f}};

// Hands the node back so that the caller can run actions on it or keep it.
Node* addAt(Node& page, Node* node, Point place)
{
    node->setPosition(winSize().at(place.x, place.y));
    page.addChild(node);
    return node;
}

// The flakes leave at about 90 degrees, straight up, and the positive gravity speeds them up
// further. They keep their size and fade out. At 10 a second and some 8 seconds of life, about 80
// are in the air at once.
ParticleSettings risingSnow()
{
    return {
        .duration = ParticleSettings::ENDLESS,
        .emissionRate = 10,
        .life = {8, 2},
        .angle = {90, 5},
        .positionVariance = winSize().at(0.5f, 0.1f),
        .startSize = {12, 6},
        .endSize = {ParticleSettings::SAME_AS_START},
        .startColor = {{1, 1, 1, 1}},
        .endColor = {{1, 1, 1, 0}},
        .gravity = {0, 4},
        .speed = {20, 8},
        .blend = BLEND_ADD_BY_ALPHA,
    };
}

} // namespace

// Pages

void MainMenu::loadScreenSpecific(int page)
{
    // The story page gets a background but no container of its own, so its entry in m_pages isn't
    // set here.
    if (page == STORY_PAGE)
        addBackground();
    if (page != CHALLENGE_PAGE && page != BLUE_FIREFLY_PAGE)
        return;

    // The containers stand side by side: page 2 would lie two window widths to the right.
    // slideToPage() moves the layer left by the same amount to bring it into view. Each call adds
    // a new container, so load a page once.
    m_pages[page] = addAt(*m_pageLayer, Node::create(), {static_cast<float>(page), 0});
    if (page == CHALLENGE_PAGE)
        addChallengePage(*m_pages[page]);
    else
        addBlueFireflyPage(*m_pages[page]);
}

void MainMenu::addChallengePage(Node& page)
{
    page.addChild(ColorLayer::create({0, 0, 0, OPAQUE}, {winSize().width, winSize().height / 3}));
    page.addChild(ui::fillWindow(ui::picture("MainMenu/ChallengeBackground_SD.png")));
    addAt(page, ui::picture("MainMenu/text_challengemode.png"), {0.5f, 0.75f});

    const bool isHD = DeviceManager::sharedManager()->getBIsHD();
    Node* glow =
        addAt(page, ui::picture(isHD ? "MainMenu/yellowglow.png" : "MainMenu/yellowglow_SD.png"), {0.5f, 0.5f});
    glow->runAction(ui::bob(winSize().at(0, 0.02f)));
    // Runs along with the bobbing. That takes 1.6 seconds a round and this one 2, so the two fall
    // into step every 8 seconds.
    glow->runAction(act::repeatForever(act::sequence({act::fadeTo(1, 150), act::fadeTo(1, OPAQUE)})));
}

void MainMenu::addBlueFireflyPage(Node& page)
{
    page.addChild(ui::fillWindow(ui::picture("MainMenu/BlueFireflyBlueBackground_SD.png")));
    addAt(page, ui::picture("MainMenu/menu_blue_fireflies.png"), {0.5f, 0.6f});
    for (const auto& [side, place] : CLOCKS)
        addAt(page, Clock::create(side), place);
    // A fly takes its position when it is made, so it doesn't go through addAt().
    for (const Point place : BLUE_FLIES)
        page.addChild(BlueFly::create(winSize().at(place.x, place.y)));
}

void MainMenu::slideToPage(int page)
{
    // Refused while a slide is running or when there is no such page. m_busy is cleared by
    // menuInvisibleCallback() at the end of the slide, so the layer's action must be allowed to
    // finish.
    if (m_busy || page < STORY_PAGE || page >= PAGE_COUNT)
        return;
    m_busy = true;
    m_page = page;
    // The page number serves as the game mode too, so the two numberings must stay the same.
    GameModeManager::sharedManager()->setGameMode(page);
    ui::play(MenuSound::Change);

    // The buttons belong to the story page and fade out on the others.
    for (Node* button : m_imageMenu->getChildren())
        button->runAction(act::fadeTo(PAGE_SLIDE_SECONDS, page == STORY_PAGE ? OPAQUE : 0));
    m_pageLayer->runAction(act::sequence({
        act::moveTo(PAGE_SLIDE_SECONDS, winSize().at(static_cast<float>(-page), 0)),
        act::call([this] { menuInvisibleCallback(); }),
    }));
}

void MainMenu::menuInvisibleCallback()
{
    m_busy = false;
    // The old smoke goes after every slide, whichever page was reached, so there is at most one at
    // a time.
    if (m_smoke)
        m_smoke->removeFromParent();
    m_smoke = nullptr;
    // The container exists once loadScreenSpecific() has run for the page; without it there is
    // nothing to hold the smoke.
    if (m_page == CHALLENGE_PAGE && m_pages[m_page]) {
        m_smoke = Smoke::create();
        m_pages[m_page]->addChild(m_smoke, Z_SMOKE);
    }
}

void MainMenu::playReverseGravitySnowLikeParticles()
{
    const LowerPixelFormat lowerFormat;
    Texture* flake = TextureCache::shared().addImage(ResourceUtil::getFile("Content/Texture/FX/menu_glow.png"));
    addAt(*m_pageLayer, ParticleEmitter::create(100, risingSnow(), flake), {0.5f, 0.1f});
}

void MainMenu::setEmmitter(ParticleEmitter* emitter)
{
    m_emitter = emitter;
}

// The text menu

void MainMenu::showMore()
{
    // Both menus slide at once. The delay below lasts as long as the slides, so the text menu
    // takes touches when it has arrived.
    m_imageMenu->runAction(act::moveTo(MENU_SLIDE_SECONDS, {}));
    m_textMenu->runAction(act::moveTo(MENU_SLIDE_SECONDS, winSize().center()));
    runAction(act::sequence({act::delay(MENU_SLIDE_SECONDS), act::call([this] { enableTouch(); })}));
}

void MainMenu::updatesWindowWillHide()
{
    // The screen and the image menu respond at once, while the text menu waits for the end of the
    // slide in showMore().
    setTouchEnabled(true);
    m_imageMenu->setTouchEnabled(true);
    showMore();
}

void MainMenu::enableTouch()
{
    // The page may have changed during the delay in showMore(); away from the story page, touch is
    // left as it was.
    if (m_page != STORY_PAGE)
        return;
    setTouchEnabled(true);
    m_textMenu->setTouchEnabled(true);
}

void MainMenu::onNewGame()
{
    // Taken off the schedule first, so that a scheduled start happens once instead of repeating.
    unschedule(&MainMenu::onNewGame);
    startNewGame();
}

// Tuning the layout

void MainMenu::nudgeTunedItem(Point direction)
{
    // Direction (0, 1) at step 5 moves the item up by 5 points. Without a tuned item nothing
    // happens.
    if (m_tunedItem)
        m_tunedItem->setPosition(m_tunedItem->getPosition() + direction * static_cast<float>(m_tuningStep));
}

void MainMenu::setTuningStep(int step)
{
    // The label is made at the first call and reused afterwards.
    if (!m_tuningLabel) {
        m_tuningLabel = ui::label("");
        addAt(*this, m_tuningLabel, {0.1f, 0.9f});
    }
    // 25 becomes 20 and -3 becomes 0; at 0 nudging has no effect.
    m_tuningStep = std::clamp(step, 0, LARGEST_TUNING_STEP);
    m_tuningLabel->setString(std::to_string(m_tuningStep));
}

// The reverse of addAt(): (512, 192) in a window of 1024 by 768 gives (0.5, 0.25), ready to be
// used as a place. Without a tuned item the result is (0, 0).
Point MainMenu::traceItemPosition() const
{
    const Point position = m_tunedItem ? m_tunedItem->getPosition() : Point{};
    return {position.x / winSize().width, position.y / winSize().height};
}

} // namespace kivo
