#pragma once

#include <cmath>

namespace kivo {

/// `amount` for each one of `span`. Level files may give a span of nothing, and then the rate is 0.
inline float rateOf(float amount, float span)
{
    const float rate = span == 0 ? 0 : amount / span;
    return std::isfinite(rate) ? rate : 0;
}

} // namespace kivo
