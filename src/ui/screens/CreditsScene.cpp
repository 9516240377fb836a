/*
 * Lays the credits table out as labels in one list node and moves that node up past the window.
 * The two steps share m_lineCursor: building the list lowers it line by line, and onePass reads
 * its final value as the length of the climb, so addList must come before onePass. init builds the
 * looping form with a back button, while initDefault makes one pass and then calls showWindow.
 * Going back empties the layer and replaces the scene with a new title screen.
 */
#include "ui/screens/CreditsScene.h"

#include "engine/Director.h"
#include "engine/actions/Actions.h"
#include "engine/nodes/ColorLayer.h"
#include "engine/nodes/Menu.h"
#include "frame/NodePauseResume.h"
#include "frame/audio/AudioManager.h"
#include "progress/Achievements.h"
#include "ui/Layout.h"
#include "ui/extras/MoreContentWindow.h"
#include "ui/screens/MainMenu.h"

namespace kivo {

namespace {

struct Section {
    const char* heading;
    std::vector<const char*> names;
};

const std::vector<Section> SECTIONS = {
    {"Executive Producer", {"Kivo"}},
    {"Design ", {"The Giant Flower"}},
    {"Artists", {"The Fireflies", "The Marsh Lilies", "The Desert Wind", "The Glacier"}},
    {"Technical Lead", {"The Blue Magnet"}},
    {"Project Manager", {"The Thing That Chases"}},
    {"Programming Lead", {"The Red Magnet"}},
    {"Programmers",
     {"The Long Rail", "The Short Rail", "The Slide", "The Turning Cannon", "The Fixed Cannon", "The Grate Door",
      "The Checkpoint"}},
    {"QA Lead", {"The Gloom"}},
    {"QAs", {"The Walker", "The Spider", "The Spitter"}},
};

// Down the list, in points.
constexpr int FIRST_LINE = -240;
// Each is the step down after a line. The table's 9 headings, 20 names and 8 gaps take 585 + 1000
// + 640 = 2225 points, so the cursor goes from -240 to -2465.
constexpr int HEADING_HEIGHT = 65;
constexpr int NAME_HEIGHT = 50;
constexpr int SECTION_GAP = 80;

constexpr float PASS_SECONDS = 40;
constexpr ui::ScreenScale LIST_SCALE{0.6f, 1, 1};
constexpr int LAYER_TAG = 1;

Point listStart()
{
    return {winSize().width / 2, -20};
}

} // namespace

Scene* CreditsScene::sceneWithBackButton()
{
    CreditsScene* credits = create();
    credits->addFadeIn();
    credits->setTag(LAYER_TAG);
    return ui::sceneHolding(credits);
}

void CreditsScene::openFrom(Node& owner)
{
    ui::play(MenuSound::Accept);
    AudioManager::getInstance()->pauseMusic();
    // The owner is emptied before the credits are built; it stays in its scene until the
    // replacement.
    owner.removeAllChildrenWithCleanup(true);
    Director::shared().replaceScene(sceneWithBackButton());
}

bool CreditsScene::init()
{
    initWithBackButton();
    return true;
}

void CreditsScene::initWithBackButton()
{
    Node* list = addList();
    // The climb is relative, so without the placing at the end each round would start where the
    // last one stopped.
    list->runAction(act::repeatForever(act::sequence({onePass(), act::place(listStart())})));

    Label* text = ui::label("back");
    text->setScale(ui::UI_SCALE.forThisScreen() * 1.5f);
    MenuItem* back = MenuItemLabel::create(text, ui::pressing(this, &CreditsScene::returnToMainMenu));
    back->setContentSize(text->boundingBox().size); // All of the word can be pressed, however large it is drawn.
    // Anchored at its lower left corner, the word extends right and up from its position, whatever
    // its size.
    back->setAnchorPoint({});
    back->setPosition(winSize().at(-0.48f, -0.48f));
    back->setScale(LIST_SCALE.forThisScreen());
    addChild(Menu::create({back}));
}

void CreditsScene::initDefault()
{
    Node* list = addList();
    list->runAction(act::sequence({onePass(), act::call([this] { showWindow(); })}));
}

Node* CreditsScene::addList()
{
    // The picture is added first, so that the list is drawn over it.
    constructBG();
    m_inTransition = false;
    Node* list = buildCreditsNode();
    list->setScale(LIST_SCALE.forThisScreen());
    list->setPosition(listStart());
    addChild(list);
    return list;
}

ActionRef CreditsScene::onePass()
{
    // At scale 1 in a 320-point window the climb is 2465 + 320 = 2785 points. The list goes from y
    // = -20 to 2765, which brings the last name, at -2415 in the list, to 350, just above the
    // window.
    const float height = std::abs(LIST_SCALE.forThisScreen() * static_cast<float>(m_lineCursor));
    return act::sequence(
        {act::moveBy(PASS_SECONDS, {0, height + winSize().height}), act::call([this] { unlockAchievement(); })});
}

void CreditsScene::constructBG()
{
    addChild(ui::fillWindow(ui::picture("MainMenu/credits.png")));
}

Node* CreditsScene::buildCreditsNode()
{
    Node* list = NodePauseResume::create();
    m_lineCursor = FIRST_LINE;
    for (const Section& section : SECTIONS) {
        addCreditsToNode(*list, section.heading, section.names);
        // Comparing addresses finds the last section, after which no gap is wanted; it works
        // because the loop takes references, not copies.
        if (&section != &SECTIONS.back())
            m_lineCursor -= SECTION_GAP;
    }
    return list;
}

void CreditsScene::addCreditsToNode(Node& list, const char* heading, const std::vector<const char*>& names)
{
    addLine(list, heading, 1.5f, HEADING_HEIGHT);
    for (const char* name : names)
        addLine(list, name, 1.2f, NAME_HEIGHT);
}

void CreditsScene::addLine(Node& list, const char* text, float scale, int height)
{
    Label* line = ui::label(text);
    line->setScale(ui::UI_SCALE.forThisScreen() * scale);
    line->setPositionY(static_cast<float>(m_lineCursor));
    list.addChild(line);
    m_lineCursor -= height;
}

void CreditsScene::addFadeIn()
{
    // Must be added after the list and the button, or they would be drawn over the black.
    ColorLayer* cover = ColorLayer::create({0, 0, 0, OPAQUE});
    cover->runAction(act::sequence({act::fadeOut(1), act::call([this] { transitionDidFinish(); })}));
    addChild(cover);
}

void CreditsScene::onEnter()
{
    LayerPauseResume::onEnter();
    AudioManager::getInstance()->playCreditsBGM();
}

void CreditsScene::unlockAchievement()
{
    Achievements::sharedAchievements()->award(AchievementId::Credits, "other.credits");
}

void CreditsScene::returnToMainMenu()
{
    // The cleanup also stops the list's actions, so no later pass can end and call back into this
    // layer.
    removeAllChildrenWithCleanup(true);
    AudioManager::getInstance()->pauseMusic();
    ui::play(MenuSound::Back);
    Director::shared().replaceScene(MainMenu::scene());
}

void CreditsScene::showWindow()
{
    MoreContentWindow::showWithDelegate(this);
}

void CreditsScene::updatesWindowWillHide()
{
    runAction(act::call([this] { returnToMainMenu(); }));
}

} // namespace kivo
