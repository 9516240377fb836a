/*
 * Runs the gesture hints as a loop: show() looks up a Lesson, lays out caption, line and finger,
 * and starts the finger's stroke, whose end calls tutorialCallback. That one either records the
 * hint, goes on to the next, starts another round or fades everything out. Which hints are still
 * due is read from the save each time, so a hint also ends when other code records it there.
 */
#include "scene/hud/TutorialHints.h"

#include "engine/Director.h"
#include "engine/actions/Actions.h"
#include "frame/ResourceUtil.h"
#include "frame/SpriteManager.h"
#include "leveldata/GameLevelData.h"
#include "objects/hero/Hero.h"
#include "objects/polarity/Magnet.h"
#include "progress/GameSaveManager.h"
#include "scene/GameCamera.h"
#include "scene/GameLayer.h"

#include <algorithm>

namespace kivo {
namespace {

/// How far from the start the hero has to walk to have learnt it.
constexpr float WALK_TO_LEARN = 54;

/// The point of the world that is at these shares of the window now.
Point seenAt(float xShare, float yShare)
{
    return GameCamera::sharedCamera()->convertCamToWorld(winSize().at(xShare, yShare));
}

bool hasHeroLeftTheStart()
{
    const SpriteManager* registry = SpriteManager::sharedInstance();
    const GameLevelData* level = registry->getGameLayer()->getGameLevelData();
    const Point start{level->kivoInitialPositionX(), level->kivoInitialPositionY()};
    // The distance is cut to a whole number before the test, so 54.9 is not yet enough and 55 is.
    return std::trunc(registry->getKivo()->getPosition().distanceTo(start)) > WALK_TO_LEARN;
}

/// Where the hero hangs, or where it is if it has dropped off.
Point slingPosition()
{
    const Hero* hero = SpriteManager::sharedInstance()->getKivo();
    // The cast also fails for a hero snapped to something other than a magnet, and then the hero's
    // own position serves.
    const auto* magnet = dynamic_cast<const Magnet*>(hero->getSnappedTo());
    return magnet ? magnet->getPosition() : hero->getPosition();
}

void recordAsShown(TutorialType type)
{
    GameSaveManager::sharedManager()->saveTutorialProgress(SpriteManager::sharedInstance()->getLevelNum(), type);
}

} // namespace

// One gesture hint, with its places in world coordinates.
struct TutorialHints::Lesson {
    const char* caption;
    Point captionAt;
    Point lineAt;
    float lineRotation = 0;
    Point lineAnchor = {0.5f, 0.5f};
    Point fingerAt;
    /// The finger's way, in shares of the line's bounding box, and how far it sinks on top of that.
    Point stroke;
    float drop = 0;

    // A drag away from `from`: the line is anchored there by its right end, and the finger starts
    // 10 below it, then moves one box width to the left and 25 down.
    static Lesson pullBack(const char* caption, Point captionAt, Point from)
    {
        // The values are matched by position, so they have to follow the order of the fields
        // above.
        return {caption, captionAt, from, -10, {1, 0.5f}, from - Point{0, 10}, {-1, 0}, 25};
    }
};

std::optional<TutorialHints::Lesson> TutorialHints::lessonFor(TutorialType type)
{
    // Each round of a hint looks its lesson up again, so places taken from the window or the hero
    // follow the camera and the hero between rounds.
    switch (type) {
    case TutorialType::Move:
        return Lesson{.caption = "To Move",
                      .captionAt = seenAt(0.5f, 0.32f),
                      .lineAt = seenAt(0.5f, 0.25f),
                      .fingerAt = seenAt(0.37f, 0.2f),
                      .stroke = {1, 0}};
    case TutorialType::Jump:
        return Lesson{.caption = "To Jump",
                      .captionAt = seenAt(0.5f, 0.32f),
                      .lineAt = seenAt(0.62f, 0.35f),
                      .lineRotation = -90,
                      .fingerAt = seenAt(0.65f, 0.05f),
                      .stroke = {0, 1}};
    case TutorialType::Launch: return Lesson::pullBack("To Launch", seenAt(0.55f, 0.18f), slingPosition());
    // This hint has fixed places in the level, whatever the camera shows.
    case TutorialType::GrabAndDrag:
        return Lesson::pullBack("Tap to grab & drag to launch", Point{-30.487f, -25} * LEVELSCALEFACTOR - Point{0, 55},
                                Point{-26.5f, -25} * LEVELSCALEFACTOR);
    // Collect ends up here too, since it has a caption but no gesture.
    default: return std::nullopt;
    }
}

bool TutorialHints::isDue(TutorialType type)
{
    const std::vector<int> shown = GameSaveManager::sharedManager()->arrayTutorialProgressIndices();
    // The save holds plain numbers, so the enumerators' values must not change.
    return std::ranges::find(shown, static_cast<int>(type)) == shown.end();
}

bool TutorialHints::init()
{
    m_finger = Sprite::create(ResourceUtil::getFile("swipe_finger.png"));
    m_finger->setScale(0.2f);
    m_line = Sprite::create(ResourceUtil::getFile("tutorial_line.png"));
    m_line->setScaleXY(0.2f, 0.6f);
    m_caption = Label::create("", ResourceUtil::getFile(KIVO_FONT));
    m_caption->setScale(0.625f);
    m_caption->setOpacity(0);
    // Hides the finger and the line until the first lesson, and needs both to exist already.
    stopGesture();

    addChild(m_finger);
    addChild(m_line);
    addChild(m_caption);
    return Node::init();
}

void TutorialHints::show(TutorialType type)
{
    // Collect gets its caption here and then leaves at the missing lesson below, without touching
    // finger or line.
    if (type == TutorialType::Collect)
        showCaption("Collect", seenAt(0.32f, 0.47f));
    const std::optional<Lesson> lesson = lessonFor(type);
    if (!lesson)
        return;

    // Ends what is left of an earlier round; otherwise two strokes could move the finger at once.
    stopGesture();
    showCaption(lesson->caption, lesson->captionAt);
    m_line->setPosition(lesson->lineAt);
    m_line->setRotation(lesson->lineRotation);
    m_line->setAnchorPoint(lesson->lineAnchor);
    m_line->runAction(act::fadeIn(1));

    const Point way = m_line->boundingBox().size.at(lesson->stroke.x, lesson->stroke.y) - Point{0, lesson->drop};
    m_finger->setPosition(lesson->fingerAt);
    m_finger->setOpacity(OPAQUE);
    // One second of tracing and one of rest, then the callback decides whether another round
    // follows.
    m_finger->runAction(
        act::sequence({act::moveBy(1, way), act::delay(1), act::call([this, type] { tutorialCallback(type); })}));
}

void TutorialHints::tutorialCallback(TutorialType type)
{
    if (type == TutorialType::Collect) {
        m_caption->setOpacity(0);
        m_finger->setOpacity(0);
        // The callback may come for every firefly, but the hint is recorded just once.
        if (isDue(type))
            recordAsShown(type);
    } else if (type == TutorialType::Move && hasHeroLeftTheStart()) {
        // Move is recorded before Jump takes over, so it is no longer due when asked for again.
        recordAsShown(type);
        show(TutorialType::Jump);
    } else if (isDue(type)) {
        // This class does not record Jump, Launch or GrabAndDrag itself; they repeat here until
        // their number is in the save.
        show(type);
    } else {
        finish();
    }
}

void TutorialHints::showCaption(const char* text, Point position)
{
    // A fade started by finish() would otherwise go on and hide the new text.
    m_caption->stopAllActions();
    m_caption->setString(text);
    m_caption->setPosition(position);
    m_caption->setOpacity(OPAQUE);
}

void TutorialHints::stopGesture()
{
    for (Sprite* sprite : {m_finger.get(), m_line.get()}) {
        sprite->stopAllActions();
        sprite->setOpacity(0);
    }
}

void TutorialHints::finish()
{
    stopGesture();
    // The finger and the line vanish at once, while the caption takes a second to fade.
    m_caption->runAction(act::fadeTo(1, 0));
}

} // namespace kivo
