#pragma once

#include "frame/LayerPauseResume.h"
#include "frame/TouchPosition.h"
#include "ui/Layout.h"
#include "ui/screens/Planet.h"

namespace kivo {

class ColorLayer;
class CustomMenu;
class GameScreenInput;
class MenuItem;

/// The world-select ring: three planets that a finger turns, of which the first can be entered.
/// Everything in it is placed from the window's centre.
class UniverseMap final : public LayerPauseResume {
public:
    static Scene* scene();
    static UniverseMap* create() { return make<UniverseMap>(); }
    /// Scales each axis on its own, to `width` by `height` points.
    static void forceScaleToWidth(Node& node, float width, float height) { ui::stretch(node, {width, height}); }

    UniverseMap();
    bool init() override;

    int getSelectedWorld() const { return m_selectedWorld; }

    TouchCallbackResult onPointRevolve(const TouchPosition& touch);
    TouchCallbackResult onSlideRevolve(const TouchPosition& touch);
    TouchCallbackResult onReleaseRevolve(const TouchPosition& touch);
    void onPressContinue();
    void onPressBack();

    void revolveToAngle(float degrees);
    void autoSnap(float dt);
    void selectWorld(int index);
    void zoomToWorld();
    void changeToWorldMap();

private:
    static constexpr std::size_t WORLD_COUNT = 3;
    enum Slot { BACK, MIDDLE, FRONT };

    void addGestures();
    void addPlanets();
    void initializeMatrices();
    void addArrow();
    void addCaptions();

    void snapToNearestWorld();
    void tapPlanetAt(Point point);
    void startSnap(float degrees);

    Ref<GameScreenInput> m_gestures;
    Ref<ColorLayer> m_black;
    Ref<Sprite> m_space;
    Ref<Layer> m_arrowLayer;
    Ref<CustomMenu> m_menu;
    std::array<Ref<MenuItem>, WORLD_COUNT> m_captions;
    std::array<Ref<PlanetSprite>, WORLD_COUNT> m_slots;

    Mat3x3 m_tilt = IDENTITY_3X3;
    /// Degrees.
    float m_ringAngle = 0;
    float m_angleToSnap = 0;
    int m_selectedWorld = 0;
    Point m_lastTouch;
    bool m_moved = false;
};

} // namespace kivo
