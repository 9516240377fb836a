#pragma once

#include "paint/Canvas.h"
#include "paint/Random.h"

/// The scenery that the menus' pictures share. Whatever stands is rooted at `foot`.
namespace kivo::content::menus {

/// A skyline: the y of the ground at an x.
using Ridge = std::function<double(double x)>;

Ridge rollingRidge(double level, double height, double wavelength, std::uint64_t seed);
/// Everything under the ridge within `area`.
Path landUnder(const Ridge& ridge, Box area);

void drawStars(Canvas& canvas, Box area, int count, std::uint64_t seed);
/// Wisps of `color` over the whole canvas; `density` says, for fractions of its size, where they gather.
void drawNebula(Canvas& canvas, Color color, std::uint64_t seed, const std::function<double(Point)>& density);
void drawMoon(Canvas& canvas, Point centre, double radius);

Path roundTree(Point foot, double height, Random& random);
Path pineTree(Point foot, double height);
/// A hill with woods on it, fading into `mist` towards the bottom of `area`.
void drawWoodedHill(Canvas& canvas, const Ridge& ridge, Box area, Color color, Color mist, double treeHeight);
/// The nearest ground: dark, with grass.
void drawLawn(Canvas& canvas, const Ridge& ridge, Box area);

void standFlower(Canvas& canvas, Point foot, double size, double bloom = 1);
void standCreature(Canvas& canvas, Point foot, double size, Color fur, double facing = 1);
/// Fireflies along a route, with a trail of sparks; `size` changes from the first to the last.
void drawSwarm(Canvas& canvas, const Points& route, int count, double firstSize, double lastSize);

/// For a picture that the game loads with 16 bits a pixel, where a smooth gradient would show bands.
Canvas ditheredTo565(Canvas picture);

} // namespace kivo::content::menus
