#pragma once

#include "engine/render/SpriteFrame.h"

#include <unordered_map>

namespace kivo {

/// The named frames of sprite sheets.
class SpriteFrameCache final {
public:
    using NameMapping = std::function<std::string(const std::string&)>;

    static SpriteFrameCache& shared();

    /// A frame is stored under the mapping of its key in the sheet.
    explicit SpriteFrameCache(NameMapping mapping) : m_mapping(std::move(mapping)) {}

    /// Reads a ".plist" sheet. A name that is already there keeps its frame.
    void addSpriteFramesWithFile(const std::string& path, Texture* texture);
    /// Null, and a line in the log, if there is no such frame.
    SpriteFrame* spriteFrameByName(const std::string& mappedName) const;
    void removeSpriteFrames() { m_frames.clear(); }

private:
    NameMapping m_mapping;
    std::unordered_map<std::string, Ref<SpriteFrame>> m_frames;
};

} // namespace kivo
