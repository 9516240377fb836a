#include "objects/fireflies/RemainingFireflies.h"

#include "frame/util/Utilities.h"
#include "objects/RunningLevel.h"
#include "progress/GameSaveManager.h"

namespace kivo {

RemainingFireflies::RemainingFireflies()
{
    // An empty list alone would not tell: it is also what is left when every firefly has been collected.
    const int level = running::level();
    const GameSaveManager* saves = GameSaveManager::sharedManager();
    if (saves->hasRecordForLevel(level))
        m_indices = saves->arrayInGameFirefliesRemainingFromSlot(SAVE_SLOT, level);
}

bool RemainingFireflies::contains(int index) const
{
    return !m_indices || Utilities::checkArrayOfNSNumberContainsInt(index, *m_indices);
}

} // namespace kivo
