#pragma once

#include "engine/core/Ref.h"
#include "engine/render/RenderBackend.h"
#include "engine/render/RenderTarget.h"
#include "engine/render/Texture.h"

namespace kivo {

/// The quad batcher. It gathers what the nodes draw and calls the backend only when the texture, the blending or the
/// target changes. It also knows every texture and target, to bring them back after a context loss.
class Renderer final {
public:
    /// Totals since the start.
    struct Statistics {
        std::size_t drawCalls = 0;
        std::size_t quads = 0;
    };

    static Renderer& shared();

    Renderer(RenderBackend& backend, Size windowSize);

    RenderBackend& backend() const { return m_backend; }
    const Statistics& statistics() const { return m_statistics; }
    std::size_t textureCount() const { return m_textures.size(); }

    /// From the space of whatever is being drawn to the target's pixels.
    const Transform& transform() const { return m_transform; }
    void setTransform(const Transform& transform) { m_transform = transform; }

    /// Draws the `source` pixels of a texture, one to a unit of the current space, with their lower left at `corner`.
    void drawImage(Texture& texture, Rect source, Point corner, Color4 color, BlendFunc blend);
    /// Draws a quad that is already in the target's pixels; plain if there is no texture.
    void drawQuad(const Quad& quad, Texture* texture, BlendFunc blend);

    void beginFrame();
    void flush();

    void pushTarget(RenderTarget& target);
    void popTarget();
    void clear(ColorF color);

    void track(Texture& texture) { m_textures.push_back(&texture); }
    void forget(Texture& texture) { std::erase(m_textures, &texture); }
    void track(RenderTarget& target) { m_targets.push_back(&target); }
    void forget(RenderTarget& target) { std::erase(m_targets, &target); }
    void restoreAfterContextLoss();

private:
    struct OpenTarget {
        Ref<RenderTarget> target;
        Transform outerTransform;
    };

    void bindTarget();
    bool canBeSeen(const Quad& quad, BlendFunc blend) const;

    RenderBackend& m_backend;
    Size m_windowSize;
    Size m_targetSize;
    Transform m_transform;
    Statistics m_statistics;
    std::vector<Texture*> m_textures;
    std::vector<RenderTarget*> m_targets;
    std::vector<OpenTarget> m_openTargets;

    std::vector<Quad> m_batch;
    Ref<Texture> m_batchTexture;
    BlendFunc m_batchBlend;
};

} // namespace kivo
