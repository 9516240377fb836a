#include "objects/props/CreatureFigure.h"

#include "frame/Constants.h"
#include "objects/props/SheetSprite.h"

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
    m_body = creatureSheet(PNJ_STATIC_IMAGE);
    m_eyes = creatureSheet(PNJ_EYES_IMAGE);
    addChild(m_body);
    addChild(m_eyes);
    return true;
}

void CreatureFigure::animate()
{
    m_body->playForever();
    m_eyes->playForever();
}

Color3 CreatureFigure::getTint() const
{
    return m_body->getColor();
}

void CreatureFigure::setTint(Color3 color)
{
    m_body->setColor(color);
}

} // namespace kivo
