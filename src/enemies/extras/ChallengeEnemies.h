#pragma once

#include "enemies/EnemyBasic.h"
#include "enemies/EnemyPique.h"
#include "enemies/EnemySpider.h"

/// The challenge mode's enemy kinds. So far they look and act like the ordinary ones.
namespace kivo {

class EnemyBasic2 final : public EnemyBasic {
public:
    static EnemyBasic2* create() { return make<EnemyBasic2>(); }
};

class EnemySpider2 final : public EnemySpider {
public:
    static EnemySpider2* create() { return make<EnemySpider2>(); }
};

class EnemyPique2 final : public EnemyPique {
public:
    static EnemyPique2* create() { return make<EnemyPique2>(); }
};

} // namespace kivo
