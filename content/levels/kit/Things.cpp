/*
 * Traces a cannon shot in steps of a sixtieth of a second, beginning at the cannon itself.
 */
#include "levels/kit/Things.h"

namespace kivo::content::levels {

Points flightOf(const Cannon& cannon, double seconds)
{
    constexpr double step = 1.0 / 60, gravity = 25, drag = 0.5;
    Points flight{cannon.at};
    Point speed = polar(cannon.heading * pi / 180, cannon.fireSpeed);
    for (long steps = std::lround(seconds / step); steps > 0; --steps) {
        // Speed changes before the position does; one second gives 60 steps and 61 points.
        speed = speed * (1 - drag * step) - Point{0, gravity * step};
        flight.push_back(flight.back() + speed * step);
    }
    return flight;
}

} // namespace kivo::content::levels
