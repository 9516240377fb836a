/*
 * Lays two looping sheet animations over each other, the eyes added after the body, and starts
 * both in one call so that they run in step.
 */
#include "objects/props/CreatureFigure.h"

#include "frame/Constants.h"

namespace kivo {

namespace {

SheetSprite* creatureSheet(std::string_view image)
{
    return SheetSprite::create(
        {.image = image, .rows = 6, .columns = 6, .cellWidth = 96, .cellHeight = 72, .frames = 31});
}

} // namespace

bool CreatureFigure::init()
{
    m_body = Clip::of(creatureSheet(PNJ_STATIC_IMAGE));
    m_eyes = Clip::of(creatureSheet(PNJ_EYES_IMAGE));
    addChild(m_body.sprite);
    addChild(m_eyes.sprite);
    return true;
}

void CreatureFigure::animate()
{
    m_body.play();
    m_eyes.play();
}

} // namespace kivo
