/*
 * Pairs an off-screen target with a child sprite that shows its texture. Drawing is redirected by
 * pushing the target on the renderer and popping it again, so each begin needs its own end.
 */
#include "engine/nodes/RenderTexture.h"

#include "engine/render/Renderer.h"

#include <algorithm>

namespace kivo {

RenderTexture* RenderTexture::create(int width, int height)
{
    return make<RenderTexture>(&RenderTexture::initWithSize, width, height);
}

bool RenderTexture::initWithSize(int width, int height)
{
    // Sizes below 1 are raised to 1.
    m_target = makeRef<RenderTarget>(std::max(width, 1), std::max(height, 1));
    m_sprite = Sprite::createWithTexture(&m_target->texture());
    addChild(m_sprite);
    // Gives the new target defined contents before it is first shown.
    beginWithClear({});
    end();
    return true;
}

void RenderTexture::begin()
{
    Renderer::shared().pushTarget(*m_target);
}

void RenderTexture::beginWithClear(ColorF color)
{
    begin();
    Renderer::shared().clear(color);
}

void RenderTexture::end()
{
    Renderer::shared().popTarget();
}

} // namespace kivo
