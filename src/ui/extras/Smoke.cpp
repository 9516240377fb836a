/*
 * Keeps two copies of a fire picture climbing in turn and paints them, with a mask on top, into an
 * off-screen canvas. The canvas is the only child, so the patterns and the mask appear only
 * because draw visits them by hand. Each draw moves the patterns first, then clears and repaints
 * the canvas.
 */
#include "ui/extras/Smoke.h"

#include "engine/Director.h"
#include "ui/Layout.h"

namespace kivo {
namespace {

constexpr Color3 FIRE_TINT{200, 50, 50};
constexpr float PATTERN_SCALE = 2;
constexpr float POINTS_PER_FRAME = 1;

float heightOf(const Node& node)
{
    return node.boundingBox().size.height;
}

void placeBelow(Node& node, const Node& upper)
{
    node.setPositionY(upper.getPosition().y - heightOf(upper));
}

bool hasLeftWindow(const Node& node)
{
    // In a 300-point window, a 400-point pattern counts as gone from y = 500.
    return node.getPosition().y >= winSize().height + heightOf(node) / 2;
}

} // namespace

bool Smoke::init()
{
    const Size window = winSize();
    setPosition(window.center());

    m_mask = ui::picture("MainMenu_smokelpha1_SD.png");
    m_mask->setPositionY(window.height / 12);
    m_mask->setBlendFunc(BLEND_MASK);

    for (Ref<Sprite>& pattern : m_patterns) {
        pattern = ui::picture("MainMenu_firepattern4.png");
        pattern->setScale(PATTERN_SCALE);
        pattern->setColor(FIRE_TINT);
    }
    placeBelow(*m_patterns[1], *m_patterns[0]);

    m_canvas = RenderTexture::create(static_cast<int>(window.width), static_cast<int>(window.height));
    m_canvas->getSprite()->setBlendFunc({BlendFactor::One, BlendFactor::DestinationAlpha});
    addChild(m_canvas);
    return true;
}

void Smoke::draw()
{
    scroll();
    m_canvas->beginWithClear({0, 0, 0, 1});
    for (Sprite* pattern : m_patterns)
        pattern->visit();
    m_mask->visit();
    m_canvas->end();
}

void Smoke::scroll()
{
    const auto& [first, second] = m_patterns;
    // The one that has left goes directly under the other, so the column has no gap.
    if (hasLeftWindow(*first))
        placeBelow(*first, *second);
    else if (hasLeftWindow(*second))
        placeBelow(*second, *first);
    // The step is per drawn frame, not per second.
    for (Sprite* pattern : m_patterns)
        pattern->setPositionY(pattern->getPosition().y + POINTS_PER_FRAME);
}

} // namespace kivo
