#pragma once

#include <cstdint>

namespace kivo {

/// The one source of chance: the same seed gives the same game.
class Random final {
public:
    static Random& shared();

    explicit Random(std::uint64_t seed) : m_state(seed) {}

    std::uint32_t next32()
    {
        std::uint64_t mixed = m_state += 0x9e3779b97f4a7c15;
        mixed = (mixed ^ (mixed >> 30)) * 0xbf58476d1ce4e5b9;
        mixed = (mixed ^ (mixed >> 27)) * 0x94d049bb133111eb;
        return static_cast<std::uint32_t>(mixed >> 32);
    }

    std::int32_t next31() { return static_cast<std::int32_t>(next32() >> 1); }
    /// In [0, 1).
    float unit() { return static_cast<float>(next32() >> 8) * 0x1p-24f; }
    /// In [-1, 1).
    float signedUnit() { return unit() * 2 - 1; }

private:
    std::uint64_t m_state;
};

} // namespace kivo
