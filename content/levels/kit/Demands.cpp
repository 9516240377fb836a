/*
 * Builds a table of what the game's code expects of levels 1 to 10: objects at certain indexes,
 * spare walls, rock that it adds, and marks to design around. One function per level fills in an
 * entry, and small helpers shape its fixtures. `demandsOf` builds the table on its first call and
 * hands out references into it; `Demands::slot` then looks up an index. `Level` takes its slab
 * from here, and the level file's writer takes the slots and the spare walls.
 */
#include "levels/kit/Demands.h"

#include <array>

// These tables mirror src/scene/levels/ and the bosses. When the game's adjustments change, so must they.
namespace kivo::content::levels {
namespace {

using enum Slot::Use;
// Short names, so that a slot's row stays on one line. `cannon` also decides in `Demands::slot`
// which of the two counts a slot belongs to.
constexpr auto magnet = Slot::Kind::Magnet;
constexpr auto coil = Slot::Kind::Coil;
constexpr auto cannon = Slot::Kind::Cannon;

// The fixture keeps its label as a view and not as a copy. The table lasts until the program ends,
// so pass a literal, as the calls here do, and not a temporary string.
Fixture addedMagnet(Point at, std::string_view label = "magnet")
{
    return {Fixture::Kind::Magnet, label, {at}};
}

Fixture standing(std::string_view label, Point at)
{
    return {Fixture::Kind::Standing, label, {at}};
}

Fixture mark(std::string_view label, Points points)
{
    return {Fixture::Kind::Mark, label, std::move(points)};
}

Fixture zone(std::string_view label, Area area)
{
    Points outline = area.corners();
    // Repeating the first corner closes the outline. Without it the list would stop at the last
    // corner and one side would be missing.
    outline.push_back(outline.front());
    return mark(label, outline);
}

// A slot's values go by position: kind, index, use and effect, then the place, heading and shift,
// which may be left off. Indexes count from 0, so 2 is the third magnet or coil. Index 1 has no
// row, so `slot` gives null for it.
Demands level1()
{
    return {.slots = {{magnet, 0, Spare, "deletes it"},
                      {magnet, 2, Needed, "moves it", Point{24.68, 10.26}},
                      {magnet, 3, Spare, "deletes it"}}};
}

Demands level2()
{
    return {.looseFireflies = 105, .flowers = 7, .slots = {{magnet, 14, Optional, "launches 1.3 times as fast"}}};
}

// Magnets and coils share one count, so 23, 26 and 29 are places in the same list, and the kind
// says what belongs at each.
Demands level3()
{
    return {.looseFireflies = 87,
            .enemies = 1,
            .flowers = 6,
            .slots = {{magnet, 23, Optional, "launches 1.3 times as fast"},
                      {magnet, 26, Needed, "moves it", Point{-40.06, 17.36}},
                      {coil, 29, Optional, "halves its reach"}}};
}

// The empty braces in the coil's row skip the place and the heading to reach the shift. The `7.0`
// matters: `-10 / 7` in whole numbers would give -1 and not about -1.43.
Demands level4()
{
    return {.looseFireflies = 167,
            .fewestCheckpoints = 2,
            .mustShow = Area{-330, -12, 996, 61},
            .slots = {{coil, 63, Optional, "doubles its reach and runs it 1.5 times as fast", {}, {}, {-10 / 7.0, 0}},
                      {cannon, 0, Optional, "points it", {}, 87},
                      {cannon, 1, Needed, "starts the chase when the hero enters it"}},
            .spareWalls = {8},
            .spots = {{Spot::Kind::Exit, 0, {990.57, 56.78}}},
            .fixtures = {mark("one-way wall", {{995, 40}, {995, -12}}), mark("camera", {{-322.5, 10}, {-322.5, -12}})}};
}

// Cannons have a count of their own, so cannon 0 does not clash with the coils at 11 to 16. A
// place in a cannon's row makes the writer park the cannon pinned there, and a heading makes it
// write that cannon pointing straight up. The slab is a thin bar, 37.6 wide and 0.48 high.
Demands level5()
{
    // The game bends the sixth coil and deletes p16. With five spare coils before it, those are one and the same.
    return {.looseFireflies = 63,
            .enemies = 4,
            .flowers = 5,
            .slots = {{coil, 11, Spare, "counts it"},
                      {coil, 12, Spare, "counts it"},
                      {coil, 13, Spare, "counts it"},
                      {coil, 14, Spare, "counts it"},
                      {coil, 15, Spare, "counts it"},
                      {coil, 16, Spare, "deletes it"},
                      {magnet, 26, Needed, "moves it", Point{-168, 22}},
                      {cannon, 0, Needed, "moves it", Point{4.27, -19.2}},
                      {cannon, 1, Optional, "turns it 1.5 times as fast"},
                      {cannon, 2, Optional, "stops and points it", {}, 70},
                      {cannon, 3, Optional, "turns it 1.5 times as fast"},
                      {cannon, 4, Optional, "turns it 1.5 times as fast"},
                      {cannon, 5, Optional, "turns it 1.5 times as fast"},
                      {cannon, 6, Optional, "turns it 1.5 times as fast"}},
            .spareWalls = {14},
            .slab = Area{-37, 16, 0.6, 16.48}.corners(),
            .fixtures = {addedMagnet({132.26, 21.54}, "magnet, launch 60"), addedMagnet({124.67, -6.19}),
                         zone("shows the throwing hint", {-30.5, -24.4, 19.5, 35.6}), mark("hint", {{-26.5, -25}}),
                         mark("amber from here", {{90, 36}, {90, -33}})}};
}

// Keep the spare walls in rising order. The writer inserts them one after another, so putting in
// 12 after 14 would push the wall at 14 on to 15. The slab is spelled out point by point because
// its top is uneven, between about -53 and -54.8.
Demands level6()
{
    return {.looseFireflies = 66,
            .enemies = 3,
            .flowers = 5,
            .fewestCheckpoints = 2,
            .slots = {{magnet, 3, Needed, "moves it", Point{-96, -53}},
                      {magnet, 12, Optional, "makes it reach 1.7 times as far"},
                      {coil, 21, Optional, "reverses and opens it"},
                      {cannon, 0, Optional, "stops and points it", {}, 59},
                      {cannon, 1, Optional, "stops and points it", {}, -55},
                      {cannon, 3, Spare, "deletes it"}},
            .spareWalls = {12, 13, 14},
            .slab = {{19.5316, -54.6932},
                     {30.2617, -54.7505},
                     {39.2976, -52.9603},
                     {42.2491, -53.5242},
                     {51.3325, -53.4141},
                     {62.0535, -54.2129},
                     {61.2489, -57.8159},
                     {20.9423, -57.9102}},
            .fixtures = {addedMagnet({59.88, -30.95})}};
}

Demands level7()
{
    // The slots may keep this view after the function returns, because a string literal lasts as
    // long as the program.
    constexpr std::string_view gate = "keeps it off until the giant flower is full";
    return {.looseFireflies = 49,
            .enemies = 7,
            .mustShow = Area{17, -14, 47, 40},
            .slots = {{coil, 2, Optional, "reverses it"},
                      {magnet, 12, Needed, gate},
                      {magnet, 13, Needed, gate},
                      {magnet, 14, Needed, gate},
                      {magnet, 15, Needed, gate},
                      {magnet, 16, Needed, gate},
                      {magnet, 17, Needed, gate},
                      {cannon, 0, Spare, "deletes it"}},
            .spots = {{Spot::Kind::Exit, 0, {35.21, 34.6}}},
            .fixtures = {standing("its foot is at -12", {32.2, -8.5}), zone("giant flower", {17.8, -12, 46.6, 26.9}),
                         addedMagnet({114.79, 33.76}), addedMagnet({129.05, 35.13}, "timed magnet"),
                         addedMagnet({138.77, 47.25}, "timed magnet")}};
}

// A heading below zero points downwards: -70 is to the right and 20 degrees short of straight
// down.
Demands level8()
{
    return {.looseFireflies = 63,
            .enemies = 4,
            .flowers = 5,
            .fewestCheckpoints = 1,
            .slots = {{coil, 13, Optional, "closes it"},
                      {magnet, 14, Optional, "widens its orbit"},
                      {coil, 19, Optional, "lets the hero leave this slide at 55 a second or more"},
                      {cannon, 1, Optional, "stops and points it", {}, -70}},
            .fixtures = {addedMagnet({-17, 90}), addedMagnet({-11.53, -50.65}), addedMagnet({-80.58, -13.72}),
                         addedMagnet({39.09, 40}), standing("checkpoint", {-88.04, 38.85}),
                         mark("cave mouth", {{-39.1, 24.1}, {-38.4, 15.6}}),
                         mark("cave mouth", {{84.3, -22.9}, {96.1, -35.7}})}};
}

// Index 22 has the same shift as a door's magnet. The writer takes it off once, whether the magnet
// there has a door or not. The ramp's outline leans, so it is spelled out, first point repeated,
// where `zone` could only give an upright box. The storey lines run from -36 to 53, the sides of
// `mustShow`.
Demands level9()
{
    constexpr std::string_view refuge = "keeps it off until the hero is in the arena";
    constexpr std::string_view restless = "moves it even while it is not ridden";
    return {.looseFireflies = 118,
            .enemies = 3,
            .fewestCheckpoints = 2,
            .mustShow = Area{-36, -192, 53, 150},
            .slots = {{magnet, 2, Optional, refuge},
                      {magnet, 3, Optional, refuge},
                      {magnet, 4, Optional, restless},
                      {magnet, 5, Optional, restless},
                      {magnet, 6, Optional, restless},
                      {magnet, 7, Optional, restless},
                      {magnet, 8, Optional, restless},
                      {magnet, 22, Needed, "lowers the ramp with it", {}, {}, doorMagnetShift},
                      {coil, 38, Optional, "runs it twice as fast"},
                      {cannon, 3, Optional, "stops and points it", {}, 48},
                      {cannon, 4, Optional, "fires 1.25 times as fast"},
                      {cannon, 8, Optional, "stops and points it", {}, 110}},
            .spots = {{Spot::Kind::Checkpoint, 1, {-26.62, 59.5}}},
            .fixtures = {standing("checkpoint", {-18.83, -157}), standing("checkpoint", {20.94, -103.14}),
                         standing("arena", {0, 128.5}), zone("feeding", {-11.4, 122.9, 11.4, 130}),
                         mark("boss", {{0, 140}}), mark("button", {{0, 116}}),
                         zone("breakable", {-35.9, -191.3, -12.1, -159.1}),
                         zone("breakable", {13, -149.5, 33.9, -116.9}), zone("breakable", {33.8, -80.7, 52.5, -45.3}),
                         mark("ramp, sinks 15",
                              {{-32.6, -114.1}, {13.6, -95.3}, {13.6, -119.7}, {-32.6, -133.2}, {-32.6, -114.1}}),
                         mark("storey", {{-36, 54.2}, {53, 54.2}}), mark("storey", {{-36, 16.4}, {53, 16.4}}),
                         mark("storey", {{-36, -12.6}, {53, -12.6}}), mark("storey", {{-36, -93.9}, {53, -93.9}}),
                         mark("storey", {{-36, -132.7}, {53, -132.7}}), mark("storey", {{-36, -165}, {53, -165}})}};
}

// Each guard zone is a square of 18 centred on a flower's spot: for flower 0, -85.7 less and plus
// 9 gives -94.7 and -76.7. Move a spot and its zone together. There are no slots, so `slot` gives
// null for every index.
Demands level10()
{
    constexpr auto flower = Spot::Kind::Flower;
    return {.looseFireflies = 59,
            .flowers = 4,
            .mustShow = Area{-94, -135, 129, 160},
            .spots = {{flower, 0, {-85.7, 100.1}},
                      {flower, 1, {105.4, 150.4}},
                      {flower, 2, {120.6, -114}},
                      {flower, 3, {-81.7, -111.5}}},
            .fixtures = {addedMagnet({53.93, -134.38}), mark("black hole", {{0, 10}}),
                         zone("guard and carriers", {-94.7, 91.1, -76.7, 109.1}),
                         zone("guard and carriers", {96.4, 141.4, 114.4, 159.4}),
                         zone("guard and carriers", {111.6, -123, 129.6, -105}),
                         zone("guard and carriers", {-90.7, -120.5, -72.7, -102.5})}};
}

} // namespace

// Returns the first match, or null where no row exists, so test the result before using it.
// Magnets and coils are not told apart: on level 3 `slot(false, 29)` finds the coil, and a caller
// that cares must check the kind. The pointer leads into `slots` and holds only while that vector
// is unchanged.
const Slot* Demands::slot(bool isCannon, int index) const
{
    // Comparing the two truth values keeps the counts apart: on level 4 `slot(true, 0)` finds the
    // first cannon, while `slot(false, 0)` finds nothing.
    const auto found = std::ranges::find_if(
        slots, [&](const Slot& each) { return (each.kind == cannon) == isCannon && each.index == index; });
    return found == slots.end() ? nullptr : &*found;
}

const Demands& demandsOf(int level)
{
    // Built once, on the first call. The order matters, since an entry's place is its level's
    // number less one.
    static const std::array table{level1(), level2(), level3(), level4(), level5(),
                                  level6(), level7(), level8(), level9(), level10()};
    // `at` checks the range: level 11 asks for place 10 of ten and throws `std::out_of_range`, and
    // level 0 wraps round to a huge place and throws too.
    return table.at(level - 1);
}

} // namespace kivo::content::levels
