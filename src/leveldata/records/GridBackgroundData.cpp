/*
 * Turns a plain background layer into a grid layer by copying it and dropping the picture's name.
 */
#include "leveldata/records/GridBackgroundData.h"

namespace kivo {

GridBackgroundData* GridBackgroundData::create(const BackgroundData* background)
{
    return make<GridBackgroundData>(&GridBackgroundData::initWithBackgroundData, background);
}

bool GridBackgroundData::initWithBackgroundData(const BackgroundData* background)
{
    // Assigns the base part alone, so the tile counts stay; `background` is dereferenced and must
    // not be null.
    BackgroundData::operator=(*background);
    setBackgroundName({});
    return true;
}

} // namespace kivo
