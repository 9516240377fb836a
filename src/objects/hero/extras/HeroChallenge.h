#pragma once

#include "objects/hero/Hero.h"

namespace kivo {

/// The hero of the challenge mode, to whom every hit is fatal.
class HeroChallenge final : public Hero {
public:
    static HeroChallenge* create() { return make<HeroChallenge>(); }

    bool getHitFromDamageSource(EDamageSource kind, Point /*direction*/) override
    {
        if (!acceptHit(kind))
            return false;
        dieOf(kind);
        return true;
    }
};

} // namespace kivo
