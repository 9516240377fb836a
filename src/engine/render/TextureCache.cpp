/*
 * Shares textures by path and loads images either at once or through a queue. addImage decodes on
 * the calling thread; addImageAsync leaves that to a loader thread, made when first needed, and
 * queues a request. deliverArrivals then creates the textures and runs the callbacks, so it must
 * be called on the thread of the graphics context. The cache holds one reference to each texture,
 * so a count of 1 means that nobody else uses it.
 */
#include "engine/render/TextureCache.h"

#include "engine/core/Log.h"
#include "engine/render/ImageLoader.h"
#include "engine/render/Renderer.h"

#include <algorithm>

namespace kivo {

struct TextureCache::Request {
    std::string path;
    PixelFormat format;
    std::function<void(Texture*)> onArrival;
    /// Not valid if there was nothing to decode.
    ImageLoader::Result decoded;

    bool isReady() const
    {
        // Waiting for zero seconds asks without blocking.
        return !decoded.valid() || decoded.wait_for(std::chrono::seconds(0)) == std::future_status::ready;
    }
};

TextureCache::TextureCache(bool punctual) : m_punctual(punctual) {}

// Defined here because destroying the queued requests needs the complete Request.
TextureCache::~TextureCache() = default;

Texture* TextureCache::textureForKey(const std::string& path) const
{
    const auto found = m_textures.find(path);
    return found == m_textures.end() ? nullptr : found->second.get();
}

Texture* TextureCache::addImage(const std::string& path)
{
    return load(path, m_defaultFormat);
}

Texture* TextureCache::load(const std::string& path, PixelFormat format)
{
    // A cached texture keeps the format it was made with, whatever is asked for now.
    if (Texture* cached = textureForKey(path))
        return cached;
    return adopt(path, Image::loadPng(path, Renderer::shared().backend().needsPixels()), format);
}

Texture* TextureCache::adopt(const std::string& path, const std::optional<Image>& image, PixelFormat format)
{
    if (!image) {
        reportBadFile(path);
        return nullptr;
    }
    Ref<Texture>& texture = m_textures[path];
    // The path may have been loaded while this image was being decoded. The first texture then
    // stays and the new image is dropped.
    if (!texture)
        texture = makeRef<Texture>(*image, format, path);
    return texture;
}

void TextureCache::addImageAsync(const std::string& path, std::function<void(Texture*)> onArrival)
{
    // Stays invalid if the texture is cached or needs no pixels; deliverArrivals then goes through
    // load.
    ImageLoader::Result decoded;
    if (!textureForKey(path) && Renderer::shared().backend().needsPixels()) {
        if (!m_loader)
            m_loader = std::make_unique<ImageLoader>();
        decoded = m_loader->load(path);
    }
    m_requests.push_back(
        std::make_unique<Request>(Request{path, m_defaultFormat, std::move(onArrival), std::move(decoded)}));
}

// Stops at the first request that is not ready, even if later ones are, which keeps the order of
// asking. With m_punctual it does not stop but blocks in get until the decode is done.
void TextureCache::deliverArrivals()
{
    // What the callbacks ask for waits for the next frame.
    for (std::size_t due = m_requests.size(); due > 0 && (m_punctual || m_requests.front()->isReady()); --due) {
        const std::unique_ptr<Request> request = std::move(m_requests.front());
        m_requests.pop_front();
        // This second reference keeps noteStreamed from taking the new texture for a spare and
        // removing it before its callback runs.
        const Ref<Texture> texture = request->decoded.valid()
                                         ? adopt(request->path, request->decoded.get(), request->format)
                                         : load(request->path, request->format);
        if (texture)
            noteStreamed(*texture);
        // The callback also runs after a failed load, with null.
        request->onArrival(texture);
    }
}

void TextureCache::noteStreamed(Texture& texture)
{
    constexpr std::ptrdiff_t MOST_SPARES = 16;
    // A texture that arrives again moves to the end, so the list runs from the oldest arrival to
    // the newest.
    std::erase_if(m_streamed, [&](const Texture* each) { return !each || each == &texture; });
    m_streamed.emplace_back(&texture);

    const auto isSpare = [](const Texture* each) { return each && each->referenceCount() == 1; };
    // With 18 spares the surplus is 2 and the two oldest go. With 16 or fewer it starts at zero or
    // below and all stay.
    std::ptrdiff_t surplus = std::ranges::count_if(m_streamed, isSpare) - MOST_SPARES;
    for (const Texture* each : m_streamed) {
        if (isSpare(each) && surplus-- > 0)
            removeTexture(each);
    }
}

void TextureCache::removeTexture(const Texture* texture)
{
    std::erase_if(m_textures, [texture](const auto& entry) { return entry.second == texture; });
}

void TextureCache::removeUnusedTextures()
{
    std::erase_if(m_textures, [](const auto& entry) { return entry.second->referenceCount() == 1; });
}

} // namespace kivo
