/*
 * Collects quads while texture and blending stay the same, and passes them to the backend as one
 * draw call. A waiting batch belongs to the bound target, so beginFrame, pushTarget, popTarget and
 * clear flush before they touch it. Changing the transform needs no flush, since quads arrive
 * already mapped. Open targets form a stack: the top one receives the drawing and records it for a
 * later repaint, and with none open the window is drawn to.
 */
#include "engine/render/Renderer.h"

#include <algorithm>

namespace kivo {

namespace {

// Where the source is clear, both factors keep the target as it was: One does so by itself,
// OneMinusSourceAlpha as 1 - 0.
bool ignoresClearPixels(BlendFunc blend)
{
    return blend.destination == BlendFactor::One || blend.destination == BlendFactor::OneMinusSourceAlpha;
}

bool changesNothing(Color4 color, BlendFunc blend)
{
    // SourceAlpha multiplies the colour by zero. With another source factor a colour of zero alpha
    // could still add light, so the whole value must be the default.
    return color.a == 0 && ignoresClearPixels(blend) && (blend.source == BlendFactor::SourceAlpha || color == Color4{});
}

/// Of no size, or less, if they do not overlap.
Rect overlapOf(const Rect& a, const Rect& b)
{
    const Point low{std::max(a.minX(), b.minX()), std::max(a.minY(), b.minY())};
    return {low, {std::min(a.maxX(), b.maxX()) - low.x, std::min(a.maxY(), b.maxY()) - low.y}};
}

} // namespace

Renderer::Renderer(RenderBackend& backend, Size windowSize) : m_backend(backend), m_windowSize(windowSize)
{
    bindTarget();
}

void Renderer::drawImage(Texture& texture, Rect source, Point corner, Color4 color, BlendFunc blend)
{
    // Trimming to the painted area is right only if clear pixels leave no trace. Other blendings
    // change the target there too.
    if (ignoresClearPixels(blend)) {
        const Rect painted = overlapOf(source, texture.getPaintedArea());
        if (painted.size.width <= 0 || painted.size.height <= 0)
            return;
        // Source rows count downwards but the space's y goes up, so trimming at the bottom raises
        // the corner. A source ending at row 100 but painted only to 90 moves it up by 10.
        corner += {painted.minX() - source.minX(), source.maxY() - painted.maxY()};
        source = painted;
    }

    const Size whole = texture.getContentSize();
    Quad quad = quadOver({corner, source.size}, m_transform, color);
    for (Vertex& vertex : quad) {
        // Turns a fraction of the source into one of the whole texture: a source 64 wide at x 32,
        // in a texture 128 wide, runs from 0.25 to 0.75.
        const Point pixel = source.origin + source.size.at(vertex.uv.x, vertex.uv.y);
        vertex.uv = {pixel.x / whole.width, pixel.y / whole.height};
    }
    drawQuad(quad, &texture, blend);
}

void Renderer::drawQuad(const Quad& quad, Texture* texture, BlendFunc blend)
{
    if (!canBeSeen(quad, blend))
        return;
    if (texture != m_batchTexture || blend != m_batchBlend) {
        // Must come before the new texture and blending are stored, as flush draws with the old
        // ones.
        flush();
        m_batchTexture = texture;
        m_batchBlend = blend;
    }
    m_batch.push_back(quad);
}

bool Renderer::canBeSeen(const Quad& quad, BlendFunc blend) const
{
    const auto [a, b, c, d] = std::tie(quad[0].position, quad[1].position, quad[2].position, quad[3].position);
    // Tests the bounding box, so a rotated quad may pass without touching the target. That costs
    // only some drawing.
    const auto [left, right] = std::minmax({a.x, b.x, c.x, d.x});
    const auto [bottom, top] = std::minmax({a.y, b.y, c.y, d.y});
    const bool onTarget = right > 0 && left < m_targetSize.width && top > 0 && bottom < m_targetSize.height;
    return onTarget && !(changesNothing(quad[0].color, blend) && changesNothing(quad[2].color, blend));
}

void Renderer::beginFrame()
{
    flush();
    m_transform = {};
    bindTarget();
    clear({0, 0, 0, 1});
}

void Renderer::flush()
{
    if (m_batch.empty())
        return;
    m_backend.draw(m_batch, m_batchTexture ? m_batchTexture->handle() : RenderBackend::NO_TEXTURE, m_batchBlend);
    if (!m_openTargets.empty())
        m_openTargets.back().target->noteBatch(m_batch, m_batchTexture, m_batchBlend);
    ++m_statistics.drawCalls;
    m_statistics.quads += m_batch.size();
    m_batch.clear();
    // Lets go of the texture, so that an idle batch does not count as a user of it.
    m_batchTexture = nullptr;
}

void Renderer::pushTarget(RenderTarget& target)
{
    flush();
    // The target starts with a fresh transform; popTarget brings the outer one back.
    m_openTargets.push_back({&target, std::exchange(m_transform, {})});
    bindTarget();
}

void Renderer::popTarget()
{
    if (m_openTargets.empty())
        return;
    flush();
    m_transform = m_openTargets.back().outerTransform;
    m_openTargets.pop_back();
    bindTarget();
}

void Renderer::bindTarget()
{
    const Texture* texture = m_openTargets.empty() ? nullptr : &m_openTargets.back().target->texture();
    m_targetSize = texture ? texture->getContentSize() : m_windowSize;
    m_backend.setTarget(texture ? texture->handle() : RenderBackend::NO_TEXTURE, m_targetSize);
}

void Renderer::clear(ColorF color)
{
    flush();
    m_backend.clear(color);
    if (!m_openTargets.empty())
        m_openTargets.back().target->noteClear(color);
}

void Renderer::restoreAfterContextLoss()
{
    m_backend.restart();
    // Textures come first, because repaint draws with their new handles. That includes the
    // targets' own textures, which are tracked here as well.
    for (Texture* texture : m_textures)
        texture->restore();
    for (const RenderTarget* target : m_targets)
        target->repaint(m_backend);
    // Repainting leaves other targets bound, so the current one is set again.
    bindTarget();
}

} // namespace kivo
