/*
 * Builds a scenery creature from its record and runs its speech bubble. A bubble must be set
 * before a position or a fade can take effect. Fading sets the showing flag, which the tutorial
 * hit test then requires.
 */
#include "objects/props/SinglePNJ.h"

#include "engine/actions/Actions.h"
#include "frame/Constants.h"
#include "frame/DeviceManager.h"
#include "objects/Pictures.h"
#include "scene/GameCamera.h"

namespace kivo {

namespace {

constexpr int BUBBLE_Z = 1;
constexpr int FIGURE_Z = 2;
constexpr float BUBBLE_FADE_TIME = 1;
constexpr float BUBBLE_REACH = 45; // window pixels

} // namespace

bool SinglePNJ::initWithGameData(PNJData* data)
{
    m_pnjData = data;
    setPosition(data->getPosition());
    setScale(HERO_SCALE_IMAGES);
    m_figure = CreatureFigure::create();
    m_figure->animate();
    addChild(m_figure, FIGURE_Z);
    return true;
}

void SinglePNJ::setSpriteDialogTexture(const std::string& image)
{
    if (image.empty()) {
        // This sprite is not added as a child and `m_hasDialog` is not set, so `fadeDialog` skips
        // it.
        m_spriteDialog = Sprite::create();
        return;
    }
    m_spriteDialog = spriteNamed(image);
    m_spriteDialog->setScale(DeviceManager::sharedManager()->getBIsIPad() ? 0.65f : 0.75f);
    m_spriteDialog->setOpacity(0);
    addChild(m_spriteDialog, BUBBLE_Z);
    m_hasDialog = true;
}

void SinglePNJ::setSpriteDialogPosition(Point position)
{
    if (m_spriteDialog)
        m_spriteDialog->setPosition(position);
}

void SinglePNJ::fadeDialog(bool showing)
{
    if (!m_hasDialog || !m_spriteDialog)
        return;
    // The flag changes as the fade starts, so the bubble can be hit while it is still faint.
    m_isShowingDialog = showing;
    m_spriteDialog->runAction(showing ? act::fadeIn(BUBBLE_FADE_TIME) : act::fadeOut(BUBBLE_FADE_TIME));
}

bool SinglePNJ::isPointCollidingWithDialogWithTutorial(Point point)
{
    if (!m_hasTutorial || !m_isShowingDialog || !m_spriteDialog)
        return false;

    const GameCamera* camera = GameCamera::sharedCamera();
    // The bubble's position is relative to this node, so it is first brought into the parent's
    // space. Both points then go through the camera, because the reach is measured in window
    // pixels.
    const Point bubble = transformToParent().apply(m_spriteDialog->getPosition());
    if (camera->convertWorldToCam(point).distanceTo(camera->convertWorldToCam(bubble)) < BUBBLE_REACH)
        return true;
    m_spriteDialog->setOpacity(OPAQUE);
    return false;
}

void SinglePNJ::setTutorialIndex(int index)
{
    if (index < 0)
        return;
    m_tutorialIndex = index;
    m_hasTutorial = true;
}

} // namespace kivo
