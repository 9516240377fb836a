/*
 * Checks the kit that levels are built with: how rock is merged and carved, how things find their
 * floor, which index a holder or cannon ends up with, and what the checker complains about. Two
 * small levels serve as material. The flat one is only bounds, ground, start and exit; the sound
 * one adds what level 3 needs, so a test can spoil one thing and expect one complaint.
 */
#include "levels/kit/Checker.h"
#include "levels/kit/Demands.h"
#include "levels/kit/Lineup.h"

#include <gmock/gmock.h>

namespace kivo::content::levels {
namespace {

using testing::Contains;
using testing::DoubleNear;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;

Level flatLevel(int number)
{
    Level level(number, "Flat");
    level.bounds({-100, -40, 100, 60});
    level.ground({{-100, 0}, {100, 0}});
    level.start({-80, 0});
    level.exit({80, 4});
    return level;
}

/// Has all that the game asks of level 3.
Level soundLevel()
{
    Level level = flatLevel(3);
    level.fireflies(line({-70, 3}, {70, 3}, 87));
    for (const Point at : line({-50, 0}, {50, 0}, 6))
        level.flower(at);
    level.walker({60, 0}, 70);
    // The pin fixes the magnet at index 26. Messages print its place rounded to one decimal, as
    // (-40.1, 17.4).
    level.magnet({-40.06, 17.36}).pin(26);
    return level;
}

TEST(LevelKit, RockThatTouchesBecomesOneWallWithItsFloorsFacingUp)
{
    Level level(2, "Steps");
    level.bounds({-100, -40, 100, 60});
    level.block({0, -5, 10, 0});
    level.solid({{10, 0}, {10, -5}, {20, -5}, {20, 0}}); // The other way round.

    // An edge left standing at x 10 would stop a hero who walks across.
    const Region& rock = level.layout().rock;
    // One ring of four corners means that the blocks became a single rectangle from x 0 to 20,
    // with no corner left over at x 10.
    ASSERT_EQ(rock.rings().size(), 1U);
    EXPECT_EQ(rock.rings().front().size(), 4U);
    EXPECT_THAT(rock.floorsAt(15), ElementsAre(0));

    // `rock` is a reference into the layout, so it shows the cave at once. At x 6 the floors are
    // then the ground at 0 and the cave's bottom at -4; its ceiling at -2 is no floor.
    level.cave(Area{4, -4, 8, -2}.corners());
    EXPECT_THAT(rock.floorsAt(6), ElementsAre(0, -4));
    EXPECT_FALSE(rock.contains({6, -3}));
    EXPECT_TRUE(level.layout().interior.contains({6, -3}));
}

TEST(LevelKit, StandingThingsFindTheFloorUnderThem)
{
    Level level = flatLevel(2);
    level.ledge(0, 20, 10);
    level.solid({{40, 0}, {60, 10}, {60, 0}});

    EXPECT_EQ(level.floor({10, 9}).y, 10);
    // From here the ledge at 10 is too far up, so the ground is found; from y 9 it was still
    // within reach.
    EXPECT_EQ(level.floor({10, 2}).y, 0);
    // The slope rises 10 over 20, so at x 58 the floor is at 9, and one unit above it is 10.
    EXPECT_THAT(level.overFloor({36, 0}, 58, 2, 1).back().y, DoubleNear(10, 0.01));
    EXPECT_THROW(level.checkpoint({-50, 40}), std::invalid_argument);
}

TEST(LevelKit, EveryIndexThatTheGameUsesHoldsTheRightKindAndOnlyWhatWasPinnedThere)
{
    for (int number = 1; number <= 10; ++number) {
        SCOPED_TRACE(number);
        Level level = flatLevel(number);
        for (const Point at : line({-60, 10}, {60, 10}, 20)) {
            level.magnet(at);
            level.rail({at, at + Point{5, 5}});
            level.cannon(at, 45);
        }
        const Lineup lineup(level.layout());
        const auto isInPlay = [&](const auto& thing) { return level.layout().bounds.contains(thing.at); };
        const auto holderIsInPlay = [&](const auto& holder) { return std::visit(isInPlay, holder); };

        // 20 magnets and 20 rails share the holders; whatever fills the demanded slots lies
        // outside the bounds and is not counted.
        EXPECT_EQ(std::ranges::count_if(lineup.holders, holderIsInPlay), 40);
        EXPECT_EQ(std::ranges::count_if(lineup.cannons, isInPlay), 20);
        for (const Slot& slot : demandsOf(number).slots) {
            if (slot.kind == Slot::Kind::Cannon) {
                EXPECT_FALSE(isInPlay(lineup.cannons.at(slot.index)));
                continue;
            }
            const auto& holder = lineup.holders.at(slot.index);
            EXPECT_FALSE(holderIsInPlay(holder));
            EXPECT_EQ(std::holds_alternative<Coil>(holder), slot.kind == Slot::Kind::Coil);
        }
    }
    EXPECT_EQ(std::get<Magnet>(Lineup(soundLevel().layout()).holders.at(26)).at.x, -40.06);
}

TEST(LevelKit, TheCheckerSaysWhatDoesNotFit)
{
    EXPECT_THAT(faultsOf(soundLevel().layout()), IsEmpty());
    EXPECT_THAT(faultsOf(flatLevel(3).layout()), Contains(HasSubstr("at (-40.1, 17.4) must be pinned as p26")));
    EXPECT_THAT(faultsOf(flatLevel(9).layout()), Contains(HasSubstr("bounds must reach")));

    const std::pair<std::string, void (*)(Level&)> mistakes[] = {
        {"88 fireflies and needs 87",
         [](Level& level) {
             level.fireflies({{0, 9}});
         }},
        {"2 enemies and needs 1",
         [](Level& level) {
             level.shooter({0, 0});
         }},
        {"p29 must be a rail or slide",
         [](Level& level) {
             level.magnet({0, 9}).pin(29);
         }},
        {"p26 is pinned twice",
         [](Level& level) {
             level.magnet({-40, 17.4}).pin(26);
         }},
        {"does nothing with c0",
         [](Level& level) {
             level.cannon({0, 9}, 0).pin(0);
         }},
        {"magnet at (-40.1, 17.4) is in rock", [](Level& level) { level.ledge(-50, -30, 20); }},
        {"exit at (500.0, 4.0) is out of bounds",
         [](Level& level) {
             level.exit({500, 4});
         }},
        {"no start on a floor",
         [](Level& level) {
             level.carve(oval({-80, 0}, 6, 6));
         }},
    };
    // Each mistake starts from a fresh sound level, and ElementsAre with one matcher demands
    // exactly one fault, so a new entry must not break a second rule.
    for (const auto& [complaint, spoil] : mistakes) {
        Level level = soundLevel();
        spoil(level);
        EXPECT_THAT(faultsOf(level.layout()), ElementsAre(HasSubstr(complaint)));
    }
}

} // namespace
} // namespace kivo::content::levels
