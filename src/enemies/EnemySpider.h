#pragma once

#include "enemies/EnemyBaseClass.h"

namespace kivo {

/// The walker with two lives: blue, and red after the first hit.
class EnemySpider : public EnemyBaseClass {
public:
    EnemySpider();

    void update(float dt) override;

protected:
    void initAnimations() override;
    void checkIfDead() override;
};

} // namespace kivo
