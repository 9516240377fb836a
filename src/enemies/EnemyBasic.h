#pragma once

#include "enemies/EnemyBaseClass.h"

namespace kivo {

/// The walker: one stomp or one thrown shot frees it.
class EnemyBasic : public EnemyBaseClass {
public:
    EnemyBasic();

    void update(float dt) override;
    void setAnimation(std::string_view name) override;

protected:
    void initAnimations() override;
    void checkIfDead() override;
};

} // namespace kivo
