#pragma once

#include "frame/NodePauseResume.h"

#include <string_view>

namespace kivo {

/// A decoration of the title screen's blue page: a clock face with turning cogs.
class Clock final : public NodePauseResume {
public:
    /// `side` is "Up", "Down", "Left" or "Right", and decides how much of the works there is.
    static Clock* create(std::string_view side) { return make<Clock>(&Clock::initWithPosition, side); }

    bool initWithPosition(std::string_view side);

    /// One second of the moving hand. The clock does not tick by itself.
    void updateTime();

private:
    Node* addPart(const char* picture, int zOrder);
    void addSmallCog(float heightsAboveCentre);
    Node* addHand(const char* picture, float pivot, float degrees, int zOrder);

    Ref<Node> m_movingHand;
};

} // namespace kivo
