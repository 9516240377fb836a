/*
 * Describes the look of the ten levels as plain data: one function builds each theme, and a table
 * made on the first request hands them out by level number. Fields that a theme leaves out keep
 * their defaults, which switch things off: no orb, no stars, no rays, no blades, no glow in the
 * air. Inner braces go by position, so the order of the fields in Tints, Scatter, Band, Stone and
 * Cover decides what each value means. Bands are listed from the farthest to the nearest.
 */
#include "levels/scenery/Theme.h"

#include <array>

namespace kivo::content::levels {
namespace {

using enum Prop;
using enum Band::Motif;
using enum Stone::Grain;

// Without an airGlow the terrain gets no traced edges, and the colours are seen as they are given
// here.
Theme meadow()
{
    // Scatters read as props, greatest height, average spacing. The tall trees here reach 21, and
    // after each one the next is due 0.4 to 1.6 times 42 further on, so 16.8 to 67.2. A prop
    // listed twice takes two places in the list, as Blossoms does with two of six.
    return {
        .sky = {.gradient = {{0.4, rgb(0xfbf6c8)}, {0.66, rgb(0xb4e8cc)}, {1, rgb(0x3fb4bb)}},
                .light = rgb(0xfffbe0),
                .orb = Sky::Orb::Sun,
                .orbAt = {17, 11},
                .orbRadius = 3.4,
                .hasRays = true,
                .clouds = rgb(0xfffbe8, 0.75)},
        .far = {{Mountains, 32, rgb(0x7cc4c0), rgb(0xd5eec8)}},
        .middle = {{Hills, 23, rgb(0x5db3a6), rgb(0xb5e2ba), {{Tree, Pine, Pine}, 4.5, 3.5}},
                   {Hills, 19, rgb(0x43a097), rgb(0x93d4ae), {{Tree, Tree, Pine, Bush}, 7, 8}}},
        .near = {{Hills, 15, rgb(0x26827f), rgb(0x63bb9f), {{Tree, Tree, Bush}, 14, 13}}},
        .stone = {Cobbles, rgb(0x275562), rgb(0x0b1f30), rgb(0xe6ffb8), rgb(0x1f5860)},
        .cover = {rgb(0x8be08a), rgb(0x2f9c72), 1.1, 1.0},
        .water = rgb(0x46c2dc),
        .plants = {rgb(0x0f4650), rgb(0x1c7a68), rgb(0x8fe09a), rgb(0xfff0b0), rgb(0x4a7f84)},
        .tall = {{Tree}, 21, 42},
        .small = {{Blossoms, Blossoms, Fern, Bush, Boulder, Reeds}, 3.6, 5.5},
        .hanging = {{Roots, Roots, Vine}, 5, 3},
    };
}

// The airGlow marks this level as shaded, which is why its night colours are so bright: the shade
// darkens them again, while rims and glowing plants go above it.
Theme nightForest()
{
    // The three far bands add no layer, as they share the sky's. Trunks are sized by width, not
    // height, so the near ones at 3.6 are about twice as thick as the far ones at 1.7.
    return {
        .sky = {.gradient = {{0.3, rgb(0xc4fff0)}, {0.62, rgb(0x74b8e8)}, {1, rgb(0x3c58b8)}},
                .light = rgb(0xffffff),
                .orb = Sky::Orb::Moon,
                .orbAt = {14, 10},
                .orbRadius = 4.6,
                .hasStars = true,
                .hasRays = true},
        .far = {{Hills, 22, rgb(0x8cc6e6), rgb(0xc9f7f0), {{Pine}, 9, 2.5}},
                {Trunks, 1.7, rgb(0x62a2d2), rgb(0xaceae8)},
                {Hills, 16, rgb(0x5ba5cc), rgb(0x9de0e2), {{Bush, Fern, Pine}, 8, 5}}},
        .middle = {}, // The foreground takes its share of the draw calls.
        .near = {{Trunks, 3.6, rgb(0x33699f), rgb(0x6cbccc)},
                 {Hills, 11, rgb(0x357ba6), rgb(0x62b4c6), {{Fern, Bush, Mushroom}, 8, 8}}},
        .stone = {Cobbles, rgb(0x2b3f74), rgb(0x0b1130), rgb(0x8ff5d2), rgb(0x44699f)},
        .cover = {rgb(0x63e6b4), rgb(0x1f8f8c), 1.1, 1.1},
        .water = rgb(0x4cc4f0),
        .plants = {rgb(0x14305a), rgb(0x1d6480), rgb(0x6fe0c0), rgb(0x86f2d8), rgb(0x48609c)},
        .tall = {{Tree, Tree, Pine}, 23, 38},
        .small = {{Fern, Fern, Mushroom, Blossoms, Bush}, 3.8, 5.5},
        .hanging = {{Roots, Vine, Vine}, 6.5, 3.5},
        .airGlow = rgb(0x4aa8e8),
    };
}

// Has the tallest grass of all the themes: a bladeHeight of 1.3 gives blades of up to 1.95 behind
// the rock and 1.04 in front, before the noise shortens or stretches them.
Theme marsh()
{
    // The boughs have the same colour twice, so they do not fade towards their foot as the other
    // bands do. The negative orbAt puts the moon left of the middle.
    return {
        .sky = {.gradient = {{0.35, rgb(0xf0e4ff)}, {0.65, rgb(0x9890e4)}, {1, rgb(0x4448a8)}},
                .light = rgb(0xffffff),
                .orb = Sky::Orb::Moon,
                .orbAt = {-15, 9},
                .orbRadius = 6,
                .hasStars = true,
                .clouds = rgb(0xeeeaff, 0.6)},
        .far = {{Hills, 22, rgb(0xa8a8ee), rgb(0xe4e6ff), {{Tree, DeadTree}, 7, 5}}},
        .middle = {{Hills, 17, rgb(0x7f84d8), rgb(0xc6d2fa), {{Mushroom, Mushroom, DeadTree, Tree}, 18, 11}}},
        .near = {{Boughs, 9, rgb(0x4a4ea6), rgb(0x4a4ea6)},
                 {Hills, 12, rgb(0x4f58ae), rgb(0x93aae6), {{Mushroom, Mushroom, DeadTree}, 20, 11}}},
        .stone = {Cobbles, rgb(0x3b3678), rgb(0x110e30), rgb(0x9fe4ff), rgb(0x585aa6)},
        .cover = {rgb(0x72d8e0), rgb(0x357fae), 1.0, 1.3},
        .water = rgb(0x58d0f0),
        .plants = {rgb(0x1f1f5c), rgb(0x38489a), rgb(0x8ccff0), rgb(0xa5e9ff), rgb(0x5652a0)},
        .tall = {{Mushroom, Mushroom, DeadTree}, 15, 34},
        .small = {{Reeds, Reeds, Mushroom, Mushroom, Fern}, 4, 5},
        .hanging = {{Vine, Vine, Roots}, 7.5, 3},
        .airGlow = rgb(0x7a78f0),
    };
}

// The tall props are the sparsest of all the themes: with a spacing of 70, the next one is due 28
// to 112 further on.
Theme chase()
{
    // There is no airGlow although it is dark, so the colours are deep from the start and no
    // bright rims are traced. The clouds are darker than the moonlight and are painted after the
    // moon.
    return {
        .sky = {.gradient = {{0.38, rgb(0xe9b877)}, {0.56, rgb(0x6f9488)}, {0.78, rgb(0x2a5a68)}, {1, rgb(0x14304a)}},
                .light = rgb(0xffe9bd),
                .orb = Sky::Orb::Moon,
                .orbAt = {16, 8},
                .orbRadius = 6.5,
                .hasStars = true,
                .clouds = rgb(0x3d6672, 0.8)},
        .far = {{Mountains, 28, rgb(0x42707a), rgb(0xa5a888)}},
        .middle = {{Hills, 19, rgb(0x2f5f6a), rgb(0x6f9182), {{Pine}, 7, 2.4}},
                   {Hills, 14, rgb(0x224c58), rgb(0x4b7a74), {{Pine, Pine, DeadTree}, 11, 4.5}}},
        .near = {{Trunks, 2.4, rgb(0x153646), rgb(0x2f5f62)}},
        .stone = {Cobbles, rgb(0x1d3346), rgb(0x070e1c), rgb(0xffdfa0), rgb(0x1b3a48)},
        .cover = {rgb(0x6fbf86), rgb(0x20685e), 1.0, 1.2},
        .water = rgb(0x3aa6c0),
        .plants = {rgb(0x0a2030), rgb(0x124048), rgb(0x5aa584), rgb(0xa8f5c8), rgb(0x36545e)},
        .tall = {{Pine, DeadTree}, 17, 70},
        .small = {{Fern, Fern, Bush, Boulder, Mushroom}, 3.6, 7},
        .hanging = {{Roots}, 4, 3},
    };
}

// The stars do not depend on the orb, so they can share the sky with a sun. The sun itself is a
// plain disc in its glow, without the craters of a moon or the ring of an eclipse.
Theme desert()
{
    // The cover stops after its depth, so bladeHeight stays 0 and the sand grows no grass. Its
    // coats are 1.2, 0.74 and 0.36 deep before the sag.
    return {
        .sky = {.gradient = {{0.42, rgb(0xf0bcc8)}, {0.66, rgb(0xbc98dc)}, {1, rgb(0x7c6cc4)}},
                .light = rgb(0xffffff),
                .orb = Sky::Orb::Sun,
                .orbAt = {-12, 11},
                .orbRadius = 4.2,
                .hasStars = true,
                .clouds = rgb(0xffffff, 0.65)},
        .far = {{Mesas, 28, rgb(0x9880a8), rgb(0xe0b4bc)}},
        .middle = {{Dunes, 23, rgb(0xd89880), rgb(0xe8b8a0)}, {Dunes, 19, rgb(0xc07c68), rgb(0xdca484)}},
        .near = {{Hills, 13, rgb(0x9c5c58), rgb(0xcf9480), {{Cactus, Cactus, Column, Boulder}, 11, 14}}},
        .stone = {Strata, rgb(0x84494f), rgb(0x271428), rgb(0xffe2b0), rgb(0x9a6670)},
        .cover = {rgb(0xffe2b0), rgb(0xdc9f72), 1.2},
        .water = rgb(0x3fd0dc),
        .plants = {rgb(0x38283f), rgb(0x3f6f6a), rgb(0xa6d8a0), rgb(0xffc9a0), rgb(0xa8706c)},
        .tall = {{Cactus, Cactus, Column, DeadTree}, 12, 30},
        .small = {{Boulder, Boulder, Cactus, Reeds, Blossoms}, 3.2, 8},
        .hanging = {{Roots}, 3.5, 5},
        .airGlow = rgb(0x6f8cff),
    };
}

/// Kivo's light shows these colours at full strength, so they stay deeper than its own cream.
Theme canyon()
{
    // Icicles take the stone tint of the plants, here a red close to the rearWall, so they hang
    // like spikes of rock and not like ice.
    return {
        .sky = {.gradient = {{0.4, rgb(0xf4a070)}, {0.66, rgb(0xd06c74)}, {1, rgb(0x7c4484)}},
                .light = rgb(0xffd890),
                .orb = Sky::Orb::Sun,
                .orbAt = {21, 10},
                .orbRadius = 5.5,
                .hasRays = true,
                .clouds = rgb(0xffc8a8, 0.7)},
        .far = {{Mesas, 27, rgb(0xcc7878), rgb(0xeca07c)}},
        .middle = {{Mesas, 30, rgb(0xb05c68), rgb(0xdc8c70)}},
        .near = {{Mesas, 21, rgb(0x8c4458), rgb(0xc07064)},
                 {Hills, 9, rgb(0x7c3c54), rgb(0xac605e), {{Cactus, DeadTree, Boulder}, 10, 12}}},
        .stone = {Strata, rgb(0x70303e), rgb(0x200c1e), rgb(0xffcf8a), rgb(0x9a5558)},
        .cover = {rgb(0xffc888), rgb(0xc9704e), 0.9, 0.5},
        .water = rgb(0x48dcd4),
        .plants = {rgb(0x34162c), rgb(0x5c4a48), rgb(0xd9b878), rgb(0x7ff0dc), rgb(0x96505a)},
        .tall = {{DeadTree, Cactus}, 13, 36},
        .small = {{Boulder, Boulder, Reeds, Crystal, Cactus}, 3.4, 7},
        .hanging = {{Roots, Roots, Icicles}, 4.5, 4},
        .airGlow = rgb(0xffa040),
    };
}

// There is no orb, but orbAt still counts: the rays start from it, 34 above the middle of the
// screen, and fade out at a distance of 62, so straight down they reach 28 below the middle.
Theme cavern()
{
    // A cavern band is sized by width, which grows from 3 over 4.5 to 7 towards the viewer. The
    // light colours nothing but the rays, as there is no orb to fill.
    return {
        .sky = {.gradient = {{0.1, rgb(0x74bc98)}, {0.5, rgb(0xc8ecb4)}, {1, rgb(0x58987c)}},
                .light = rgb(0xdcffc8),
                .orbAt = {6, 34},
                .hasRays = true},
        .far = {{Cavern, 3, rgb(0x88bc94), rgb(0xacdca8)}, {Cavern, 4.5, rgb(0x548c78), rgb(0x80bc90)}},
        .middle = {{Hills, 13, rgb(0x508c78), rgb(0x7cb890), {{Mushroom, Crystal}, 12, 9}}},
        .near = {{Cavern, 7, rgb(0x3a5a5c), rgb(0x689878)},
                 {Hills, 8, rgb(0x3a6260), rgb(0x629676), {{Crystal, Mushroom, Fern}, 10, 11}}},
        .stone = {Cobbles, rgb(0x3c3850), rgb(0x0e0c1a), rgb(0xc6f59a), rgb(0x556a62)},
        .cover = {rgb(0xb0e878), rgb(0x4c9460), 0.9, 0.7},
        .water = rgb(0x50e0c0),
        .plants = {rgb(0x1c2434), rgb(0x36604f), rgb(0xa4dc8a), rgb(0x8ff5c4), rgb(0x5c5c74)},
        .tall = {{Mushroom, Mushroom, Crystal}, 11, 30},
        .small = {{Crystal, Mushroom, Fern, Fern, Boulder}, 3.6, 5.5},
        .hanging = {{Vine, Vine, Icicles, Roots}, 7, 3},
        .airGlow = rgb(0xa8e070),
    };
}

/// The game lays a white fog over this one, so its colours are deep.
Theme glacier()
{
    // Snow has no blades, so bladeHeight is left at 0. The icicles hang closer together than the
    // hanging props of any other theme: with a spacing of 2, the next is due after 0.8 to 3.2. One
    // of the full 4.5 must be 1.35 from both ends of its ceiling.
    return {
        .sky = {.gradient = {{0.35, rgb(0x4a86b8)}, {0.65, rgb(0x15346e)}, {1, rgb(0x060c30)}},
                .light = rgb(0xe2f4ff),
                .orb = Sky::Orb::Moon,
                .orbAt = {-18, 13},
                .orbRadius = 2.8,
                .hasStars = true,
                .aurora = rgb(0x35f0b4)},
        .far = {{Mountains, 31, rgb(0x5a8cc4), rgb(0x3c72a8)}},
        .middle = {{Mountains, 24, rgb(0x2c5c9c), rgb(0x356ca4)}},
        .near = {{Hills, 13, rgb(0x173e7a), rgb(0x26588f), {{Pine, Pine, Pine, Crystal}, 13, 7}}},
        .stone = {Shards, rgb(0x0c3c8c), rgb(0x000a44), rgb(0xbdf2ff), rgb(0x1c4c8c)},
        .cover = {rgb(0xffffff), rgb(0x9cc8f0), 1.3},
        .water = rgb(0x0878d8),
        .plants = {rgb(0x030e30), rgb(0x0c2c5c), rgb(0xd4eeff), rgb(0x62dcff), rgb(0x4c86c4)},
        .tall = {{Pine}, 16, 30},
        .small = {{Crystal, Crystal, Boulder}, 3.6, 9},
        .hanging = {{Icicles}, 4.5, 2},
        .airGlow = rgb(0x1c64d8),
    };
}

// Unlike the other dark levels with an airGlow, this one has no traced edges; what shines comes
// from props and features, such as the warm glow tint of the plants.
Theme stormTower()
{
    // The order within a list matters: in the middle layer the clouds, 13 high, come after the
    // spires of 33 and so cover their feet. Swapping the two would put the clouds behind the
    // towers.
    return {
        .sky = {.gradient = {{0.25, rgb(0x7c9896)}, {0.6, rgb(0x3a505c)}, {1, rgb(0x0e1424)}},
                .light = rgb(0xd8ecea),
                .orb = Sky::Orb::Moon,
                .orbAt = {20, 11},
                .orbRadius = 3.6,
                .clouds = rgb(0x1f2c3c, 0.85)},
        .far = {{Clouds, 23, rgb(0x54707a), rgb(0x7c9896)}, {Spires, 29, rgb(0x425a68), rgb(0x708e90)}},
        .middle = {{Spires, 33, rgb(0x2c3e50), rgb(0x587478)}, {Clouds, 13, rgb(0x506c76), rgb(0x3c545e)}},
        .near = {{Clouds, 9, rgb(0x344856), rgb(0x22303e)}},
        .stone = {Masonry, rgb(0x46526c), rgb(0x090c18), rgb(0xcfe6f0), rgb(0x1d2638)},
        .cover = {rgb(0xa4b6c6), rgb(0x66788f), 0.6, 0.35},
        .water = rgb(0x3c94b4),
        .plants = {rgb(0x10162a), rgb(0x35425c), rgb(0x8498b0), rgb(0xffb866), rgb(0x56648a)},
        .tall = {{Lantern, Lantern, Column}, 9, 26},
        .small = {{Boulder, Reeds}, 2.2, 10},
        .hanging = {{Chain, Roots}, 8, 13},
    };
}

// The one theme with an eclipse. With a radius of 5 the darker disc measures 4.5, and the thin
// ring around it 8.5.
Theme paleWorld()
{
    // The top of the cover and the rim are both white, so the front blades, a mix of the two, are
    // white as well. The far islands are small, and so are the props on them, at most 2.6 high
    // against 6 in the middle layer.
    return {
        .sky = {.gradient = {{0.15, rgb(0xf4d4e4)}, {0.55, rgb(0xccc2f2)}, {1, rgb(0xa09ce4)}},
                .light = rgb(0xffffff),
                .orb = Sky::Orb::Eclipse,
                .orbAt = {15, 10},
                .orbRadius = 5,
                .clouds = rgb(0xffffff, 0.9)},
        .far = {{Islands, 5, rgb(0xb0a6e0), rgb(0xd4c6ec), {{DeadTree, Column}, 2.6, 3}},
                {Clouds, 12, rgb(0xf8ecfc), rgb(0xdcc8ec)}},
        .middle = {{Islands, 10, rgb(0x9488cc), rgb(0xbcaee0), {{DeadTree, Column, Tree}, 6, 5}}},
        .near = {{Clouds, 9, rgb(0xe4dcf8), rgb(0xb0a4dc)}},
        .stone = {Shards, rgb(0x4a4270), rgb(0x141026), rgb(0xffffff), rgb(0x9990bc)},
        .cover = {rgb(0xffffff), rgb(0xb4aad8), 0.9, 0.9},
        .water = rgb(0x6aa8e0),
        .plants = {rgb(0x3a3260), rgb(0x8478b4), rgb(0xffffff), rgb(0xffe0ec), rgb(0x8478b4)},
        .tall = {{DeadTree, Tree, Column}, 15, 30},
        .small = {{Crystal, Blossoms, Reeds, Boulder}, 3.2, 7},
        .hanging = {{Roots, Roots, Icicles}, 6, 3},
    };
}

} // namespace

// The reference stays valid until the program ends, so callers may keep it. Levels count from 1;
// for 0 or 11, at() throws std::out_of_range.
const Theme& themeOf(int level)
{
    // The place in this list is the level's number, so reordering it gives levels each other's
    // looks. The themes are built once, on the first call, and the array takes its size from the
    // list.
    static const std::array themes{meadow(), nightForest(), marsh(),   chase(),      desert(),
                                   canyon(), cavern(),      glacier(), stormTower(), paleWorld()};
    return themes.at(level - 1);
}

} // namespace kivo::content::levels
