#pragma once

#include "frame/NodePauseResume.h"

namespace kivo {

class Hero;

/// Something the hero can snap to. While it holds the hero it moves it, and the hero's own physics rests.
class GamePolarized : public NodePauseResume {
public:
    Hero* getSnappedObj() const { return m_snappedObj; }
    /// The hero's call as it leaves; gives the release velocity.
    virtual Point unSnappedObj() = 0;

protected:
    Weak<Hero> m_snappedObj;
};

/// Level files give polarities as floats; only the whole part counts.
constexpr int wholePolarity(float polarity)
{
    constexpr float LIMIT = 1e6f;
    if (polarity > -LIMIT && polarity < LIMIT)
        return static_cast<int>(polarity);
    return (polarity > 0) - (polarity < 0);
}

} // namespace kivo
