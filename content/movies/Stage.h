#pragma once

#include "movies/Film.h"

#include <memory>
#include <string_view>

namespace kivo::content {

/// Scenery that stands still, painted once for a whole film.
class Backdrop final {
public:
    explicit Backdrop(const std::function<void(Canvas&)>& paint);

    void draw(Canvas& canvas, double opacity = 1) const;

private:
    std::shared_ptr<const Canvas> m_picture;
};

enum class Hour { Twilight, Gloom, Dawn };

/// Kivo's home: hills and trees under the sky of the hour.
Backdrop meadow(Hour hour);
/// The top of the tower among the storm clouds.
Backdrop towerTop();

/// The height of the meadow's ground.
double meadowGround(double x);

/// The meadow's flowers. `bloomAt` says how open the one at an x is.
void drawMeadowFlowers(Canvas& canvas, const std::function<double(double x)>& bloomAt);

struct Neighbour {
    double x;
    double facing; ///< 1 right, -1 left.
    Color fur;
};

inline constexpr Neighbour neighbours[]{
    {128, 1, rgb(0x78eeff)}, {238, 1, rgb(0xff9c9c)}, {412, -1, rgb(0xb8ff8a)}, {524, -1, rgb(0xe9a2ff)}};

/// One of the meadow's creatures: itself at `curse` 0, a walker at 1, and changing in between.
void drawNeighbour(Canvas& canvas, const Neighbour& neighbour, double time, double curse);

inline constexpr int swarmSize = 16;

/// Where a firefly of the meadow's swarm hovers.
Point hoverPoint(int firefly, double time);
void drawSwarmFirefly(Canvas& canvas, int firefly, Point at, double time, double size = 1);

/// A line of the story, shown from `from` until `until`.
void drawCaption(Canvas& canvas, std::string_view text, double from, double until, double time);

/// Covers the stage as far as `color` is opaque.
void veil(Canvas& canvas, Color color);

/// Up from black at the start and down to black at the end.
void fadeEnds(Canvas& canvas, double time, double seconds);

} // namespace kivo::content
