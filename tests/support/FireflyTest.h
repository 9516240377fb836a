#pragma once

#include "objects/RunningLevel.h"
#include "objects/fireflies/Firefly.h"
#include "objects/hero/Hero.h"
#include "progress/GameSaveManager.h"
#include "support/LevelTest.h"

#include <ostream>

namespace kivo::test {

/// Where the level's fireflies are.
struct Census {
    /// Ready to be collected.
    int loose = 0;
    /// Inside enemies and attack points.
    int held = 0;
    int carried = 0;
    int deposited = 0;

    bool operator==(const Census&) const = default;
};

std::ostream& operator<<(std::ostream& out, const Census& census);

/// A level test that follows the fireflies, and fights for them.
class FireflyTest : public LevelTest {
public:
    static Census census();
    /// Leaves for the world map and comes back.
    void leaveAndReturn();
    /// Walks until the hero has passed this x, in game points.
    void walkTo(float x);
    /// Catches the next shot that comes near, and throws it at a node.
    void throwNextShotAt(const Node& target);
};

} // namespace kivo::test
