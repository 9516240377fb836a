#include "levels/kit/Lineup.h"

#include "levels/kit/Demands.h"

#include <map>

namespace kivo::content::levels {
namespace {

template <typename Thing>
Thing parked(const Layout& level)
{
    Thing thing;
    thing.at = parkingPlace(level);
    if constexpr (std::is_same_v<Thing, Coil>) {
        thing.polarity = 0; // A rail would keep its particles running.
        thing.route = line(thing.at, thing.at + Point{2, 0}, 3);
    }
    return thing;
}

/// Puts the pinned things at their indexes and returns the others.
template <typename Thing, typename Entry>
std::deque<Thing> placePinned(const std::deque<Thing>& things, std::map<int, Entry>& fixed)
{
    std::deque<Thing> loose;
    for (const Thing& thing : things) {
        if (thing.pinnedTo)
            fixed.insert_or_assign(*thing.pinnedTo, thing);
        else
            loose.push_back(thing);
    }
    return loose;
}

/// The fixed entries at their indexes, with the loose ones between and after them, and `filler` where those run out.
template <typename Entry, typename Thing>
std::vector<Entry> closeRanks(const std::map<int, Entry>& fixed, std::deque<Thing> loose, const Thing& filler)
{
    std::vector<Entry> ranks;
    for (const auto& [index, entry] : fixed) {
        for (; std::ssize(ranks) < index && !loose.empty(); loose.pop_front())
            ranks.push_back(loose.front());
        while (std::ssize(ranks) < index)
            ranks.push_back(filler);
        ranks.push_back(entry);
    }
    ranks.insert(ranks.end(), loose.begin(), loose.end());
    return ranks;
}

} // namespace

Lineup::Lineup(const Layout& level)
{
    std::map<int, std::variant<Magnet, Coil>> fixedHolders;
    std::map<int, Cannon> fixedCannons;
    for (const Slot& slot : demandsOf(level.number).slots) {
        switch (slot.kind) {
        case Slot::Kind::Magnet: fixedHolders.emplace(slot.index, parked<Magnet>(level)); break;
        case Slot::Kind::Coil: fixedHolders.emplace(slot.index, parked<Coil>(level)); break;
        case Slot::Kind::Cannon: fixedCannons.emplace(slot.index, parked<Cannon>(level)); break;
        }
    }
    const auto looseMagnets = placePinned(level.magnets, fixedHolders);
    const auto looseCoils = placePinned(level.coils, fixedHolders);
    const auto looseCannons = placePinned(level.cannons, fixedCannons);

    // Only magnets fill the gaps, because level 5 counts the coils that come before p16.
    holders = closeRanks(fixedHolders, looseMagnets, parked<Magnet>(level));
    holders.insert(holders.end(), looseCoils.begin(), looseCoils.end());
    cannons = closeRanks(fixedCannons, looseCannons, parked<Cannon>(level));
}

Point parkingPlace(const Layout& level)
{
    return {level.bounds.left - 200, level.bounds.bottom - 200};
}

} // namespace kivo::content::levels
