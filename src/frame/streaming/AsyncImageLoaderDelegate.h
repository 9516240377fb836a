#pragma once

#include "engine/core/Ref.h"
#include "engine/render/Texture.h"

namespace kivo {

/// A client of the texture streaming. One that is an Object may die with its requests still queued.
class AsyncImageLoaderDelegate {
public:
    virtual ~AsyncImageLoaderDelegate() = default;

    virtual void textureDidStartLoading() {}
    /// The tag is the one that the image was queued with.
    virtual void textureDidLoadSingleTexture(Texture* /*texture*/, int /*tag*/) {}
    /// For a client that would rather have the name; the loader gives the tag alone.
    virtual void textureDidLoadSingleTexture(Texture* /*texture*/, const std::string& /*name*/, int /*tag*/) {}
    virtual void textureDidEncounterError(const std::string& /*name*/, int /*tag*/) {}
    virtual void imageGroupDidLoad(const std::vector<Ref<Texture>>& /*textures*/, const std::string& /*key*/) {}
};

} // namespace kivo
