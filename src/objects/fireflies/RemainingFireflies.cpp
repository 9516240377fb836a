#include "objects/fireflies/RemainingFireflies.h"

#include "frame/ResourceUtil.h"
#include "frame/util/Utilities.h"
#include "objects/RunningLevel.h"
#include "progress/GameSaveManager.h"
#include "progress/SaveKeys.h"

namespace kivo {

RemainingFireflies::RemainingFireflies()
{
    // An empty list alone would not tell: it is also what is left when every firefly has been collected.
    const int level = running::level();
    if (ResourceUtil::checkObjectWithKey(saveKey(SAVE_FILE_KEY, level)))
        m_indices = GameSaveManager::sharedManager()->arrayInGameFirefliesRemainingFromSlot(SAVE_SLOT, level);
}

bool RemainingFireflies::contains(int index) const
{
    return !m_indices || Utilities::checkArrayOfNSNumberContainsInt(index, *m_indices);
}

} // namespace kivo
