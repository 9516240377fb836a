#pragma once

#include "engine/actions/Actions.h"
#include "engine/nodes/Sprite.h"

#include <functional>
#include <string_view>

namespace kivo {

/// An image that holds the frames of an animation in a grid, in reading order.
struct SheetLayout {
    std::string_view image;
    int rows = 0;
    int columns = 0;
    int cellWidth = 0;
    int cellHeight = 0;
    /// The animation ends here or with the grid, whichever comes first.
    int frames = 0;
};

/// A sprite that shows the first cell of a sheet and can play it.
class SheetSprite final : public Sprite {
public:
    static SheetSprite* create(const SheetLayout& layout);
    /// For a sheet that lies within the level's shared atlas.
    static SheetSprite* createFromAtlas(const SheetLayout& layout);

    bool initWithSheet(const Sprite& sheet, const SheetLayout& layout);

    const Animation& getAnimation() const { return m_animation; }
    void setAnimation(Animation animation) { m_animation = std::move(animation); }
    void playForever() { runAction(act::repeatForever(act::animate(m_animation))); }
    void playOnce() { runAction(act::animate(m_animation)); }

private:
    Animation m_animation;
};

/// A sheet sprite and the action that plays it, kept to be run again.
struct Clip {
    Ref<SheetSprite> sprite;
    ActionRef action;

    /// It loops, unless it is given something to do at its end.
    static Clip of(SheetSprite* sprite, std::function<void()> atEnd = {});

    void play() const { sprite->runAction(action); }
    void stop() const { sprite->stopAction(action); }
};

} // namespace kivo
