/*
 * Tests a finished layout against what the game demands of that level number and collects a
 * sentence for each fault. faultsOf runs a Checker once: the checks common to all levels come
 * first, then those for levels 1, 4, 5 and 8, and the list is moved out at the end. The checks
 * report through require, which notes a fault and carries on, so one run can show many faults
 * together. For the same reason a later check cannot rely on an earlier one having passed, and has
 * to guard itself against a missing exit or a short list.
 */
#include "levels/kit/Checker.h"

#include "levels/kit/Demands.h"
#include "levels/kit/Sizes.h"

#include <set>
#include <sstream>

namespace kivo::content::levels {
namespace {

// Indexed by the kind, so the order must follow Slot::Kind. The second name stands for a coil.
constexpr std::string_view nameOf(Slot::Kind kind)
{
    constexpr std::string_view names[] = {"magnet", "rail or slide", "cannon"};
    return names[static_cast<int>(kind)];
}

// Magnets and coils share the p numbers and cannons have their own c numbers. A magnet and a rail
// both pinned to 3 are therefore both p3 and clash, while a cannon pinned to 3 is c3.
std::string slotName(Slot::Kind kind, int index)
{
    return (kind == Slot::Kind::Cannon ? "c" : "p") + std::to_string(index);
}

class Checker final {
public:
    explicit Checker(const Layout& level) : m_level(level), m_demands(demandsOf(level.number)) {}

    // Callable on a temporary alone, because it moves the faults out and leaves the checker spent.
    std::vector<std::string> run() &&
    {
        checkBounds();
        checkCounts();
        checkPins();
        checkSpots();
        checkFixtures();
        checkOpenAir();
        checkSettings();
        switch (m_level.number) {
        case 1: checkFirstSteps(); break;
        case 4: checkChase(); break;
        case 5: checkThrowingHint(); break;
        case 8: checkCave(); break;
        default: break;
        }
        return std::move(m_faults);
    }

private:
    // The complaint's parts are evaluated by the caller even when the condition holds. They must
    // therefore not dereference anything that may be missing; just the joining into a sentence
    // waits for a failure.
    void require(bool holds, const auto&... complaint)
    {
        if (holds)
            return;
        std::ostringstream sentence;
        (sentence << ... << complaint);
        m_faults.push_back(sentence.str());
    }

    void requireCount(std::string_view what, std::size_t count, int wanted)
    {
        require(static_cast<int>(count) == wanted, "it has ", count, " ", what, " and needs ", wanted);
    }

    // Tests a single point, not the size of the thing or any path it travels. A place that is both
    // outside the bounds and in rock gets two complaints.
    void requireOpenAir(std::string_view what, Point at)
    {
        require(m_level.bounds.contains(at), "the ", what, " at ", describe(at), " is out of bounds");
        require(!m_level.rock.contains(at), "the ", what, " at ", describe(at), " is in rock");
    }

    void checkBounds()
    {
        const Area bounds = m_level.bounds;
        require(bounds.width() >= 100 && bounds.height() >= 42, "the bounds must be at least 100 wide and 42 high");
        if (const std::optional<Area> shown = m_demands.mustShow) {
            // Both areas are upright rectangles, so if two opposite corners are inside, the whole
            // area is.
            const Point low{shown->left, shown->bottom};
            const Point high{shown->right, shown->top};
            require(bounds.contains(low) && bounds.contains(high), "the bounds must reach from ", describe(low), " to ",
                    describe(high));
        }
    }

    void checkCounts()
    {
        requireCount("fireflies", m_level.fireflies.size(), m_demands.looseFireflies);
        requireCount("enemies", m_level.enemies.size(), m_demands.enemies);
        requireCount("flowers", m_level.flowers.size(), m_demands.flowers);
        // Checkpoints have a minimum, where the counts above must match exactly.
        require(std::ssize(m_level.checkpoints) >= m_demands.fewestCheckpoints, "it needs at least ",
                m_demands.fewestCheckpoints, " checkpoints");
        require(m_level.exit.has_value(), "it has no exit");
        // The floor must be less than 2 below the start: for a start at y 10, a floor at 8.5 will
        // do and one at 8 will not.
        require(m_level.rock.floorBelow(m_level.start) > m_level.start.y - 2, "it has no start on a floor");
        require(m_level.number == 1 || m_level.creatures.empty(), "the game shows creatures only on level 1");
    }

    void checkPins()
    {
        // Filled from all three lists before the slots are gone through, since a needed slot may
        // be met by any of them.
        std::set<std::string> taken;
        const auto checkAll = [&](const auto& things, Slot::Kind kind) {
            for (const auto& thing : things) {
                if (!thing.pinnedTo)
                    continue;
                const std::string name = slotName(kind, *thing.pinnedTo);
                require(taken.insert(name).second, name, " is pinned twice");
                checkPin(thing, kind, name);
            }
        };
        checkAll(m_level.magnets, Slot::Kind::Magnet);
        checkAll(m_level.coils, Slot::Kind::Coil);
        checkAll(m_level.cannons, Slot::Kind::Cannon);

        for (const Slot& slot : m_demands.slots) {
            const std::string name = slotName(slot.kind, slot.index);
            // Only a needed slot that nobody took is reported here. Pins on the wrong slot are
            // dealt with in checkPin.
            require(slot.use != Slot::Use::Needed || taken.contains(name), "a ", nameOf(slot.kind),
                    slot.at ? " at " + describe(*slot.at) : "", " must be pinned as ", name, ": the game ",
                    slot.effect);
        }
    }

    template <typename Thing>
    void checkPin(const Thing& thing, Slot::Kind kind, const std::string& name)
    {
        // The lookup asks whether it is a cannon, not for the exact kind. A magnet pinned where a
        // rail belongs thus still finds the slot and is told below what it must be.
        const Slot* slot = m_demands.slot(kind == Slot::Kind::Cannon, *thing.pinnedTo);
        require(slot != nullptr, "the game does nothing with ", name, " on this level, so it needs no pin");
        // The complaint is already noted, and everything below reads the slot.
        if (!slot)
            return;
        require(slot->use != Slot::Use::Spare, "nothing may be pinned as ", name, ": the game ", slot->effect);
        require(slot->kind == kind, name, " must be a ", nameOf(slot->kind));
        if (slot->at)
            require((thing.at - *slot->at).length() < 0.2, name, " must stand at ", describe(*slot->at));
        // Magnets and coils skip this at compile time, so they need no heading or turn rate. The
        // heading is compared as a plain number: 270 does not pass for -90.
        if constexpr (std::is_same_v<Thing, Cannon>) {
            if (slot->heading)
                require(thing.heading == *slot->heading && thing.turnRate == 0, name, " must be fixed at ",
                        *slot->heading, " degrees");
        }
    }

    void checkSpots()
    {
        for (const Spot& spot : m_demands.spots) {
            switch (spot.kind) {
            case Spot::Kind::Exit:
                // A missing exit passes here because checkCounts has already reported it.
                require(!m_level.exit || (*m_level.exit - spot.at).length() < 0.2, "the exit must be at ",
                        describe(spot.at));
                break;
            case Spot::Kind::Flower: checkSpot(spot, "flower", m_level.flowers, footprint::flower); break;
            case Spot::Kind::Checkpoint:
                checkSpot(spot, "checkpoint", m_level.checkpoints, footprint::checkpoint);
                break;
            }
        }
    }

    void checkSpot(const Spot& spot, std::string_view what, const Points& all, footprint::Footprint picture)
    {
        // The index is tested first, so a list that is too short is a fault and not a read past
        // its end. The complaint takes the lift off again, to name the floor point that a level's
        // author writes rather than the raised one kept in the layout.
        require(spot.index < std::ssize(all) && (all[spot.index] - spot.at).length() < 1, what, " ", spot.index,
                " (from 0, in the order written) must stand on a floor at ", describe(spot.at - liftOf(picture)));
    }

    void checkFixtures()
    {
        for (const Fixture& fixture : m_demands.fixtures) {
            const Point at = fixture.points.front();
            // Marks are exempt, and so is whatever the game puts outside this level's bounds.
            if (fixture.kind == Fixture::Kind::Mark || !m_level.bounds.contains(at))
                continue;
            require(!m_level.rock.contains(at), "what the game adds at ", describe(at), " (", fixture.label,
                    ") is in rock");
            // The complaint names the ideal of 3, but any floor less than 7 below is accepted.
            if (fixture.kind == Fixture::Kind::Standing)
                require(m_level.rock.floorBelow(at) > at.y - 7, "what the game adds at ", describe(at), " (",
                        fixture.label, ") needs a floor about 3 under it");
        }
        // What remains of the slab after taking away the rock is shrunk by 0.02 before the test,
        // so slivers thinner than about 0.04 do not count as carving.
        require((Region(m_demands.slab) - m_level.rock).grown(-0.02).isEmpty(),
                "part of the slab that the game adds has been carved away, but would still collide");
    }

    void checkOpenAir()
    {
        requireOpenAir("start", m_level.start);
        if (m_level.exit)
            requireOpenAir("exit", *m_level.exit);
        for (const Point at : m_level.fireflies)
            requireOpenAir("firefly", at);
        for (const Point at : m_level.flowers)
            requireOpenAir("flower", at);
        for (const Point at : m_level.checkpoints)
            requireOpenAir("checkpoint", at);
        for (const Magnet& magnet : m_level.magnets)
            requireOpenAir("magnet", magnet.at);
        for (const Cannon& cannon : m_level.cannons)
            requireOpenAir("cannon", cannon.at);
        for (const Enemy& enemy : m_level.enemies)
            requireOpenAir("enemy", enemy.at());
    }

    void checkSettings()
    {
        for (const Magnet& magnet : m_level.magnets) {
            require(!magnet.timing || magnet.timing->onSeconds >= 2, "the magnet at ", describe(magnet.at),
                    " must stay on for at least 2 seconds");
            // The empty alternative of the motion means that the magnet has none of its own.
            require(!magnet.door || std::holds_alternative<std::monostate>(magnet.motion), "the magnet at ",
                    describe(magnet.at), " is moved by its door, so it cannot move by itself");
        }
        // The rate is signed, so 70 and -70 are judged alike.
        for (const Cannon& cannon : m_level.cannons)
            require(std::abs(cannon.turnRate) < 180, "the cannon at ", describe(cannon.at),
                    " must turn by less than 180 degrees a second");
        for (const Coil& coil : m_level.coils)
            require(!coil.isSlide() || coil.route.size() >= 3, "the slide at ", describe(coil.at),
                    " needs three points to be caught");
    }

    /// Jumping is locked until the hero has walked a little way.
    void checkFirstSteps()
    {
        require(m_level.creatures.size() == 6 || m_level.creatures.size() == 7, "it needs 6 or 7 creatures");
        // Air at the point and rock 2 below it: the ground may undulate a little, but a step up
        // into the hero's path or a deeper drop fails.
        const auto isLevel = [&](Point at) {
            return !m_level.rock.contains(at) && m_level.rock.contains(at - Point{0, 2});
        };
        require(std::ranges::all_of(line(m_level.start, m_level.start + Point{15, 0}, 16), isLevel),
                "the start needs 15 units of flat ground to its right");
    }

    void checkChase()
    {
        // The boss leaps to x -20 and 510 once the first and the second checkpoint are lit, and reaches 39 ahead.
        const Points& posts = m_level.checkpoints;
        // With its reach of 39 the boss gets to x 19 and 549 after its leaps, so both limits leave
        // 21 units to spare. The count is tested first, which keeps the two reads in range.
        require(posts.size() == 2 && posts[0].x >= 40 && posts[1].x >= 570,
                "it needs just two checkpoints, at x 40 and 570 or beyond");
        require(std::abs(m_level.start.x + 300) <= 15, "the start must be within 15 of x -300");
        // A cannon without a pin also differs from 1 and so passes.
        for (const Cannon& cannon : m_level.cannons)
            require(cannon.pinnedTo != 1 || cannon.at.x >= -310,
                    "c1 must be at x -310 or beyond, or the boss is upon it as soon as play resumes");

        const Region walls = m_level.rock + m_level.thorns + m_level.lattice;
        for (int x = -300; x <= 971; ++x) {
            const std::vector<double> floors = walls.floorsAt(x);
            const bool isPond = std::ranges::any_of(m_level.ponds, [&](Pond p) { return x >= p.left && x <= p.right; });
            // This needs floorsAt to list the highest floor first. Floors at 12 and 7 count as
            // one, being 5 apart, while 20 and 5 do not. Where there is no floor at all, a pond
            // must span the gap.
            const bool isOneFloor = floors.empty() ? isPond : floors.front() - floors.back() < 8;
            require(isOneFloor, "the boss runs on the highest wall, so x ", x,
                    " must have one floor and nothing over it");
            // One overhang would otherwise bring a complaint for every unit of its width.
            if (!isOneFloor)
                break;
        }
    }

    void checkThrowingHint()
    {
        constexpr Point hint{-26.5, -25};
        const auto canBeTriedOn = [&](const Enemy& enemy) {
            // The distance is taken in a straight line and includes the limit: a shooter at (1.5,
            // -25) just qualifies.
            return enemy.kind == Enemy::Kind::Shooter && (enemy.at() - hint).length() <= 28;
        };
        require(std::ranges::any_of(m_level.enemies, canBeTriedOn), "it needs a shooter within 28 of the hint at ",
                describe(hint));
    }

    void checkCave()
    {
        const Region& cave = m_level.interior;
        require(!m_level.checkpoints.empty() && cave.contains(m_level.checkpoints.front()),
                "the first checkpoint must be in the cave");
        // The enemy is found by its place in the list, so adding or removing one before it puts
        // another enemy under this rule.
        require(m_level.enemies.size() > 3 && cave.contains(m_level.enemies[3].at()),
                "the fourth enemy shows only while the hero is in the cave, so it must be there");
        // The start and the checkpoints are the places to respawn, and each must be either truly
        // in the cave or far enough west.
        for (const Point at : join({{m_level.start}, m_level.checkpoints}))
            require(cave.contains(at) || at.x <= -46, "a respawn at ", describe(at),
                    " would count as in the cave: outdoor ones must be west of x -46");
    }

    // Both are references, so the layout and the demands must outlive the checker. In faultsOf it
    // is a temporary that is gone before the call returns.
    const Layout& m_level;
    const Demands& m_demands;
    std::vector<std::string> m_faults;
};

} // namespace

// An empty list means that the level passes. Otherwise refuseIfFaulty joins the sentences into one
// exception, each on its own line.
std::vector<std::string> faultsOf(const Layout& level)
{
    return Checker(level).run();
}

} // namespace kivo::content::levels
