#pragma once

#include "frame/streaming/AsyncImageLoader.h"

namespace kivo {

/// Collects the textures of several queued images, and reports them together once all have arrived.
class ImageGroup final : public Object, public AsyncImageLoaderDelegate {
public:
    ImageGroup(std::vector<std::string> names, AsyncImageLoaderDelegate* delegate, std::string key)
        : m_names(std::move(names)), m_key(std::move(key)), m_delegate(delegate)
    {
    }

    const std::vector<std::string>& getArrayFileName() const { return m_names; }
    const std::string& getKey() const { return m_key; }
    const std::vector<Ref<Texture>>& getArrayTexture() const { return m_textures; }
    void setManager(AsyncImageLoaderManagerDelegate* manager) { m_manager = manager; }

    void textureDidLoadSingleTexture(Texture* texture, int tag) override;

private:
    std::vector<std::string> m_names;
    std::string m_key;
    std::vector<Ref<Texture>> m_textures;
    Weak<AsyncImageLoaderDelegate> m_delegate;
    AsyncImageLoaderManagerDelegate* m_manager = nullptr;
};

/// Groups that share a priority; sorting puts the highest first.
struct ArrayImageGroup {
    int priority = 0;
    std::vector<ImageGroup> groups = {};

    bool operator<(const ArrayImageGroup& other) const { return priority > other.priority; }
};

} // namespace kivo
