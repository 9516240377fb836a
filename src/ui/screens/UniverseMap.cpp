/*
 * Runs the world-select screen, where a finger spins a tilted ring of planets and a release
 * settles it. Touches change m_ringAngle, directly during a slide or frame by frame through
 * autoSnap, and revolveToAngle turns that angle into a projected place for every planet. It then
 * sorts the planets by depth, deals them to the drawing slots from back to front and selects the
 * world in front, which decides the caption shown. Entering that world stops the snap, plays a
 * zoom and cross-fades to the world map. init has to set up planets, tilt and captions before the
 * first revolveToAngle, which uses all three.
 */
#include "ui/screens/UniverseMap.h"

#include "engine/Director.h"
#include "engine/actions/Actions.h"
#include "engine/nodes/ColorLayer.h"
#include "frame/DeviceManager.h"
#include "frame/ResourceUtil.h"
#include "frame/host/HostBridge.h"
#include "scene/input/GameScreenInput.h"
#include "ui/CustomMenu.h"
#include "ui/Layout.h"
#include "ui/screens/MainMenu.h"
#include "ui/screens/WorldMap.h"

#include <algorithm>

namespace kivo {

namespace {

// The slots of the planets take 0 to 2, so the black covers them while the menu stays above it.
enum ZOrder { BLACK_Z = 3, MENU_Z = 5 };

constexpr int PLAYABLE_WORLD = 0;
// Indexed by world number, so it needs at least WORLD_COUNT entries.
constexpr std::array PLANET_PICTURES = {"UniverseMap/world1_v2.png", "UniverseMap/world2_v2.png",
                                        "UniverseMap/world3_V2.png"};

// The ring, in degrees.
constexpr float FIRST_PLANET_ANGLE = 126;
// Also the turn that brings a neighbour to the front after a tap, and twice the reach of a snap.
constexpr float PLANET_SPACING = 120;
// Turning by d takes d off a planet's angle, and a world rests in front at 120. The planets start
// at 126, 246 and 366, so 6 brings up the first, 126 the second and 246 the third: the entries are
// not in world order.
constexpr std::array<float, 3> RESTING_ANGLES = {126, 246, 6};
// A slide of 100 points along TURNING_DIRECTION turns the ring by 60 degrees, a level one by about
// 42.
constexpr float DEGREES_PER_POINT = 0.6f;
/// The share of the remaining angle that a snap covers in a second.
constexpr float SNAP_RATE = 10;

// The view of it.
constexpr float RING_RADIUS = 35;
constexpr Point3D CAMERA{0, -10, 50};
constexpr float FOCAL_DISTANCE = 200;
constexpr float REFERENCE_HEIGHT = 350;

/// A finger that stays within this many whole points only taps.
constexpr float TAP_SLACK = 10;
/// A slide turns the ring by as much as it runs this way.
constexpr Point TURNING_DIRECTION{0.70710678f, 0.70710678f};

void project(Planet& planet, const Mat3x3& orientation)
{
    const Point3D place = orientPoint3D(planet.getFixedPos(), orientation);
    // At a depth of 0 the factor is 200 / 50 = 4 on a window 350 high, and at 25 it is 8. The
    // ring's radius of 35 keeps every depth below the camera's 50, so the divisor stays positive.
    const float perspective = FOCAL_DISTANCE / (CAMERA.z - place.z) * (winSize().height / REFERENCE_HEIGHT);
    planet.setPos3D(place);
    planet.setPos2D(Point{place.x - CAMERA.x, place.y - CAMERA.y} * perspective);
    planet.computeCameraScale(perspective);
}

void flyAway(Sprite& planet, Point to, float scale)
{
    constexpr float SECONDS = 1.2f;
    planet.runAction(act::spawn({act::moveTo(SECONDS, to), act::fadeOut(SECONDS), act::scaleTo(SECONDS, scale)}));
}

} // namespace

Scene* UniverseMap::scene()
{
    return ui::sceneHolding(create());
}

UniverseMap::UniverseMap()
{
    loadAds();
}

bool UniverseMap::init()
{
    setPosition(winSize().center());

    m_black = ColorLayer::create({0, 0, 0, 0});
    // The screen's origin is the window's centre, so the black goes back by half a window to start
    // at the corner.
    m_black->setPosition(-winSize().center());
    addChild(m_black, BLACK_Z);
    addGestures();

    m_space = ui::picture("UniverseMap/space.png", PixelFormat::RGB565);
    ui::stretch(*m_space, winSize());
    addChild(m_space);

    addPlanets();
    initializeMatrices();
    addArrow();
    addCaptions();
    revolveToAngle(0);
    return true;
}

void UniverseMap::addGestures()
{
    m_gestures = GameScreenInput::create();
    m_gestures->addCallbackType(TouchCallbackType::Point, this, &UniverseMap::onPointRevolve, TouchGroupTag::WorldRing);
    m_gestures->addCallbackType(TouchCallbackType::Slide, this, &UniverseMap::onSlideRevolve, TouchGroupTag::WorldRing);
    m_gestures->addCallbackType(TouchCallbackType::Release, this, &UniverseMap::onReleaseRevolve,
                                TouchGroupTag::WorldRing);
    addChild(m_gestures);
}

void UniverseMap::addPlanets()
{
    for (std::size_t i = 0; i < WORLD_COUNT; ++i) {
        Planet* planet = Planet::create(ResourceUtil::getFile(PLANET_PICTURES[i]));
        const Point place =
            Point::fromAngle(toRadians(FIRST_PLANET_ANGLE + PLANET_SPACING * static_cast<float>(i))) * RING_RADIUS;
        // The ring lies flat at first: the circle's second coordinate becomes the depth, and
        // height comes from the tilt.
        planet->setFixedPos({place.x, 0, place.y});
        planet->setNum(static_cast<int>(i));
        // A slot keeps its z order for good; the planets move from slot to slot instead.
        m_slots[i] = PlanetSprite::createWithSpriteFrame(planet);
        addChild(m_slots[i], static_cast<int>(i));
    }
}

void UniverseMap::initializeMatrices()
{
    // Each new turn goes in front, so the -5 about z acts before the 40 about x. The second lowers
    // the near side: (0, 0, 35) ends at about (0, -22.5, 26.8).
    m_tilt = locRotateZ(-5, locRotateX(40, IDENTITY_3X3));
}

void UniverseMap::addArrow()
{
    Sprite* arrow = ui::picture("MainMenu/arrow_v2.png");
    arrow->setScale(ui::ScreenScale{0.5f, 1, 1}.forThisScreen());
    arrow->runAction(ui::bob(winSize().at(0, 0.03f)));
    m_arrowLayer = Layer::create();
    m_arrowLayer->setPosition(winSize().at(-0.3f, 0.25f));
    m_arrowLayer->addChild(arrow);
    addChild(m_arrowLayer);
}

void UniverseMap::addCaptions()
{
    constexpr Point PLACE{0.2f, -0.35f};
    const float scale = ui::UI_SCALE.forThisScreen();
    // All three share one place, where selectWorld shows the one that fits. Worlds 2 and 3 have no
    // action to press.
    m_captions = {ui::caption("w o r l d   1", PLACE, 1, ui::pressing(this, &UniverseMap::onPressContinue)),
                  ui::caption("      w o r l d   2\nc o m i n g   s o o n", PLACE, scale, {}),
                  ui::caption("      w o r l d   3\nc o m i n g   s o o n", PLACE, scale, {})};
    m_captions[PLAYABLE_WORLD]->runAction(DeviceManager::sharedManager()->getBIsHD() ? ui::pulse(scale, 0.9f * scale)
                                                                                     : ui::pulse(1.1f, 1));

    MenuItem* back =
        ui::caption(" b a c k ", {-0.4f, 0.4f}, 0.8f * scale, ui::pressing(this, &UniverseMap::onPressBack));
    m_menu = CustomMenu::create({back, m_captions[0], m_captions[1], m_captions[2]});
    // The screen is already centred, so the menu adds no offset of its own.
    m_menu->setPosition({});
    addChild(m_menu, MENU_Z);
}

void UniverseMap::revolveToAngle(float degrees)
{
    // The ring's turn acts first and the tilt after it, so the planets circle in one fixed slanted
    // plane whatever the angle.
    const Mat3x3 orientation = multMatrix(m_tilt, locRotateY(degrees, IDENTITY_3X3));
    // These references keep the planets alive while the slots trade them; a slot may let go of one
    // that a later slot has yet to receive.
    std::array<Ref<Planet>, WORLD_COUNT> planets;
    for (std::size_t slot = 0; slot < WORLD_COUNT; ++slot) {
        planets[slot] = m_slots[slot]->getPlanet();
        project(*planets[slot], orientation);
    }
    // A greater z is nearer the camera, so the front planet comes last, in the slot drawn on top.
    std::ranges::stable_sort(planets, {}, [](const Ref<Planet>& planet) { return planet->getPos3D().z; });
    for (std::size_t slot = 0; slot < WORLD_COUNT; ++slot)
        m_slots[slot]->setPlanet(planets[slot]);
    selectWorld(planets[FRONT]->getNum());
}

// An index outside the worlds is still stored, but the captions then stay as they were.
void UniverseMap::selectWorld(int index)
{
    m_selectedWorld = index;
    if (index < 0 || std::cmp_greater_equal(index, WORLD_COUNT))
        return;
    for (std::size_t world = 0; world < WORLD_COUNT; ++world)
        m_captions[world]->setVisible(std::cmp_equal(world, index));
}

TouchCallbackResult UniverseMap::onPointRevolve(const TouchPosition& touch)
{
    // A new touch takes the ring over from a snap that is still running.
    unschedule(&UniverseMap::autoSnap);
    m_moved = false;
    m_lastTouch = touch.getStartPosition();
    return TouchCallbackResult::Claimed;
}

TouchCallbackResult UniverseMap::onSlideRevolve(const TouchPosition& touch)
{
    const Point finger = touch.getCurrentPosition();
    // Measured from the landing point at each slide. Cutting to whole points means that 10.9 still
    // taps and 11 turns.
    m_moved = std::trunc(touch.getStartPosition().distanceTo(finger)) > TAP_SLACK;
    if (!m_moved)
        return TouchCallbackResult::NotHandled;
    // m_lastTouch moves on only here, so the first slide that counts also makes up the distance
    // covered within the slack.
    m_ringAngle += (finger - std::exchange(m_lastTouch, finger)).dot(TURNING_DIRECTION) * DEGREES_PER_POINT;
    revolveToAngle(m_ringAngle);
    return TouchCallbackResult::Claimed;
}

TouchCallbackResult UniverseMap::onReleaseRevolve(const TouchPosition& touch)
{
    if (m_moved)
        snapToNearestWorld();
    else
        tapPlanetAt(touch.getStartPosition() - winSize().center());
    return TouchCallbackResult::Handled;
}

void UniverseMap::snapToNearestWorld()
{
    // Brings the angle above -60 and up to 300, so it does not grow with every turn: 350 becomes
    // -10.
    m_ringAngle = std::fmod(m_ringAngle, 360.0f);
    if (m_ringAngle < 0)
        m_ringAngle += 360;
    if (m_ringAngle > 300)
        m_ringAngle -= 360;

    for (const float target : RESTING_ANGLES) {
        // The remainder gives the shorter way round: from -10 the target 6 is 16 degrees ahead.
        // Targets lie 120 apart, so one within 60 is the nearest; halfway between two, the earlier
        // entry wins.
        if (const float difference = std::remainder(target - m_ringAngle, 360.0f);
            std::abs(difference) <= PLANET_SPACING / 2) {
            startSnap(difference);
            ui::play(MenuSound::Change);
            return;
        }
    }
}

void UniverseMap::tapPlanetAt(Point point)
{
    // Point and slots are both relative to the window's centre. Each planet counts as a circle as
    // wide as its box, and the front one is asked first because it may cover the others.
    const auto hits = [&](Slot slot) {
        return point.distanceTo(m_slots[slot]->getPosition()) < m_slots[slot]->boundingBox().size.width / 2;
    };
    if (hits(FRONT)) {
        selectWorld(m_slots[FRONT]->getPlanet()->getNum());
        onPressContinue();
    } else if (hits(MIDDLE) || hits(BACK)) {
        // This holds until the first step of the snap, when revolveToAngle selects whichever
        // planet is in front.
        m_selectedWorld = m_slots[hits(MIDDLE) ? MIDDLE : BACK]->getPlanet()->getNum();
        startSnap(hits(MIDDLE) ? -PLANET_SPACING : PLANET_SPACING);
    }
}

void UniverseMap::startSnap(float degrees)
{
    m_angleToSnap = degrees;
    schedule(&UniverseMap::autoSnap);
}

void UniverseMap::autoSnap(float dt)
{
    // Each frame covers a share of what is left, which slows the ring towards its mark: at 60
    // frames a second, 60 degrees lose 10 in the first frame. The last hundredth of a degree is
    // taken whole, so that the snap ends.
    const bool arrived = std::abs(m_angleToSnap) <= 0.01f;
    // However long the frame, the ring does not swing past its mark.
    const float step = arrived ? m_angleToSnap : m_angleToSnap * std::min(SNAP_RATE * dt, 1.0f);
    m_angleToSnap -= step;
    m_ringAngle += step;
    if (arrived)
        unschedule(&UniverseMap::autoSnap);
    revolveToAngle(m_ringAngle);
}

void UniverseMap::onPressContinue()
{
    if (m_selectedWorld != PLAYABLE_WORLD)
        return;
    ui::play(MenuSound::Accept);
    zoomToWorld();
}

void UniverseMap::onPressBack()
{
    ui::play(MenuSound::Back);
    Director::shared().replaceScene(MainMenu::scene());
}

void UniverseMap::zoomToWorld()
{
    if (m_selectedWorld != PLAYABLE_WORLD)
        return;
    m_arrowLayer->setVisible(false);
    m_menu->setVisible(false);
    m_gestures->setTouchEnabled(false);
    unschedule(&UniverseMap::autoSnap); // It would hold the planets on the ring.

    const Size window = winSize();
    // The scene changes after 1.3 seconds, when the delay of 0.8 and the fade of 0.5 are over.
    m_slots[FRONT]->runAction(act::sequence({act::spawn({act::moveTo(1, window.at(0, -0.6f)), act::scaleTo(1, 1.5f),
                                                         act::sequence({act::delay(0.8f), act::fadeOut(0.5f)})}),
                                             act::call([this] { changeToWorldMap(); })}));
    flyAway(*m_slots[BACK], window.at(0.5f, 0.7f), 1.2f);
    flyAway(*m_slots[MIDDLE], window.at(1, 0), 1.3f);
    m_space->runAction(
        act::spawn({act::scaleTo(1.2f, m_space->getScaleX() * 1.5f, m_space->getScaleY() * 1.5f), act::fadeOut(1.6f)}));
    m_black->runAction(act::fadeIn(1.6f));
}

void UniverseMap::changeToWorldMap()
{
    Director::shared().crossFadeTo(WorldMap::scene(), 0.8f);
}

} // namespace kivo
