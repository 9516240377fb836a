/*
 * Picks the adjustment function for a level number, runs it on a new LevelEditor and returns what
 * that editor noted as added.
 */
#include "scene/levels/LevelAdjustments.h"

#include "scene/levels/LevelEditor.h"

namespace kivo {

LevelAdditions adjustLevel(GameLayer& scene, int level)
{
    static constexpr std::array<void (*)(LevelEditor&), NUM_LEVELS> ADJUSTMENTS{
        adjustLevel1, adjustLevel2, adjustLevel3, adjustLevel4, adjustLevel5,
        adjustLevel6, adjustLevel7, adjustLevel8, adjustLevel9, adjustLevel10,
    };
    LevelEditor editor(scene, level);
    // Level 1 is entry 0 and level 10 entry 9; other numbers return additions that are all null.
    if (level >= 1 && level <= NUM_LEVELS)
        ADJUSTMENTS[static_cast<std::size_t>(level - 1)](editor);
    return editor.additions();
}

} // namespace kivo
