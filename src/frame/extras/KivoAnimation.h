#pragma once

#include "engine/nodes/Sprite.h"
#include "engine/nodes/SpriteBatch.h"
#include "frame/NodePauseResume.h"

namespace kivo {

/// Describes an animation whose frames stand in rows on one sheet.
struct AniData {
    std::string name = {};
    std::string fileName = {};
    /// Seconds per frame.
    float delay = 0;
    int columns = 1;
    int frameCount = 0;
    int frameWidth = 0;
    int frameHeight = 0;
    bool loop = false;
};

namespace KivoAnimation {

/// A sheet animation that stays hidden until it is played.
class Animation final : public SpriteBatch {
public:
    static Animation* create() { return make<Animation>(); }

    /// False, and the node stays empty, if the sheet is missing.
    bool initWithAniData(const AniData& data);

    /// Only the first call starts it.
    void play();
    /// Leaves the current frame showing.
    void stop();
    void setColor(Color3 color);
    /// The node's own colour, which tinting its sprite does not change.
    Color3 getColor() const { return COLOR_BLACK; }

private:
    Ref<Sprite> m_sprite;
    ActionRef m_action;
};

} // namespace KivoAnimation

/// Several sheet animations, of which one runs at a time.
class AnimGroup final : public NodePauseResume {
public:
    static AnimGroup* create() { return make<AnimGroup>(); }

    void addAnimation(const AniData& data);
    /// An index beyond the list is ignored.
    void setAnimByIndex(std::size_t index);

private:
    std::vector<Ref<KivoAnimation::Animation>> m_animations;
    std::size_t m_current = 0;
};

} // namespace kivo
