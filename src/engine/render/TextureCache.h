#pragma once

#include "engine/core/Ref.h"
#include "engine/render/Texture.h"

#include <deque>
#include <optional>
#include <unordered_map>

namespace kivo {

class ImageLoader;

/// Loads PNG files as textures, each path once.
class TextureCache final {
public:
    static TextureCache& shared();

    /// With `punctual`, a background load always arrives in the next frame, which waits for it if need be.
    explicit TextureCache(bool punctual);
    ~TextureCache();

    /// Null, and a line in the log, if the file is missing or broken.
    Texture* addImage(const std::string& path);
    /// Always calls back, at the start of a later frame and on this thread; with null if the load failed.
    /// This is how scenery streams, so of the textures that came this way only the newest stay cached while unheld.
    void addImageAsync(const std::string& path, std::function<void(Texture*)> onArrival);
    /// Null unless already loaded.
    Texture* textureForKey(const std::string& path) const;

    /// Removing only forgets a texture: it lives on while anyone holds it.
    void removeTexture(const Texture* texture);
    void removeTextureForKey(const std::string& path) { m_textures.erase(path); }
    void removeAllTextures() { m_textures.clear(); }
    void removeUnusedTextures();

    /// The format of textures requested from now on.
    PixelFormat getDefaultPixelFormat() const { return m_defaultFormat; }
    void setDefaultPixelFormat(PixelFormat format) { m_defaultFormat = format; }

    void deliverArrivals();

private:
    struct Request;

    Texture* load(const std::string& path, PixelFormat format);
    Texture* adopt(const std::string& path, const std::optional<Image>& image, PixelFormat format);

    void noteStreamed(Texture& texture);

    bool m_punctual;
    PixelFormat m_defaultFormat = PixelFormat::RGBA8888;
    std::unordered_map<std::string, Ref<Texture>> m_textures;
    std::deque<std::unique_ptr<Request>> m_requests;
    /// Oldest first.
    std::vector<Weak<Texture>> m_streamed;
    std::unique_ptr<ImageLoader> m_loader;
};

} // namespace kivo
