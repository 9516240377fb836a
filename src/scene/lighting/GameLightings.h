#pragma once

#include "engine/nodes/ColorLayer.h"
#include "engine/nodes/RenderTexture.h"
#include "frame/NodePauseResume.h"
#include "scene/lighting/CLight.h"

#include <array>

namespace kivo {

/// The darkness: a picture of the level's shade with the lights and the hero painted in, which multiplies the world
/// beneath it. On level 8 it is a mist instead, which the lights erase.
class GameLightings final : public NodePauseResume {
public:
    using Lights = std::vector<Ref<CLight>>;

    /// The size is not used: the overlay learns the view's size later, from `setSize`.
    static GameLightings* create(Size size = {})
    {
        return make<GameLightings>(&GameLightings::initLightWithSize, size);
    }
    static bool isLevelDark(int level) { return level != 1 && level != 4 && level != 9; }
    static Color4 getLevelShadeColor(int level);
    static bool checkingIfFlowerOn();
    static bool checkingIfGiantFlowerOn();

    bool initLightWithSize(Size size);
    void forceCleanup() override;

    /// Fits the picture to a view of that size, in world units.
    void setSize(Size view);
    void addLightObject(CLight* light) { m_lights.emplace_back(light); }
    /// A new light, switched off.
    void addLightObject(Point position, float radius);
    void addLightList(const Lights& lights) { m_lights.insert(m_lights.end(), lights.begin(), lights.end()); }
    const Lights& getListLights() const { return m_lights; }
    void clearAllLight() { removeAllChildrenWithCleanup(true); }

    void updateLightShade(float dt);
    Color4 getShadeColor() const;
    /// The plain shade, which is drawn only into the picture.
    ColorLayer* getDarkness() const { return m_darkness; }
    void setDarkness(Ref<ColorLayer> darkness) { m_darkness = std::move(darkness); }

    /// Draws the lights into the picture that is open.
    void renderLights();
    /// Draws only the hero's lights, without the camera, into a picture of the level's highlights.
    void renderHeroLight();
    /// Between these two, lights are drawn as plain masks with the given blending.
    void setMaskBlendFunc(BlendFunc blend);
    void setMaskOrigBlendFunc();

private:
    void loadMasks();
    Color4 targetShadeColor() const;
    void glideShade(float dt);
    void renderKivo();
    void drawLight(const CLight& light, Point at, Point zoom);

    int m_level = 0;
    Ref<RenderTexture> m_renderTexture;
    Ref<ColorLayer> m_darkness;
    /// Colour and opacity from 0 to 255, with the fractions that a slow glide needs.
    std::array<float, 4> m_shade = {};
    Lights m_lights;
    Ref<Sprite> m_lightSprite;
    Ref<Sprite> m_lightMask;
    BlendFunc m_maskOrigBlend;
    bool m_maskBlendActive = false;
};

} // namespace kivo
